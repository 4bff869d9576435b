/*
 * Scans a statement once and splits it at its ":name" parameters, so that the values can go in
 * later as numbered placeholders or as literals. parseSql walks the text by index: strings, quoted
 * names and comments are copied whole up to the position inertEnd returns, colons go to colon, and
 * a parameter found there closes the current piece through addOccurrence. The resulting ParsedSql
 * is joined up again by positionalText, or by literalText with the output of sqlLiteral.
 * isPlainName stands apart: it checks names that are put into statement text directly.
 */
#include "platform/db/SqlText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cmath>

#include "platform/db/DbError.h"

namespace db {
namespace {

// The dollar sign is not a name character here, so in ":a$b" the parameter is "a" and "$b" stays
// text.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// True when the text, after spaces and comments, starts with the keyword DO.
bool startsWithDo(const QString &s)
{
    int i = 0;
    const int n = s.size();
    while (i < n) {
        if (s[i].isSpace()) { ++i; continue; }
        if (s.mid(i, 2) == QLatin1String("--")) {
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (s.mid(i, 2) == QLatin1String("/*")) {
            const int end = s.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        break;
    }
    if (i + 2 > n || s.mid(i, 2).compare(QLatin1String("do"), Qt::CaseInsensitive) != 0)
        return false;
    // The next character must not continue the word: "DO $$" and "do$$" pass, "double" does not.
    return i + 2 == n || !isNameChar(s[i + 2]);
}

// The closing quote of the string literal opening at i (n when it never closes).
int stringClose(const QString &sql, int i)
{
    // The E counts as a prefix only when it is not the tail of a longer word, as in type'...',
    // where a backslash is an ordinary character.
    const int n = sql.size();
    // E'...' strings let a backslash escape the quote.
    const bool escapes = i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e'))
                         && (i < 2 || !isNameChar(sql[i - 2]));
    int j = i + 1;
    while (j < n) {
        // The pair is skipped whole, so a backslash at the very end leaves j at n + 1; inertEnd
        // caps the result.
        if (escapes && sql[j] == QLatin1Char('\\')) { j += 2; continue; }
        if (sql[j] == QLatin1Char('\'')) {
            // A doubled quote is content: in 'it''s' the scan goes on to the last quote.
            if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) { j += 2; continue; }
            break;
        }
        ++j;
    }
    return j;
}

// The end of the comment opening at i; comments nest.
int blockCommentEnd(const QString &sql, int i)
{
    const int n = sql.size();
    int depth = 0, j = i;
    while (j < n) {
        if (sql.mid(j, 2) == QLatin1String("/*")) { ++depth; j += 2; }
        else if (sql.mid(j, 2) == QLatin1String("*/")) { j += 2; if (--depth == 0) break; }
        else ++j;
    }
    return qMin(j, n);
}

// Where a piece that holds no parameters (a string, a quoted name, a comment) opening at i
// ends, or -1 when none opens there.
int inertEnd(const QString &sql, int i)
{
    const int n = sql.size();
    const QChar c = sql[i];
    const QChar next = i + 1 < n ? sql[i + 1] : QChar();
    if (c == QLatin1Char('\''))
        return qMin(stringClose(sql, i) + 1, n);
    if (c == QLatin1Char('"')) {
        // A doubled quote needs no case of its own: "a""b" is read as two adjacent quoted pieces,
        // both copied unchanged.
        const int end = sql.indexOf(QLatin1Char('"'), i + 1);
        return end < 0 ? n : end + 1;
    }
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        const int end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? n : end;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*'))
        return blockCommentEnd(sql, i);
    return -1;
}

// One more occurrence of a parameter: the text before it becomes a segment.
void addOccurrence(const QString &name, QString &current, ParsedSql &out)
{
    // Names match without regard to case, so ":Id" and ":id" share one index.
    int index = -1;
    for (int k = 0; k < out.names.size(); ++k) {
        if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) { index = k; break; }
    }
    if (index < 0) {
        index = int(out.names.size());
        out.names << name;
    }
    // A segment and an occurrence are added together; with the last piece appended by parseSql,
    // this keeps one more segment than occurrences.
    out.segments << current;
    current.clear();
    out.occurrences << index;
}

// At a colon: "::=" stands for ":=", "::" is a cast, ":name" a parameter. Returns where the
// text goes on.
int colon(const QString &sql, int i, QString &current, ParsedSql &out)
{
    const int n = sql.size();
    // This test comes before the one for "::", which would otherwise take the first two characters
    // and leave the "=" behind.
    if (i + 2 < n && sql[i + 1] == QLatin1Char(':') && sql[i + 2] == QLatin1Char('=')) {
        current += QLatin1String(":=");
        return i + 3;
    }
    // Both colons are consumed at once; otherwise the second one in "x::int" would start a
    // parameter named "int".
    if (i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
        current += QLatin1String("::");
        return i + 2;
    }
    if (i + 1 < n && isNameChar(sql[i + 1])) {
        int j = i + 1;
        while (j < n && isNameChar(sql[j])) ++j;
        addOccurrence(sql.mid(i + 1, j - i - 1), current, out);
        return j;
    }
    // A lone colon, such as the one in ":=", is plain text.
    current += sql[i];
    return i + 1;
}

} // namespace

ParsedSql parseSql(const QString &sql)
{
    ParsedSql out;
    out.isBlock = startsWithDo(sql);
    QString current;
    current.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        if (const int end = inertEnd(sql, i); end >= 0) {
            current += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (sql[i] == QLatin1Char(':')) {
            i = colon(sql, i, current, out);
        } else {
            current += sql[i];
            ++i;
        }
    }
    out.segments << current;
    return out;
}

QString ParsedSql::positionalText() const
{
    // A repeated name repeats its number: "a = :x OR b = :X" has occurrences 0, 0 and becomes "a =
    // $1 OR b = $1".
    QString text = segments.value(0);
    for (int k = 0; k < occurrences.size(); ++k)
        text += QLatin1Char('$') + QString::number(occurrences[k] + 1) + segments[k + 1];
    return text;
}

QString ParsedSql::literalText(const QVector<QPair<DataType, QVariant>> &values) const
{
    QStringList literals;
    literals.reserve(values.size());
    for (const auto &v : values)
        literals << sqlLiteral(v.first, v.second);
    // A parameter whose index lies past the end of values is written as NULL.
    QString text = segments.value(0);
    for (int k = 0; k < occurrences.size(); ++k)
        text += literals.value(occurrences[k], QStringLiteral("NULL")) + segments[k + 1];
    return text;
}

bool isPlainName(const QString &name, int maxParts)
{
    const QStringList parts = name.split(u'.');
    if (parts.size() > maxParts)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || !(part.front().isLetter() || part.front() == u'_'))
            return false;
        for (const QChar c : part) {
            const bool ascii = c.unicode() < 128;
            if (!ascii || !(c.isLetterOrNumber() || c == u'_' || c == u'$'))
                return false;
        }
    }
    return true;
}

