/*
 * Joins a query's model to a view and sets up a screen grid around it. showQuery builds the
 * model's columns and the grid's columns in one pass, has attachQueryModel connect the model, and
 * then installs a painter that reads raw values from the query whenever a cell is drawn.
 */
#include "forms/QueryGrid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "forms/DataGrid.h"
#include "forms/EventGuard.h"
#include "platform/DateTime.h"

namespace forms {

void attachQueryModel(QAbstractItemView &view, QueryTableModel &model)
{
    model.setGuard([](const std::function<void()> &action) { runGuarded(action); });
    QItemSelectionModel *oldSelection = view.selectionModel();
    view.setModel(&model);
    // attachView connects to the view's selection model, which setModel() has just replaced, so it
    // has to come after that call.
    model.attachView(&view);
    // setModel() leaves the old selection model to its caller.
    if (oldSelection != view.selectionModel())
        delete oldSelection;
}

QueryTableModel *showQuery(DataGrid &grid, db::Query &query, const QList<GridColumn> &columns,
                           const QStringList &labelFields, LabelText labelText)
{
    QList<QueryTableModel::Column> modelColumns;
    QList<DataGrid::Column> gridColumns;
    for (const GridColumn &c : columns) {
        // The grid picks model columns by their header text, so the model is captioned with
        // the field names and the grid with the captions.
        modelColumns.append({c.field, c.field, c.editable});
        gridColumns.append({c.field, c.caption, c.band});
    }
    auto *model = new QueryTableModel(query, modelColumns, &grid);
    attachQueryModel(grid, *model);
    grid.setColumns(gridColumns);

    // Worked out once, in column order, so painting a cell needs no name search. Without a
    // labelText every entry is false and the empty function is never called.
    QList<bool> isLabel;
    for (const GridColumn &c : columns)
        isLabel.append(labelText && labelFields.contains(c.field, Qt::CaseInsensitive));
    grid.setCellPainter([model, isLabel, labelText](QStyleOptionViewItem &option, const QModelIndex &index) {
        if (!model->hasQuery())
            return;
        const db::Query &q = model->query();
        const QVariant value = q.value(index.row(), q.fieldIndex(model->column(index.column()).fieldName));
        if (value.metaType().id() == QMetaType::QDateTime)
            option.text = platform::displayDateText(value.toDateTime().date());
        else if (isLabel.value(index.column()))
            option.text = labelText(value.toString());
    });
    return model;
}

} // namespace forms
