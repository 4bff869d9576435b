/*
 * Shares a width among columns in whole pixels and gives what rounding leaves over to a single
 * column.
 */
#include "forms/ColumnFit.h"

#include <algorithm>

namespace forms {

QList<int> fittedWidths(const QList<int> &wanted, int available)
{
    QList<int> widths;
    if (wanted.isEmpty() || available <= 0)
        return widths;
    qint64 total = 0;
    for (int w : wanted)
        total += qMax(1, w);

    if (total <= available) {
        int used = 0;
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const int width = i + 1 == wanted.size() ? available - used : int(available * qMax(1, wanted.at(i)) / total);
            widths << width;
            used += width;
        }
        return widths;
    }

    // The common width the widest columns are cut to.
    QList<int> ascending = wanted;
    // Going up from the narrowest, a column that fits an even share of what remains keeps its
    // width; the first that does not sets the cap. Wanted 50, 200, 200 in 251: 50 stays, 201 is
    // left for two, the cap is 100, and the spare pixel makes the first wide column 101.
    std::sort(ascending.begin(), ascending.end());
    qint64 remaining = available;
    qsizetype left = ascending.size();
    int cap = 0;
    for (int w : std::as_const(ascending)) {
        if (qint64(w) * left > remaining) {
            cap = int(remaining / left);
            break;
        }
        remaining -= w;
        --left;
    }
    int used = 0;
    int widest = 0;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        widths << qMax(1, qMin(wanted.at(i), cap));
        used += widths.last();
        if (wanted.at(i) > wanted.at(widest))
            widest = int(i);
    }
    // What rounding left over goes to the widest column.
    widths[widest] = qMax(1, widths.at(widest) + available - used);
    return widths;
}

} // namespace forms
