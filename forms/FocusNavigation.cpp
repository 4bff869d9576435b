/*
 * Works out the next keyboard position: nextTabStop searches the window's focus chain and returns
 * the widget without focusing it, while advanceCurrentColumn changes the view's current cell
 * directly.
 */
#include "forms/FocusNavigation.h"

#include <QAbstractItemView>
#include <QTableView>
#include <QWidget>

namespace forms {

namespace {

// Keeps overwriting the result while climbing to the window, so with nested views the outermost
// one wins. Null when no ancestor is an item view.
QWidget *outermostItemView(QWidget *widget)
{
    QWidget *found = nullptr;
    for (QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w))
            found = w;
    }
    return found;
}

bool takesTabFocus(QWidget *candidate, QWidget *window)
{
    // A bit test, because StrongFocus and WheelFocus contain TabFocus. isVisibleTo() also accepts
    // a control whose window is not shown yet.
    return !candidate->isWindow() && candidate->window() == window
        && (candidate->focusPolicy() & Qt::TabFocus) && !candidate->focusProxy()
        && candidate->isEnabled() && candidate->isVisibleTo(window);
}

} // namespace

QWidget *nextTabStop(QWidget *from)
{
    if (!from)
        return nullptr;
    QWidget *start = from;
    if (QWidget *view = outermostItemView(from))
        start = view;
    QWidget *window = start->window();
    // The focus chain is circular, so coming back to start means that nothing qualified.
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (start->isAncestorOf(w))
            continue;
        if (takesTabFocus(w, window))
            return w;
    }
    return nullptr;
}

void advanceCurrentColumn(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    const QModelIndex current = view->currentIndex();
    if (!model || !current.isValid())
        return;
    auto *table = qobject_cast<QTableView *>(view);
    const int columns = model->columnCount(current.parent());
    int column = current.column();
    // Bounded by the column count: with four columns, column 3 goes to 0, and if all are hidden
    // the walk ends where it began.
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!table || !table->isColumnHidden(column))
            break;
    }
    view->setCurrentIndex(model->index(current.row(), column, current.parent()));
}

} // namespace forms
