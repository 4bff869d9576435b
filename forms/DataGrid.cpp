/*
 * Maps a configured list of columns onto whatever model is set and keeps navigation, editing and
 * widths in line with it. applyColumns() rebuilds m_modelColumns, the map from grid column to
 * model column, then orders and hides the header's sections and ends in fitColumns(). A new model,
 * column list or horizontal header text runs it again, while row changes and viewport resizes
 * refit the widths alone. Settings in m_state are keyed by grid column but indexes and header
 * sections use model columns, so gridColumn() or modelColumn() must convert between them.
 */
#include "forms/DataGrid.h"

#include "forms/BandedHeader.h"
#include "forms/ColumnFit.h"
#include "forms/DataGridDelegate.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace forms {

namespace {

const QColor defaultShade(241, 240, 237);

} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent), m_header(new BandedHeader(this))
{
    setHorizontalHeader(m_header);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    // fitColumns() fills the viewport itself, so a stretched last section would work against it.
    // Locking the sections stops the user from dragging them, but not the moveSection() calls in
    // applyColumns().
    m_header->setStretchLastSection(false);
    m_header->setSectionsMovable(false);
    verticalHeader()->hide();
    setItemDelegate(new DataGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid like any other control; arrows move between cells.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShadeColor(defaultShade);
    updateEditTriggers();
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowActivated(index.row()); });
}

void DataGrid::setModel(QAbstractItemModel *newModel)
{
    // Otherwise later changes in the former model would still rearrange a grid that shows another
    // one.
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    QTableView::setModel(newModel);
    if (newModel) {
        // Connected after the view's and the header's own handlers, so sections are current.
        const auto reapply = [this] { applyColumns(); };
        m_modelConnections << connect(newModel, &QAbstractItemModel::modelReset, this, reapply)
                           << connect(newModel, &QAbstractItemModel::columnsInserted, this, reapply)
                           << connect(newModel, &QAbstractItemModel::columnsRemoved, this, reapply)
                           << connect(newModel, &QAbstractItemModel::columnsMoved, this, reapply)
                           << connect(newModel, &QAbstractItemModel::layoutChanged, this, reapply)
                           // Rows added or taken away change what the screen shows: the widths
                           // follow them, as on opening.
                           << connect(newModel, &QAbstractItemModel::rowsInserted, this, [this] { refit(); })
                           << connect(newModel, &QAbstractItemModel::rowsRemoved, this, [this] { refit(); })
                           << connect(newModel, &QAbstractItemModel::headerDataChanged, this,
                                      [this](Qt::Orientation orientation) {
                                          // Columns are matched by header text, so a renamed
                                          // header can change which model column a field finds.
                                          if (orientation == Qt::Horizontal)
                                              applyColumns();
                                      });
    }
    applyColumns();
}

void DataGrid::setColumns(const QList<Column> &columns)
{
    m_columns = columns;
    applyColumns();
}

int DataGrid::columnCount() const
{
    if (!m_columns.isEmpty())
        return int(m_columns.size());
    return model() ? model()->columnCount(rootIndex()) : 0;
}

