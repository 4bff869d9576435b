/*
 * Turns values into XML Schema text and back, and picks a type for a value sent as anyType. Both
 * directions first map the type name to a lexical group with lexicalOf, which throws for names it
 * does not know, and then branch on that group. Decimal and dateTime objects are written directly
 * by toText, and plain QVariant values go through simpleText. Several writing helpers pass text
 * input through fromText and format the result, so it is checked and normalised on the way.
 * Nothing here keeps state beyond constant lookup tables.
 */
#include "platform/soap/XsdSimple.h"

#include "platform/soap/SoapError.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QSet>
#include <cmath>
#include <limits>

namespace soap::xsd {

namespace {

// Groups the types that share one written form and one way of checking. Unsigned stands apart from
// Integer because values above the qint64 maximum need a quint64.
enum class Lexical { Text, Boolean, Integer, Unsigned, Decimal, Floating, DateTime, Date, Base64, Any };

struct IntRange
{
    qint64 min;
    qint64 max;
};

// Names are compared case-sensitively and without a prefix, so "xsd:int" is refused. A type added
// here as an integer also needs its limits in rangeOf, or it gets the full qint64 range.
Lexical lexicalOf(QStringView type)
{
    static const QSet<QString> text{QStringLiteral("string"), QStringLiteral("normalizedString"),
                                    QStringLiteral("token"), QStringLiteral("anyURI"),
                                    QStringLiteral("QName")};
    static const QSet<QString> integer{QStringLiteral("byte"), QStringLiteral("short"), QStringLiteral("int"),
                                       QStringLiteral("long"), QStringLiteral("integer"),
                                       QStringLiteral("unsignedByte"), QStringLiteral("unsignedShort"),
                                       QStringLiteral("unsignedInt")};
    const QString t = type.toString();
    if (text.contains(t))
        return Lexical::Text;
    if (integer.contains(t))
        return Lexical::Integer;
    if (t == u"unsignedLong")
        return Lexical::Unsigned;
    if (t == u"boolean")
        return Lexical::Boolean;
    if (t == u"decimal")
        return Lexical::Decimal;
    if (t == u"double" || t == u"float")
        return Lexical::Floating;
    if (t == u"dateTime")
        return Lexical::DateTime;
    if (t == u"date")
        return Lexical::Date;
    if (t == u"base64Binary")
        return Lexical::Base64;
    if (t == u"anyType")
        return Lexical::Any;
    throw Error(QCoreApplication::translate("soap", "Tipo XML %1 não suportado.").arg(t));
}

IntRange rangeOf(QStringView type)
{
    constexpr qint64 lmin = std::numeric_limits<qint64>::min();
    constexpr qint64 lmax = std::numeric_limits<qint64>::max();
    if (type == u"byte")
        return {-128, 127};
    if (type == u"short")
        return {-32768, 32767};
    if (type == u"int")
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    if (type == u"unsignedByte")
        return {0, 255};
    if (type == u"unsignedShort")
        return {0, 65535};
    if (type == u"unsignedInt")
        return {0, 4294967295LL};
    // Reached by long and integer. The schema standard sets no limit for xsd:integer, but here it
    // is held to what a qint64 can carry.
    return {lmin, lmax};
}

// For a value that cannot be written as the type; badText below is for text that cannot be read,
// and quotes it. Both only build the error, and the caller throws it.
Error misfit(QStringView type)
{
    return Error(QCoreApplication::translate("soap", "Valor incompatível com o tipo XML %1.").arg(type.toString()));
}

Error badText(const QString &text, QStringView type)
{
    return Error(QCoreApplication::translate("soap", "Valor \"%1\" inválido para o tipo %2.")
                     .arg(text, type.toString()));
}

bool isText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString;
}

// Bool is left out, so true sent as int is refused instead of becoming 1. Double and Float count
// as numbers, so callers that treat them differently must test isFloating first.
bool isNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

QString floatingText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// The accepted sources all become a qint64, and one range test at the end covers them. A value of
// another metatype leaves ok false and is refused.
QString integerText(const QVariant &v, QStringView type)
{
    bool ok = false;
    qint64 n = 0;
    if (isText(v)) {
        n = v.toString().trimmed().toLongLong(&ok);
    } else if (isFloating(v)) {
        const double d = v.toDouble();
        // Only finite whole numbers pass: 3.0 gives "3" and 3.5 is refused. The bound 9.2e18 lies
        // just under the qint64 limit of about 9.223e18.
        ok = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
        n = qint64(d);
    } else if (isNumber(v) && v.metaType().id() != QMetaType::ULongLong) {
        n = v.toLongLong(&ok);
    } else if (v.metaType().id() == QMetaType::ULongLong) {
        // Compared while still unsigned, since a larger number would turn negative in the cast
        // below.
        ok = v.toULongLong() <= quint64(std::numeric_limits<qint64>::max());
        n = qint64(v.toULongLong());
    }
    const IntRange r = rangeOf(type);
    if (!ok || n < r.min || n > r.max)
        throw misfit(type);
    return QString::number(n);
}

QString plainText(const QVariant &v, QStringView type)
{
    // Simple dates and byte arrays are refused for the text types.
    if (isText(v) || isNumber(v) || v.metaType().id() == QMetaType::Bool)
        return v.toString();
    throw misfit(type);
}

QString booleanText(const QVariant &v, QStringView type)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The texts "1" and "0" are accepted but written as "true" and "false". A number such as int 1
    // is refused.
    if (isText(v)) {
        const QString t = v.toString().trimmed();
        if (t == u"true" || t == u"1")
            return QStringLiteral("true");
        if (t == u"false" || t == u"0")
            return QStringLiteral("false");
    }
    throw misfit(type);
}

