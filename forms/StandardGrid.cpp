#include "forms/StandardGrid.h"

namespace forms {

StandardGrid::StandardGrid(QWidget *parent)
    : QTableView(parent)
{
}

} // namespace forms
