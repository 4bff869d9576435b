#pragma once

class QAbstractItemView;
class QWidget;

namespace forms {

// The control Tab would move to from `from`: the next one in the window's focus chain that
// takes tab focus, is shown and enabled. An editor open inside an item view counts as the view,
// so the step leaves the grid rather than landing in one of its cells. Null when there is none.
QWidget *nextTabStop(QWidget *from);

// Moves the view's current column one to the right on the same row, wrapping to the first
// column; hidden columns are passed over.
void advanceCurrentColumn(QAbstractItemView *view);

} // namespace forms
