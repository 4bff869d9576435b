/*
 * Presents a query as a table model without copying its rows: reads go straight to the query, and
 * the query's signals become the model's begin and end notifications. Edits go through setData to
 * the query's current record. Once attachView has run, the view's current row and the query's
 * cursor follow each other, with m_syncing stopping one move from echoing back as another. The
 * query is held by a QPointer and may vanish first, so code that reaches it has to allow for null.
 */
#include "forms/QueryTableModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>

#include "platform/db/DbError.h"
#include "platform/db/ValueText.h"

namespace forms {

using db::ColumnKind;
using db::Query;
using db::parseNumber;
using db::valueText;

// m_allFields reads m_columns, not the moved-from parameter, so m_columns must stay declared
// before it in the class. An already open query has sent its opened signal, hence the direct sync
// in the body.
QueryTableModel::QueryTableModel(Query &query, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_query(&query), m_columns(std::move(columns)), m_allFields(m_columns.isEmpty())
{
    connectQuery();
    syncColumnsWithQuery();
}

// Qt needs every begin call matched by its end call, so this relies on the query sending its
// signals in pairs: aboutToOpen then opened, aboutToClose then closed, and likewise for rows.
void QueryTableModel::connectQuery()
{
    Query *q = m_query.data();
    connect(q, &Query::aboutToOpen, this, [this] { beginResetModel(); });
    connect(q, &Query::opened, this, [this] {
        // Columns are rebuilt inside the reset, so views see the new column count only when it
        // ends.
        syncColumnsWithQuery();
        endResetModel();
    });
    connect(q, &Query::aboutToClose, this, [this] { beginResetModel(); });
    connect(q, &Query::closed, this, [this] { endResetModel(); });
    connect(q, &Query::aboutToInsertRow, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(q, &Query::rowsInserted, this, [this] { endInsertRows(); });
    connect(q, &Query::aboutToRemoveRows, this, [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(q, &Query::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(q, &Query::rowChanged, this, [this](int row) {
        // Without this check a row outside the model, or a model with no columns, would send
        // invalid indexes to the views.
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // A query destroyed before its model leaves the model empty instead of dangling.
    connect(q, &QObject::destroyed, this, [this] {
        // The QPointer is already null when destroyed() is sent, so views that ask again after
        // this reset get a row count of 0.
        beginResetModel();
        endResetModel();
    });
}

// Only a model created without columns follows the query's fields. While the query is closed
// nothing changes, so the columns of the last opening stay. Rebuilt columns are read-only again,
// whatever setColumnEditable set before.
void QueryTableModel::syncColumnsWithQuery()
{
    if (!m_allFields || !m_query || !m_query->isActive())
        return;
    m_columns.clear();
    for (int f = 0; f < m_query->fieldCount(); ++f) {
        const QString name = m_query->fieldName(f);
        m_columns << Column{name, name};
    }
}

void QueryTableModel::setColumnEditable(int column, bool editable)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].editable = editable;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
}

// Ignores case, returns the first match when a field appears twice, and -1 when there is none.
int QueryTableModel::columnOf(const QString &fieldName) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// With no guard set, a std::exception is logged and swallowed. The caller gets no sign of the
// failure, which is why setData keeps a flag of its own.
void QueryTableModel::run(const std::function<void()> &action) const
{
    if (m_guard) {
        m_guard(action);
        return;
    }
    try {
        action();
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    }
}

// The view must already have this model set, because both the selection model and the indexes used
// here belong to that pairing.
void QueryTableModel::attachView(QAbstractItemView *view)
{
    m_view = view;
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Model rows and record numbers are the same count, so an equal row means the
                // cursor is already there and no move is needed.
                if (m_syncing || !m_query || !current.isValid() || current.row() == m_query->recNo())
                    return;
                m_syncing = true;
                run([&] { m_query->setRecNo(current.row()); });
                m_syncing = false;
            });
    connect(m_query.data(), &Query::currentChanged, this, [this](int row) {
        if (m_syncing || !m_view || row < 0 || row >= rowCount())
            return;
        m_syncing = true;
        // Keeps the user's column: with the cell at row 3, column 2 current and the cursor moving
        // to row 7, the view goes to row 7, column 2. A view with no current cell reports column
        // -1, which becomes 0.
        const int col = qMax(0, m_view->currentIndex().column());
        m_view->setCurrentIndex(index(row, col));
        m_syncing = false;
    });
}

int QueryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query ? 0 : m_query->recordCount();
}

int QueryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Columns are matched to fields by name on each call, so they may be fewer than the fields or in
// another order. Callers treat a negative result as no field.
int QueryTableModel::fieldOf(int column) const
{
    return m_query ? m_query->fieldIndex(m_columns.value(column).fieldName) : -1;
}

QVariant QueryTableModel::data(const QModelIndex &index, int role) const
{
    // A view asks for many roles per cell on every paint and measure; the value is read out of
    // the result only for the roles that show it.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole))
        return {};
    const int f = fieldOf(index.column());
    if (f < 0)
        return {};
    // Alignment follows the kind of the field and not the cell's value, so an empty cell in a
    // number column is still right-aligned.
    if (role == Qt::TextAlignmentRole)
        return m_query->columnKind(f) == ColumnKind::Number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                           : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    const QVariant v = m_query->value(index.row(), f);
    if (role == Qt::DisplayRole)
        return valueText(v);
    // Qt's default editor for a double is a spin box with its own rounding. Handing out text gives
    // a plain line editor instead, and setData parses the text back into a number.
    return v.metaType().id() == QMetaType::Double ? QVariant(valueText(v)) : v;
}

bool QueryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isColumnEditable(index.column()))
        return false;
    const int f = fieldOf(index.column());
    if (f < 0)
        return false;
    // Text typed into a number column is converted before the query is touched: blanks become a
    // null value, a readable number becomes a double, and text such as "abc" is refused with
    // false, leaving the record as it was.
    QVariant stored = value;
    if (m_query->columnKind(f) == ColumnKind::Number && value.metaType().id() == QMetaType::QString) {
        double d = 0;
        if (value.toString().trimmed().isEmpty())
            stored = QVariant();
        else if (parseNumber(value.toString(), &d))
            stored = d;
        else
            return false;
    }
    bool done = false;
    run([&] {
        m_syncing = true;
        // The destructor clears the flag even when a call below throws out of the lambda; a flag
        // left set would stop the cursor and the view from following each other.
        struct Reset { bool &flag; ~Reset() { flag = false; } } reset{m_syncing};
        // edit() and setFieldValue() name no row and so work on the current record; the cursor
        // must reach the edited row first. If any of these steps throws, done stays false and the
        // view learns that the edit was not taken.
        if (m_query->recNo() != index.row())
            m_query->setRecNo(index.row());
        m_query->edit();
        m_query->setFieldValue(f, stored);
        done = true;
    });
    return done;
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isColumnEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].caption;
    // Vertical headers end up here too, where Qt's default numbers the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace forms