int DataGrid::columnOf(const QString &field) const
{
    if (!m_columns.isEmpty()) {
        for (int column = 0; column < m_columns.size(); ++column) {
            if (m_columns.at(column).field.compare(field, Qt::CaseInsensitive) == 0)
                return column;
        }
        return -1;
    }
    if (!model())
        return -1;
    for (int column = 0; column < model()->columnCount(rootIndex()); ++column) {
        if (model()->headerData(column, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

int DataGrid::modelColumn(int column) const
{
    return m_modelColumns.value(column, -1);
}

int DataGrid::gridColumn(int modelColumn) const
{
    // Missing columns are stored as -1, so looking up -1 would find one of them: with {2, -1, 0},
    // gridColumn(0) is 2, but gridColumn(-1) has to be -1 and not 1.
    return modelColumn < 0 ? -1 : int(m_modelColumns.indexOf(modelColumn));
}

void DataGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    updateEditTriggers();
}

void DataGrid::setColumnReadOnly(int column, bool readOnly)
{
    // The state belongs to the position, not the field: after setColumns() with another order,
    // grid column 1 keeps what was set for grid column 1.
    m_state[column].readOnly = readOnly;
}

bool DataGrid::isColumnReadOnly(int column) const
{
    return m_state.value(column).readOnly;
}

void DataGrid::setColumnFocusable(int column, bool focusable)
{
    m_state[column].focusable = focusable;
}

void DataGrid::setColumnStyle(int column, const Style &style)
{
    m_state[column].style = style;
    viewport()->update();
}

DataGrid::Style DataGrid::columnStyle(int column) const
{
    return m_state.value(column).style;
}

void DataGrid::setShadeColor(const QColor &color)
{
    QPalette shaded = palette();
    shaded.setColor(QPalette::AlternateBase, color);
    setPalette(shaded);
}

QColor DataGrid::shadeColor() const
{
    return palette().color(QPalette::AlternateBase);
}

void DataGrid::setCellPainter(CellPainter painter)
{
    m_cellPainter = std::move(painter);
    viewport()->update();
}

bool DataGrid::isCellEditable(const QModelIndex &index) const
{
    if (m_readOnly || !index.isValid() || index.model() != model())
        return false;
    const int column = gridColumn(index.column());
    if (column < 0)
        return false;
    const ColumnState state = m_state.value(column);
    return !state.readOnly && state.focusable && model()->flags(index).testFlag(Qt::ItemIsEditable);
}

QString DataGrid::commitOpenEditor()
{
    if (state() != EditingState)
        return {};
    const QModelIndex index = currentIndex();
    QWidget *editor = index.isValid() ? indexWidget(index) : nullptr;
    if (!editor)
        return {};
    // Asked before anything is written, because commitData() does not consult editorProblem().
    // NoHint then closes the editor without moving on to another cell.
    if (auto *delegate = qobject_cast<DataGridDelegate *>(itemDelegateForIndex(index))) {
        const QString problem = delegate->editorProblem(editor);
        if (!problem.isEmpty())
            return problem;
    }
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return {};
}

int DataGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount(rootIndex()))
        return;
    const QModelIndex current = currentIndex();
    // With no current cell, the first focusable column on screen is taken; if there is none, model
    // column 0 still makes the row current.
    QModelIndex target = current.isValid() ? model()->index(row, current.column(), rootIndex())
                                           : focusableInRow(row, 0, +1);
    if (!target.isValid())
        target = model()->index(row, 0, rootIndex());
    setCurrentIndex(target);
}

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Keys, clicks and edit(index) called from code all pass here, so the per-column rules hold
    // even where the model allows editing.
    if (index.isValid() && !isCellEditable(index))
        return false;
    // A click on the current row's cell opens its editor at once: the toolkit's delayed opening
    // would take the digits typed meanwhile as a keyboard search and drop them.
    if (trigger == SelectedClicked && editTriggers().testFlag(SelectedClicked))
        trigger = EditKeyPressed;
    return QTableView::edit(index, trigger, event);
}

QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    // The base class picks a cell, and a non-focusable landing is then shifted along its row. With
    // columns A, B, C and B non-focusable, Right from A lands on B and goes on to C; if C is not
    // focusable either, the cursor stays on A.
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    if (!next.isValid() || isModelColumnFocusable(next.column()))
        return next;
    const int visual = m_header->visualIndex(next.column());
    QModelIndex found;
    switch (cursorAction) {
    case MoveLeft:
    case MovePrevious:
        found = focusableInRow(next.row(), visual, -1);
        return found.isValid() ? found : current;
    case MoveRight:
    case MoveNext:
        found = focusableInRow(next.row(), visual, +1);
        return found.isValid() ? found : current;
    case MoveEnd:
        found = focusableInRow(next.row(), visual, -1);
        break;
    default:
        // Home, Up, Down and paging have no sideways direction to keep, so the right is tried
        // first and then the left. MoveEnd above searches leftwards, since it lands at the row's
        // end.
        found = focusableInRow(next.row(), visual, +1);
        if (!found.isValid())
            found = focusableInRow(next.row(), visual, -1);
        break;
    }
    return found.isValid() ? found : next;
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid() || isModelColumnFocusable(current.column()))
        return;
    // A click on a non-focusable column picks the row but keeps the column the user was in.
    QModelIndex target;
    // With the current cell in column 2, a click on row 5 in a non-focusable column makes row 5,
    // column 2 current. Without a usable previous cell, the first focusable column is taken.
    if (previous.isValid() && previous.model() == current.model() && isModelColumnFocusable(previous.column()))
        target = model()->index(current.row(), previous.column(), current.parent());
    else
        target = focusableInRow(current.row(), 0, +1);
    // This calls currentChanged() again, but with a focusable column, so the nested call returns
    // early. NoUpdate moves the current cell and leaves the selection as it is.
    if (target.isValid() && target != current)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    // A click elsewhere in the grid would close an editor whose value its delegate refuses and
    // drop what was typed; the editor keeps it, and its delegate says why.
    if (state() == EditingState) {
        const QModelIndex index = currentIndex();
        QWidget *editor = index.isValid() ? indexWidget(index) : nullptr;
        auto *delegate = qobject_cast<DataGridDelegate *>(itemDelegateForIndex(index));
        if (editor && delegate && !delegate->editorProblem(editor).isEmpty()) {
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState && currentIndex().isValid()) {
        emit rowActivated(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DataGrid::viewportEvent(QEvent *event)
{
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        fitColumns();
    return handled;
}

void DataGrid::applyColumns()
{
    m_measured = {};
    QAbstractItemModel *source = model();
    const int count = source ? source->columnCount(rootIndex()) : 0;
    m_modelColumns.clear();
    if (m_columns.isEmpty()) {
        for (int column = 0; column < count; ++column)
            m_modelColumns << column;
    } else {
        for (const Column &column : std::as_const(m_columns)) {
            int found = -1;
            for (int candidate = 0; candidate < count && found < 0; ++candidate) {
                const QString name = source->headerData(candidate, Qt::Horizontal).toString();
                // A model column is used once: with two model columns headed NOME, two list
                // entries for NOME take the first and the second, and a third entry gets -1.
                if (name.compare(column.field, Qt::CaseInsensitive) == 0 && !m_modelColumns.contains(candidate))
                    found = candidate;
            }
            m_modelColumns << found;
        }
    }

    int visual = 0;
    // Placing from left to right keeps finished positions, because a section still to be placed
    // lies at the next slot or to its right. For the list {2, 0} over three columns, section 2
    // moves to 0, giving 2, 0, 1, and section 0 is already at 1.
    for (int column : std::as_const(m_modelColumns)) {
        if (column >= 0)
            m_header->moveSection(m_header->visualIndex(column), visual++);
    }
    for (int column = 0; column < count; ++column)
        setColumnHidden(column, !m_modelColumns.contains(column));

    QHash<int, QString> captions;
    QList<BandedHeader::Band> bands;
    for (int column = 0; column < m_columns.size(); ++column) {
        const Column &definition = m_columns.at(column);
        const int section = m_modelColumns.at(column);
        if (section >= 0 && !definition.caption.isEmpty())
            captions.insert(section, definition.caption);
        if (definition.band.isEmpty())
            continue;
        // A band opens where the caption differs from the column before, so X, X, empty, X gives
        // two bands named X. Missing columns take part in this comparison but add no section.
        if (column == 0 || m_columns.at(column - 1).band != definition.band)
            bands.append({definition.band, {}});
        if (section >= 0)
            bands.last().sections << section;
    }
    m_header->setCaptions(captions);
    m_header->setBands(bands);
    // The band row changes the header's height, so the layout is redone; the widths come last
    // because they depend on the new captions.
    updateGeometries();
    fitColumns();
}

void DataGrid::refit()
{
    // A row inserted at the top can leave the first and last row numbers as they were, so
    // contentWidth() alone could not tell that its stored widths are out of date.
    m_measured = {};
    fitColumns();
}

void DataGrid::fitColumns()
{
    // A hidden grid is fitted when it is shown (its viewport gets its first resize then).
    const int available = viewport()->width();
    if (!model() || available <= 0 || !isVisible())
        return;
    QList<int> sections;
    QList<int> wanted;
    // Gathered in screen order, so the last width handed to fittedWidths() is that of the last
    // column shown. A width the user dragged is replaced at the next fit.
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int section = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(section))
            continue;
        sections << section;
        wanted << qMax(1, qMax(m_header->sectionSizeHint(section), contentWidth(section)));
    }
    const QList<int> widths = fittedWidths(wanted, available);
    for (qsizetype i = 0; i < widths.size(); ++i)
        m_header->resizeSection(sections.at(i), widths.at(i));
}

int DataGrid::contentWidth(int section)
{
    // Only the rows a screen can show count: measuring every row of a long list on each refresh
    // would cost more than fetching it. The widths are kept until the rows on screen or the
    // model's columns change, since a refresh resizes the viewport several times.
    const int rowHeight = qMax(1, verticalHeader()->defaultSectionSize());
    // rowAt() gives -1 when no row is there, which counts as row 0. A viewport 200 high with rows
    // of 24 measures 200 / 24 + 1 = 9 rows, the extra one for a row cut off at the bottom. An
    // empty model measures none, and the caption decides the width.
    const int first = qMax(0, rowAt(0));
    const int last = qMin(model()->rowCount(rootIndex()), first + viewport()->height() / rowHeight + 1);
    if (m_measured.first != first || m_measured.last != last) {
        m_measured = {first, last, {}};
    } else if (auto it = m_measured.widths.constFind(section); it != m_measured.widths.cend()) {
        return *it;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (int row = first; row < last; ++row) {
        const QModelIndex index = model()->index(row, section, rootIndex());
        // The grid's own delegate prepares the cell through initStyleOption(), so the column's
        // font counts here, and the cell painter runs for measuring as well as for painting.
        width = qMax(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    width += showGrid() ? 1 : 0;
    m_measured.widths.insert(section, width);
    return width;
}

void DataGrid::updateEditTriggers()
{
    // The triggers do not follow m_readOnly by themselves, so a change of that flag has to be
    // followed by this call.
    setEditTriggers(m_readOnly ? NoEditTriggers
                               : EditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed));
}

bool DataGrid::isModelColumnFocusable(int modelColumn) const
{
    const int column = gridColumn(modelColumn);
    return column >= 0 && m_state.value(column).focusable;
}

// Walks in screen order, starting with fromVisual itself. The result is invalid when the edge is
// reached first, and callers must test for that.
QModelIndex DataGrid::focusableInRow(int row, int fromVisual, int step) const
{
    if (!model())
        return {};
    for (int visual = fromVisual; visual >= 0 && visual < m_header->count(); visual += step) {
        const int section = m_header->logicalIndex(visual);
        if (!m_header->isSectionHidden(section) && isModelColumnFocusable(section))
            return model()->index(row, section, rootIndex());
    }
    return {};
}

} // namespace forms
