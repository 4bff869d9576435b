#pragma once

#include <QTableView>

namespace forms {

// The "standard data grid" of the keyboard conventions: a plain cell grid such as the lookup
// dialogs use. Enter in one (or in a subclass) moves its current column one to the right and
// then reaches the grid. The screens' DataGrid is deliberately not one of these.
class StandardGrid : public QTableView
{
    Q_OBJECT
public:
    explicit StandardGrid(QWidget *parent = nullptr);
};

} // namespace forms
