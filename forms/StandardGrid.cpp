/*
 * A table view that shares its viewport width among the visible columns. The fit is repeated when
 * a model is set, when the model resets or its columns or layout change, and when the viewport is
 * resized; widths set by other means last only until then.
 */
#include "forms/StandardGrid.h"

#include "forms/ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

namespace forms {

StandardGrid::StandardGrid(QWidget *parent)
    : QTableView(parent)
{
    horizontalHeader()->setStretchLastSection(false);
}

// The stored handles let the old model be disconnected; if it lived on, its signals would keep
// refitting a grid that no longer shows it.
void StandardGrid::setModel(QAbstractItemModel *newModel)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    QTableView::setModel(newModel);
    if (newModel) {
        // After the view's own handlers, once the sections are current; queued, since a reopened
        // query resets the model before the dialog hides or shows its columns.
        const auto refit = [this] { QTimer::singleShot(0, this, [this] { fitColumns(); }); };
        m_modelConnections << connect(newModel, &QAbstractItemModel::modelReset, this, refit)
                           << connect(newModel, &QAbstractItemModel::layoutChanged, this, refit)
                           << connect(newModel, &QAbstractItemModel::columnsInserted, this, refit)
                           << connect(newModel, &QAbstractItemModel::columnsRemoved, this, refit);
    }
    fitColumns();
}

bool StandardGrid::viewportEvent(QEvent *event)
{
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        fitColumns();
    return handled;
}

// Does nothing while the grid is hidden or has no width or model, so a fit asked for then is not
// remembered.
void StandardGrid::fitColumns()
{
    const int available = viewport()->width();
    if (!model() || available <= 0 || !isVisible())
        return;
    QHeaderView *header = horizontalHeader();
    QList<int> sections;
    QList<int> wanted;
    // Hidden sections are skipped, so positions in the lists differ from section numbers: with
    // section 1 of three hidden, sections is {0, 2} and the second width goes to section 2.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section))
            continue;
        sections << section;
        wanted << qMax(1, qMax(header->sectionSizeHint(section), sizeHintForColumn(section)));
    }
    const QList<int> widths = fittedWidths(wanted, available);
    for (qsizetype i = 0; i < widths.size(); ++i)
        header->resizeSection(sections.at(i), widths.at(i));
}

} // namespace forms
