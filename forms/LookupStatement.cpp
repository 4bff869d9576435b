/*
 * Edits the statements of the lookup dialogs as text. frame lays out the lines with two markers at
 * the end, and withCondition and withOrder find those markers again to replace what follows each,
 * so they can be applied repeatedly and in either order. toggledOrder works without markers, on a
 * plain query text, by looking for its keywords.
 */
#include "forms/LookupStatement.h"

namespace forms::lookup {

namespace {

// Searches from the end because the frame's markers come after the caller's query, which may
// contain the same comment itself. Returns -1 when no line holds it.
int lastLineHolding(const QStringList &lines, QStringView marker)
{
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (lines.at(i).contains(marker))
            return i;
    }
    return -1;
}

} // namespace

QStringList frame(const QString &head, const QString &sql, const QString &tail)
{
    return {head, sql, tail, WhereMarker.toString(), OrderByMarker.toString()};
}

QStringList withCondition(QStringList lines, const QString &conditionLine)
{
    int where = lastLineHolding(lines, WhereMarker);
    int orderBy = lastLineHolding(lines, OrderByMarker);
    if (orderBy < 0) {
        orderBy = int(lines.size());
        lines << OrderByMarker.toString();
    }
    if (where < 0 || where > orderBy)
        where = orderBy; // no condition yet: it goes right before the order
    // For a fresh frame of five lines where is 3 and orderBy is 4, so only the marker goes and the
    // result has six lines. On the next search orderBy is 5, and the old condition goes with the
    // marker.
    lines.erase(lines.begin() + where, lines.begin() + orderBy);
    // Both inserts use the same index, so the condition goes in first and the marker then lands
    // above it.
    lines.insert(where, conditionLine);
    lines.insert(where, WhereMarker.toString());
    return lines;
}

QStringList withOrder(QStringList lines, const QString &orderLine)
{
    const int orderBy = lastLineHolding(lines, OrderByMarker);
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    lines << OrderByMarker.toString() << orderLine;
    return lines;
}

QString toggledOrder(const QString &text, const QString &quotedColumn)
{
    const QString lower = text.toLower();
    const qsizetype where = lower.indexOf(QLatin1String("where"));
    qsizetype orderBy = lower.indexOf(QLatin1String("order by"));
    // An "order by" ahead of the condition (inside a sub-query, say) is not the query's order.
    if (orderBy >= 0 && where >= 0 && orderBy < where)
        orderBy = -1;

    const qsizetype headEnd = where >= 0 ? where : (orderBy >= 0 ? orderBy : text.size());
    // Trailing blanks of the head go, or every click would add one more.
    QString head = text.left(headEnd);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    QString condition;
    if (where >= 0) {
        const qsizetype start = where + qsizetype(qstrlen("where"));
        condition = text.mid(start, (orderBy >= 0 ? orderBy : text.size()) - start).trimmed();
    }
    QString current;
    if (orderBy >= 0) {
        current = text.mid(orderBy + qsizetype(qstrlen("order by")));
        while (current.endsWith(u'\n') || current.endsWith(u'\r'))
            current.chop(1);
        current = current.trimmed();
    }

    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    const QString descending = QStringLiteral(" DESC /* ORDER DESC */");
    // The test matches the exact spelling written below. The first click on a column gives ASC,
    // the second finds that text and gives DESC, and the third no longer finds ASC and gives it
    // again.
    const QString direction =
        text.contains(QStringLiteral(" order by ") + quotedColumn + ascending) ? descending : ascending;

    QString result = head;
    if (!condition.isEmpty())
        result += QStringLiteral(" where ") + condition;
    if (current != quotedColumn)
        result += QStringLiteral(" order by ") + quotedColumn + direction;
    return result;
}

} // namespace forms::lookup