QString unsignedText(const QVariant &v, QStringView type)
{
    bool ok = false;
    quint64 n = 0;
    if (isText(v)) {
        const QString t = v.toString().trimmed();
        n = t.toULongLong(&ok);
        // The sign is tested apart from the conversion so that no negative text passes, not even
        // "-0".
        ok = ok && !t.startsWith(u'-');
    } else if (v.metaType().id() == QMetaType::ULongLong) {
        n = v.toULongLong(&ok);
    } else if (isFloating(v)) {
        const double d = v.toDouble();
        ok = std::isfinite(d) && d >= 0 && d == std::trunc(d) && d < 1.8e19;
        n = quint64(d);
    } else if (isNumber(v)) {
        const qint64 s = v.toLongLong(&ok);
        ok = ok && s >= 0;
        n = quint64(s);
    }
    if (!ok)
        throw misfit(type);
    return QString::number(n);
}

QString decimalText(const QVariant &v, QStringView type)
{
    if (isText(v))
        return XsDecimal::fromText(v.toString()).text();
    // Must come before the isNumber test, which also accepts doubles: fromDouble keeps the text
    // free of an exponent, which xsd:decimal does not allow.
    if (isFloating(v))
        return XsDecimal::fromDouble(v.toDouble()).text();
    if (isNumber(v))
        return v.toString();
    throw misfit(type);
}

QString floatingValueText(const QVariant &v, QStringView type)
{
    if (isNumber(v))
        return floatingText(v.toDouble());
    // The text is read to a double and written again, so "1.50" is sent as "1.5" and bad text
    // throws. The inner toText gets a double and ends in the branch above.
    if (isText(v))
        return toText(fromText(v.toString(), type), type);
    throw misfit(type);
}

QString dateTimeText(const QVariant &v, QStringView type)
{
    if (v.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        // A local-time QDateTime is written without an offset, while UTC, fixed-offset and
        // named-zone values carry theirs.
        return XsDateTime(dt, dt.timeSpec() != Qt::LocalTime).text();
    }
    if (isText(v))
        return XsDateTime::fromText(v.toString()).text();
    throw misfit(type);
}

QString dateText(const QVariant &v, QStringView type)
{
    if (v.metaType().id() == QMetaType::QDate && v.toDate().isValid())
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (isText(v))
        return fromText(v.toString(), type).simple().toDate().toString(QStringLiteral("yyyy-MM-dd"));
    throw misfit(type);
}

QString base64Text(const QVariant &v, QStringView type)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toBase64());
    // Decoding and encoding again refuses damaged base64 instead of passing it on.
    if (isText(v))
        return QString::fromLatin1(fromText(v.toString(), type).simple().toByteArray().toBase64());
    throw misfit(type);
}

// The text of a plain value (not a decimal or dateTime object) in one lexical space.
QString simpleText(const QVariant &v, Lexical lexical, QStringView type)
{
    switch (lexical) {
    case Lexical::Text:
        return plainText(v, type);
    case Lexical::Boolean:
        return booleanText(v, type);
    case Lexical::Integer:
        return integerText(v, type);
    case Lexical::Unsigned:
        return unsignedText(v, type);
    case Lexical::Decimal:
        return decimalText(v, type);
    case Lexical::Floating:
        return floatingValueText(v, type);
    case Lexical::DateTime:
        return dateTimeText(v, type);
    case Lexical::Date:
        return dateText(v, type);
    case Lexical::Base64:
        return base64Text(v, type);
    // toText replaces anyType with a concrete type before it calls this, so Any has no form of its
    // own.
    case Lexical::Any:
        break;
    }
    throw misfit(type);
}

// The reading helpers work on t, the trimmed text, and quote the original text in the error.
Value booleanValue(const QString &t, const QString &text, QStringView type)
{
    if (t == u"true" || t == u"1")
        return Value(true);
    if (t == u"false" || t == u"0")
        return Value(false);
    throw badText(text, type);
}

