/*
 * Binds a query to a grid and decides how its cells read. The column list is split into one list
 * for the model and one for the grid, joined by field name. Painting goes the other way: the
 * cell's position leads to the field name, then to the value in the query, and only the painted
 * text is changed, not the value.
 */
#include "check/QueryGrid.h"

#include "forms/DataGrid.h"
#include "forms/EventGuard.h"
#include "platform/DateTime.h"
#include "platform/db/QueryTableModel.h"

#include <QCoreApplication>

namespace check {

namespace {

// The statements write these labels in Portuguese; they are translated where they are shown.
constexpr const char *kLabelContext = "check::Labels";
// Only lupdate needs this array: showQuery hands translate() a runtime string, which lupdate
// cannot see. A label added to a statement needs an entry here to reach the translation files.
[[maybe_unused]] constexpr const char *kLabels[] = {
    QT_TRANSLATE_NOOP("check::Labels", "Aguardando"),
    QT_TRANSLATE_NOOP("check::Labels", "Conferência Física"),
    QT_TRANSLATE_NOOP("check::Labels", "Aceito"),
    QT_TRANSLATE_NOOP("check::Labels", "Recusado"),
    QT_TRANSLATE_NOOP("check::Labels", "Concluído"),
    QT_TRANSLATE_NOOP("check::Labels", "Aberta"),
    QT_TRANSLATE_NOOP("check::Labels", "Fechada"),
    QT_TRANSLATE_NOOP("check::Labels", "Cancelada"),
    QT_TRANSLATE_NOOP("check::Labels", "Divergência"),
    QT_TRANSLATE_NOOP("check::Labels", "Advertência"),
    QT_TRANSLATE_NOOP("check::Labels", "Denegada"),
};

} // namespace

QString translatedLabel(const QString &label)
{
    if (label.isEmpty())
        return label;
    // translate() returns the source text when it finds no translation, which is how other texts
    // pass through.
    return QCoreApplication::translate(kLabelContext, label.toUtf8().constData());
}

db::QueryTableModel *showQuery(forms::DataGrid &grid, db::Query &query, const QList<GridColumn> &columns,
                               const QStringList &labelFields)
{
    QList<db::QueryTableModel::Column> modelColumns;
    QList<forms::DataGrid::Column> gridColumns;
    for (const GridColumn &c : columns) {
        // The grid picks model columns by their header text, so the model is captioned with
        // the field names and the grid with the captions.
        modelColumns.append({c.field, c.field, c.editable});
        gridColumns.append({c.field, c.caption, c.band});
    }
    auto *model = new db::QueryTableModel(query, modelColumns, &grid);
    model->setGuard([](const std::function<void()> &action) { forms::runGuarded(action); });
    grid.setModel(model);
    grid.setColumns(gridColumns);
    model->attachView(&grid);

    // Worked out once by column position, so painting needs no name search.
    QList<bool> isLabel;
    for (const GridColumn &c : columns)
        isLabel.append(labelFields.contains(c.field, Qt::CaseInsensitive));
    grid.setCellPainter([model, isLabel](QStyleOptionViewItem &option, const QModelIndex &index) {
        const db::Query &q = model->query();
        const QVariant value = q.value(index.row(), q.fieldIndex(model->column(index.column()).fieldName));
        // The type is tested before the label list, so a date-time shows its date without the
        // time.
        if (value.metaType().id() == QMetaType::QDateTime)
            option.text = platform::dateText(value.toDateTime().date());
        else if (isLabel.value(index.column()))
            option.text = translatedLabel(value.toString());
    });
    return model;
}

} // namespace check
