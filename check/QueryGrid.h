#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Query;
class QueryTableModel;
} // namespace db

namespace forms {
class DataGrid;
}

namespace check {

struct GridColumn
{
    QString field;
    QString caption;
    QString band;
    bool editable = false;
};

// Shows a query in a screen grid: the grid follows the query's cursor, errors raised while the
// grid edits or moves go through the event guard, values of date columns read "dd/mm/yyyy", and
// the fields in labelFields, which hold labels the statements produce, are shown translated.
// The model belongs to the grid.
db::QueryTableModel *showQuery(forms::DataGrid &grid, db::Query &query, const QList<GridColumn> &columns,
                               const QStringList &labelFields = {});

// A situation label produced by the statements ("Aguardando", "Fechada", ...) in the user's
// language; any other text as it is.
QString translatedLabel(const QString &label);

} // namespace check
