#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>

#include "platform/db/Query.h"

class QAbstractItemView;

namespace forms {

// Shows a query's rows in a view. Edits go through the query's edit/post, so its change cache
// is the one place edits live; a row is posted when the view leaves it.
class QueryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString fieldName;
        QString caption;
        bool editable = false;
    };
    // Runs an action that may throw (a post's validation, a database error) on the caller's
    // terms, so no exception crosses the event loop.
    using Guard = std::function<void(const std::function<void()> &)>;

    // Without columns the model shows every field of the query, captioned with the field names.
    QueryTableModel(db::Query &query, QList<Column> columns = {}, QObject *parent = nullptr);

    void setGuard(Guard guard) { m_guard = std::move(guard); }
    void setColumnEditable(int column, bool editable);
    bool isColumnEditable(int column) const { return m_columns.value(column).editable; }
    const Column &column(int c) const { return m_columns[c]; }
    int columnOf(const QString &fieldName) const;
    // The query shown; a model whose query was destroyed shows no rows and must not be asked.
    db::Query &query() const { return *m_query; }
    bool hasQuery() const { return !m_query.isNull(); }

    // Keeps the query's cursor on the view's current row, posting the row being left.
    void attachView(QAbstractItemView *view);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void run(const std::function<void()> &action) const;
    int fieldOf(int column) const;

    void syncColumnsWithQuery();
    void connectQuery();

    QPointer<db::Query> m_query;

    QList<Column> m_columns;
    bool m_allFields;
    Guard m_guard;
    QPointer<QAbstractItemView> m_view;
    bool m_syncing = false;
};

} // namespace forms