Value integerValue(const QString &t, const QString &text, QStringView type)
{
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    const IntRange r = rangeOf(type);
    if (!ok || n < r.min || n > r.max)
        throw badText(text, type);
    // The metatype follows from the type name, not from the size of the number: "5" gives an int
    // for short and a qint64 for long. unsignedInt needs a qint64 because 4294967295 does not fit
    // an int.
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()
        && type != u"long" && type != u"integer" && type != u"unsignedInt")
        return Value(int(n));
    return Value(n);
}

Value unsignedValue(const QString &t, const QString &text, QStringView type)
{
    bool ok = false;
    const quint64 n = t.toULongLong(&ok);
    if (!ok || t.startsWith(u'-'))
        throw badText(text, type);
    return Value(QVariant(n));
}

Value floatingValue(const QString &t, const QString &text, QStringView type)
{
    // These three spellings, in this exact case, are the ones floatingText writes.
    if (t == u"INF")
        return Value(std::numeric_limits<double>::infinity());
    if (t == u"-INF")
        return Value(-std::numeric_limits<double>::infinity());
    if (t == u"NaN")
        return Value(std::numeric_limits<double>::quiet_NaN());
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw badText(text, type);
    return Value(d);
}

Value dateValue(const QString &t, const QString &text, QStringView type)
{
    // Only the first ten characters are read, so a zone after the date is dropped:
    // "2024-05-01-03:00" gives 1 May 2024.
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw badText(text, type);
    return Value(QVariant(d));
}

Value base64Value(const QString &t, const QString &text, QStringView type)
{
    // Without the abort flag Qt skips invalid characters and returns the bytes decoded from the
    // rest.
    auto decoded = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw badText(text, type);
    return Value(QVariant(*decoded));
}

} // namespace

// Lets lexicalOf decide, so the list of supported types exists only once.
bool isKnown(QStringView type)
{
    try {
        lexicalOf(type);
        return true;
    } catch (const Error &) {
        return false;
    }
}

QString toText(const Value &value, QStringView type)
{
    const Lexical lexical = lexicalOf(type);
    // typeFor does not return anyType, so this recursion goes one step deep.
    if (lexical == Lexical::Any)
        return toText(value, typeFor(value));
    // A decimal object fits decimal and the text types. Other targets, such as int or double, are
    // refused even when the number would fit.
    if (const XsDecimal *d = value.decimal()) {
        if (lexical == Lexical::Decimal)
            return d->text();
        if (lexical == Lexical::Text)
            return d->text();
        throw misfit(type);
    }
    if (const XsDateTime *dt = value.dateTime()) {
        if (lexical == Lexical::DateTime || lexical == Lexical::Text)
            return dt->text();
        throw misfit(type);
    }
    if (value.kind() != Value::Kind::Simple)
        throw misfit(type);
    return simpleText(value.simple(), lexical, type);
}

Value fromText(const QString &text, QStringView type)
{
    const QString t = text.trimmed();
    switch (lexicalOf(type)) {
    case Lexical::Text:
    case Lexical::Any:
        // Text keeps its surrounding spaces, while the other groups are read from the trimmed
        // copy. Content typed as anyType is read as plain text.
        return Value(text);
    case Lexical::Boolean:
        return booleanValue(t, text, type);
    case Lexical::Integer:
        return integerValue(t, text, type);
    case Lexical::Unsigned:
        return unsignedValue(t, text, type);
    case Lexical::Decimal:
        return Value(XsDecimal::fromText(t));
    case Lexical::Floating:
        return floatingValue(t, text, type);
    case Lexical::DateTime:
        return Value(XsDateTime::fromText(t));
    case Lexical::Date:
        return dateValue(t, text, type);
    case Lexical::Base64:
        return base64Value(t, text, type);
    }
    throw badText(text, type);
}

QString typeFor(const Value &value)
{
    if (value.decimal())
        return QStringLiteral("decimal");
    if (value.dateTime())
        return QStringLiteral("dateTime");
    switch (value.simple().metaType().id()) {
    case QMetaType::Bool:
        return QStringLiteral("boolean");
    // The narrower signed types are announced as int, whose range covers them.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QStringLiteral("int");
    case QMetaType::UInt:
        return QStringLiteral("unsignedInt");
    case QMetaType::UChar:
        return QStringLiteral("unsignedByte");
    case QMetaType::UShort:
        return QStringLiteral("unsignedShort");
    case QMetaType::LongLong:
        return QStringLiteral("long");
    case QMetaType::ULongLong:
        return QStringLiteral("unsignedLong");
    case QMetaType::Double:
        return QStringLiteral("double");
    case QMetaType::Float:
        return QStringLiteral("float");
    case QMetaType::QByteArray:
        return QStringLiteral("base64Binary");
    case QMetaType::QDateTime:
        return QStringLiteral("dateTime");
    case QMetaType::QDate:
        return QStringLiteral("date");
    // QString lands here. Other unlisted metatypes do too, and plainText then refuses them.
    default:
        return QStringLiteral("string");
    }
}

} // namespace soap::xsd
