#pragma once

#include <QString>

namespace dbtest {

// Production registers and history at a size where the planner reads by index whenever it can:
// 20 units, 10,000 products, 4,000 production orders with 10,000 items, 20,000 boxes, slaughter and
// deboning weighings, shelves, layouts. Keys count from 1. Loads with foreign-key triggers off
// (the rows are consistent by construction), so it needs a superuser session.
QString productionVolumeSql();

} // namespace dbtest
