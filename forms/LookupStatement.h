#pragma once

#include <QString>
#include <QStringList>

// The statement text of the lookup dialogs: the caller's query wrapped in a frame with two marker
// comment lines, between which the search condition lives, and after the second of which the
// order goes. Keeping the condition between the markers lets every search replace the previous
// one instead of adding to it.
namespace forms::lookup {

inline constexpr QStringView WhereMarker = u"/* Clausula WHERE */";
inline constexpr QStringView OrderByMarker = u"/* Clausula ORDER BY */";

// head, the caller's query, tail, then both markers. PostgreSQL needs the derived table named,
// so tail carries its alias.
QStringList frame(const QString &head, const QString &sql, const QString &tail);

// The lines with the current condition (everything from the last WHERE marker up to the last
// ORDER BY marker) replaced by the marker and conditionLine.
QStringList withCondition(QStringList lines, const QString &conditionLine);

// The lines with everything from the last ORDER BY marker on replaced by the marker and
// orderLine.
QStringList withOrder(QStringList lines, const QString &orderLine);

// The query text re-sorted by a column title click that alternates the direction: the caller's
// text is cut at its first "where" and "order by" and put together again with the column
// (already quoted) and " ASC /* ORDER ASC */", or " DESC /* ORDER DESC */" when the text is
// already sorted ascending by it. A text ordered by exactly that column loses its order.
QString toggledOrder(const QString &text, const QString &quotedColumn);

} // namespace forms::lookup
