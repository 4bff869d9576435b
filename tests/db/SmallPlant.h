#pragma once

#include <QString>

namespace dbtest {

// A unit with three materials, one supplier and purchase orders of year 2026:
//   1  nothing received yet; material 1 on two items
//   2  partly received: only material 2 still to arrive
//   3  everything received
//   4  no items
QString smallPlantSql();

} // namespace dbtest
