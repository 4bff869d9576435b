#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "forms/QueryTableModel.h"

class QAbstractItemView;

namespace forms {

class DataGrid;

// Puts a query's model on a view: errors raised while the view edits or moves go through the
// event guard, and the view follows the query's cursor. The view's old selection model goes.
void attachQueryModel(QAbstractItemView &view, QueryTableModel &model);

struct GridColumn
{
    QString field;
    QString caption;
    QString band;
    bool editable = false;
};

// Turns a text the statements produce into the text shown.
using LabelText = std::function<QString(const QString &)>;

// Shows a query in a screen grid: values of date columns read "dd/mm/yyyy", and the fields in
// labelFields, which hold labels the statements produce, are shown through labelText.
// The model belongs to the grid.
QueryTableModel *showQuery(DataGrid &grid, db::Query &query, const QList<GridColumn> &columns,
                           const QStringList &labelFields = {}, LabelText labelText = {});

} // namespace forms
