#pragma once

#include <QList>

namespace forms {

// Widths that fill `available` exactly. With room to spare every column grows in proportion to
// what it wants; short of room the narrow columns keep their width and only the widest ones give
// way, down to one common width, so a year or a code never turns into "...".
QList<int> fittedWidths(const QList<int> &wanted, int available);

} // namespace forms