QString sqlLiteral(DataType type, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QStringLiteral("NULL");
    switch (type) {
    case DataType::Smallint:
    case DataType::Integer:
    case DataType::Word: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (!ok)
            return QStringLiteral("NULL");
        // The parentheses keep the sign apart from what precedes it: "x -:p" with -5 would
        // otherwise become "x --5" and open a comment.
        return v < 0 ? QStringLiteral("(%1)").arg(v) : QString::number(v);
    }
    case DataType::Float:
    case DataType::Currency:
    case DataType::BCD: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw DbError(QCoreApplication::translate("db", "O valor %1 não é um número que o banco de dados possa gravar.")
                              .arg(value.toString()));
        const QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
        return v < 0 ? QStringLiteral("(%1)").arg(t) : t;
    }
    case DataType::Boolean:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case DataType::Date:
        return QStringLiteral("DATE '%1'").arg(value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case DataType::Time:
        return QStringLiteral("TIME '%1'").arg(value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
    case DataType::DateTime:
        return QStringLiteral("TIMESTAMP '%1'").arg(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    case DataType::String:
    case DataType::Unknown:
        break;
    }
    // Text: quotes doubled, backslashes doubled inside an E'' literal, and no '$' ever written,
    // so a value can neither end the literal nor the dollar-quoted body around it.
    const QString s = value.toString();
    // Decided before the loop because each "$" closes the literal and reopens it with the same
    // prefix: US$5 becomes 'US' || chr(36) || '5'.
    const bool escape = s.contains(QLatin1Char('\\'));
    QString out = escape ? QStringLiteral("E'") : QStringLiteral("'");
    for (const QChar ch : s) {
        if (ch == QLatin1Char('\''))
            out += QLatin1String("''");
        else if (ch == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (ch == QLatin1Char('$'))
            out += QLatin1String("' || chr(36) || ") + (escape ? QLatin1String("E'") : QLatin1String("'"));
        else if (ch.unicode() == 0)
            continue;
        else
            out += ch;
    }
    out += QLatin1Char('\'');
    return out;
}

} // namespace db
