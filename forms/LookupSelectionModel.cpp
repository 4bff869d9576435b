/*
 * Shows one column of a query's rows as check boxes and leaves the other columns to the base
 * model. Both reading and writing a tick go to the query's field, so no second copy of the state
 * is kept here.
 */
#include "forms/LookupSelectionModel.h"

namespace forms {

LookupSelectionModel::LookupSelectionModel(db::Query &query, QList<Column> columns, int checkColumn, QObject *parent)
    : forms::QueryTableModel(query, std::move(columns), parent), m_checkColumn(checkColumn)
{
}

QVariant LookupSelectionModel::data(const QModelIndex &index, int role) const
{
    // With m_checkColumn at -1 no valid index matches, so every cell is handled by the base model.
    if (!index.isValid() || index.column() != m_checkColumn)
        return forms::QueryTableModel::data(index, role);
    switch (role) {
    case Qt::CheckStateRole:
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    default:
        // Other roles stay empty, so the stored number is not drawn beside the box.
        return {};
    }
}

Qt::ItemFlags LookupSelectionModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = forms::QueryTableModel::flags(index);
    if (index.isValid() && index.column() == m_checkColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool LookupSelectionModel::isChecked(int row) const
{
    if (m_checkColumn < 0)
        return false;
    const int field = query().fieldIndex(column(m_checkColumn).fieldName);
    bool ok = false;
    const double value = query().value(row, field).toDouble(&ok);
    return ok && value == 1;
}

void LookupSelectionModel::setChecked(int row, bool checked)
{
    if (m_checkColumn < 0 || row < 0 || row >= rowCount())
        return;
    db::Query &q = query();
    const int field = q.fieldIndex(column(m_checkColumn).fieldName);
    // edit works on the query's current record, so the cursor moves to the row first and stays
    // there afterwards.
    if (q.recNo() != row)
        q.setRecNo(row);
    q.edit();
    q.setFieldValue(field, checked ? 1.0 : 0.0);
    q.post();
}

} // namespace forms
