#pragma once

#include "forms/QueryTableModel.h"

namespace forms {

// A query's rows with one column shown as a check box: ticked when the row's value there is 1.
// Ticking goes through the query (edit, post), so it lands in the query's cached rows only.
class LookupSelectionModel : public forms::QueryTableModel
{
    Q_OBJECT
public:
    // checkColumn: model column shown as the check box, or -1 for none.
    LookupSelectionModel(db::Query &query, QList<Column> columns, int checkColumn, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isChecked(int row) const;
    // Writes 1 or 0 into the row's selection field.
    void setChecked(int row, bool checked);

private:
    int m_checkColumn;
};

} // namespace forms
