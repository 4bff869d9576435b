/*
 * Converts xsd:decimal and xsd:dateTime between text and value objects and refuses bad input with
 * soap::Error. A decimal stays text, while a dateTime becomes a QDateTime plus a flag that says
 * whether the text named a zone. Reading checks the shape with a regular expression first and the
 * ranges afterwards, and writing uses the flag to decide whether an offset is added.
 */
#include "platform/soap/XsValues.h"

#include "platform/soap/SoapError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace soap {

namespace {

Error badText(QStringView text, const char *type)
{
    return Error(QCoreApplication::translate("soap", "Valor \"%1\" inválido para o tipo %2.")
                     .arg(text.toString(), QString::fromLatin1(type)));
}

} // namespace

// A leading plus is dropped but the digits stay, so "+1.50" becomes "1.50". Equality compares this
// text, which makes 1.5 and 1.50 different.
XsDecimal XsDecimal::fromText(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([+-]?(\d+(\.\d*)?|\.\d+))\s*$)"));
    const auto match = pattern.match(text.toString());
    if (!match.hasMatch())
        throw badText(text, "decimal");
    XsDecimal d;
    d.m_text = match.captured(1);
    if (d.m_text.startsWith(u'+'))
        d.m_text.remove(0, 1);
    return d;
}

XsDecimal XsDecimal::fromDouble(double value)
{
    // xsd:decimal has no form for infinity or NaN.
    if (!qIsFinite(value))
        throw badText(QString::number(value), "decimal");
    XsDecimal d;
    d.m_text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return d;
}

double XsDecimal::toDouble() const
{
    return m_text.toDouble();
}

XsDateTime::XsDateTime(QDateTime value, bool hasZone)
    : m_value(std::move(value)), m_hasZone(hasZone)
{
}

XsDateTime XsDateTime::fromText(QStringView text)
{
    // Services send up to seven fractional digits; milliseconds are all QDateTime keeps.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(-?\d{4,})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(?:\.(\d+))?(Z|[+-]\d\d:\d\d)?\s*$)"));
    const auto m = pattern.match(text.toString());
    if (!m.hasMatch())
        throw badText(text, "dateTime");
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The fraction is cut or padded to three digits, not rounded: ".5" gives 500 and ".1234567"
    // gives 123.
    int msec = 0;
    if (m.hasCaptured(7))
        msec = m.captured(7).left(3).leftJustified(3, u'0').toInt();
    int hour = m.captured(4).toInt();
    // xsd:dateTime allows 24:00:00 but QTime does not, so it is read as hour 0 and a day is added
    // at the end: 2024-01-31T24:00:00 becomes 2024-02-01T00:00:00.
    const bool endOfDay = hour == 24 && m.captured(5).toInt() == 0 && m.captured(6).toInt() == 0 && msec == 0;
    if (endOfDay)
        hour = 0;
    const QTime time(hour, m.captured(5).toInt(), m.captured(6).toInt(), msec);
    if (!date.isValid() || !time.isValid())
        throw badText(text, "dateTime");

    XsDateTime result;
    const QString zone = m.captured(8);
    if (zone.isEmpty()) {
        // Without a zone the value is held as local time, and m_hasZone stays false so that text()
        // adds no offset.
        result.m_value = QDateTime(date, time);
    } else if (zone == u"Z") {
        result.m_value = QDateTime(date, time, QTimeZone::utc());
        result.m_hasZone = true;
    } else {
        const int sign = zone.startsWith(u'-') ? -1 : 1;
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.mid(4, 2).toInt();
        if (hours > 14 || minutes > 59)
            throw badText(text, "dateTime");
        result.m_value = QDateTime(date, time, QTimeZone(sign * (hours * 3600 + minutes * 60)));
        result.m_hasZone = true;
    }
    if (endOfDay)
        result.m_value = result.m_value.addDays(1);
    return result;
}

QString XsDateTime::text() const
{
    if (!m_value.isValid())
        throw Error(QCoreApplication::translate("soap", "Data e hora inválida."));
    QString out = m_value.toString(m_value.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                                          : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!m_hasZone)
        return out;
    const int offset = m_value.offsetFromUtc();
    // A zero offset is written as Z, so "+00:00" comes back as "Z".
    if (offset == 0)
        return out + u'Z';
    // The sign is taken off before dividing: -12600 seconds is 210 minutes, written as "-03:30".
    const int minutes = std::abs(offset) / 60;
    return out + (offset < 0 ? u'-' : u'+')
           + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace soap
