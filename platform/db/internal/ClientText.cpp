/*
 * Translates between a connection's text and the module's values, in two independent parts.
 * ClientText::of reads the client encoding and picks one of three routes that encode and decode
 * then follow: UTF-8, built-in Latin-1 or a named converter. DateStyle::of reads the session's
 * date settings, and parseDateTime uses them to choose between a quick ISO scan and the patterns
 * of parseOtherStyles. A timestamptz that carries a zone goes through inZone, which converts it to
 * the system's zone.
 */
#include "platform/db/internal/ClientText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

#include "platform/db/internal/PgTypeOid.h"

namespace db::internal {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("db", text); }

// PostgreSQL's names of client encodings and the names converters know them by.
struct EncodingName { const char *pg; const char *codec; };
constexpr EncodingName kEncodings[] = {
    {"LATIN1", "ISO-8859-1"}, {"LATIN2", "ISO-8859-2"}, {"LATIN9", "ISO-8859-15"},
    {"WIN1250", "windows-1250"}, {"WIN1252", "windows-1252"}, {"ISO_8859_5", "ISO-8859-5"},
    {"KOI8R", "KOI8-R"}, {"EUC_JP", "EUC-JP"}, {"SJIS", "Shift_JIS"}, {"GBK", "GBK"}, {"BIG5", "Big5"},
};

} // namespace

ClientText ClientText::of(PGconn *conn)
{
    ClientText t;
    const char *name = pg_encoding_to_char(PQclientEncoding(conn));
    t.m_name = name ? QByteArray(name) : QByteArray("UTF8");
    // SQL_ASCII stores the bytes as they come: the module's own text goes and comes as UTF-8.
    if (t.m_name == "UTF8" || t.m_name == "SQL_ASCII")
        return t;
    t.m_utf8 = false;
    if (t.m_name == "LATIN1") {
        t.m_builtin = QStringConverter::Latin1;
        return t;
    }
    t.m_hasBuiltin = false;
    // A name that is not in the table is tried with the converter as it stands; the validity check
    // below refuses it if unknown.
    for (const EncodingName &e : kEncodings) {
        if (t.m_name == e.pg) {
            // From here m_name holds the converter's name, from which encode builds its encoder;
            // the error below quotes the server's name instead.
            t.m_name = e.codec;
            break;
        }
    }
    t.m_decoder = std::make_shared<QStringDecoder>(t.m_name.constData());
    if (!t.m_decoder->isValid())
        throw DbError(tr("A codificação de caracteres da conexão (%1) não é suportada pelo módulo.")
                          .arg(QString::fromLatin1(name)));
    return t;
}

QByteArray ClientText::encode(const QString &text) const
{
    if (m_utf8)
        return text.toUtf8();
    auto refuse = [&] {
        return DbError(tr("O texto \"%1\" tem caracteres que a codificação da conexão (%2) não representa.")
                           .arg(text, QString::fromLatin1(m_name)));
    };
    if (m_hasBuiltin && m_builtin == QStringConverter::Latin1) {
        // toLatin1 would replace such characters silently. The euro sign, U+20AC, is above 0xFF
        // and is refused.
        for (QChar c : text) {
            if (c.unicode() > 0xFF)
                throw refuse();
        }
        return text.toLatin1();
    }
    // A new encoder for each call starts with no state or error left by an earlier text.
    QStringEncoder encoder(m_name.constData());
    QByteArray out = encoder.encode(text);
    if (encoder.hasError())
        throw refuse();
    return out;
}

QString ClientText::decode(const char *bytes, qsizetype size) const
{
    if (m_utf8)
        return QString::fromUtf8(bytes, size);
    if (m_hasBuiltin && m_builtin == QStringConverter::Latin1)
        return QString::fromLatin1(bytes, size);
    // The decoder is kept between values; without the reset, an incomplete sequence at the end of
    // one value would carry over into the next.
    m_decoder->resetState();
    return m_decoder->decode(QByteArrayView(bytes, size));
}

DateStyle DateStyle::of(PGconn *conn)
{
    DateStyle st;
    const QByteArray ds = QByteArray(PQparameterStatus(conn, "DateStyle")).toUpper();
    if (ds.startsWith("SQL"))
        st.output = Output::Sql;
    else if (ds.startsWith("POSTGRES"))
        st.output = Output::Postgres;
    else if (ds.startsWith("GERMAN"))
        st.output = Output::German;
    st.dayFirst = !ds.contains("MDY");
    if (const char *zone = PQparameterStatus(conn, "TimeZone"))
        st.sessionZone = QTimeZone(QByteArray(zone));
    return st;
}

namespace {

// Expects len ASCII digits at pos and checks nothing itself: digits("2024-03-15", 5, 2) gives 3.
int digits(const char *s, int pos, int len)
{
    int v = 0;
    for (int i = 0; i < len; ++i)
        v = v * 10 + (s[pos + i] - '0');
    return v;
}

// The zone's own rules, read once: a plain local QDateTime asks the C library, which looks at the
// zone file on disk for every value of a result set.
const QTimeZone &localZone()
{
    static const QTimeZone local = QTimeZone::systemTimeZone();
    return local;
}

// The captures from first on must be hours, minutes, seconds and fraction, in that order. The
// fraction is cut or padded to milliseconds: "5" gives 500, "123456" gives 123.
QTime timeFrom(const QRegularExpressionMatch &m, int first)
{
    int ms = 0;
    const QString fraction = m.captured(first + 3);
    if (!fraction.isEmpty())
        ms = fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt();
    return QTime(m.captured(first).toInt(), m.captured(first + 1).toInt(), m.captured(first + 2).toInt(), ms);
}

// "+05", "-03:30", "+05:30:15": seconds ahead of UTC.
std::optional<int> offsetOf(const QString &zone)
{
    // Minutes or seconds that are left out are empty captures and count as 0: "-03:30" gives
    // -(10800 + 1800) = -12600.
    static const QRegularExpression numeric(QStringLiteral("^([+-])(\\d{1,2})(?::?(\\d{2}))?(?::?(\\d{2}))?$"));
    const QRegularExpressionMatch m = numeric.match(zone);
    if (!m.hasMatch())
        return std::nullopt;
    const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60 + m.captured(4).toInt();
    return m.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

QDateTime inZone(const QDate &d, const QTime &t, const QString &zone, const DateStyle &style)
{
    // A numeric offset fixes the instant by itself, so the session's zone is not consulted.
    if (const auto offset = offsetOf(zone))
        return QDateTime(d, t, QTimeZone(*offset)).toTimeZone(localZone());
    // A zone shown by its abbreviation: the session's zone says what it stands for.
    const QTimeZone session = style.sessionZone.isValid() ? style.sessionZone : localZone();
    return QDateTime(d, t, session).toTimeZone(localZone());
}

int monthOf(const QString &name)
{
    static const char *const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i) {
        if (name.startsWith(QLatin1String(names[i]), Qt::CaseInsensitive))
            return i + 1;
    }
    // parseOtherStyles relies on this 0 to tell that a word is not a month.
    return 0;
}

// The forms other than ISO: day and month in the style's order, the time, maybe a zone.
QVariant parseOtherStyles(const QString &s, Oid oid, const DateStyle &style)
{
    // The code below depends on the capture numbers. Here 1 to 3 are the date and 4 to 7 the time
    // with its fraction; in the second pattern 3 to 6 are the time and 7 the year. Both keep the
    // zone at 8.
    static const QRegularExpression numericDate(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4,})(?: (\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))?)?(?: (\\S+))?( BC)?$"));
    static const QRegularExpression postgres(
        QStringLiteral("^\\w{3} (\\w+) (\\w+) (\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))? (\\d{4,})(?: (\\S+))?( BC)?$"));
    QDate d;
    QTime t(0, 0);
    QString zone;
    QRegularExpressionMatch m = numericDate.match(s);
    if (m.hasMatch()) {
        const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
        // With the day first, "17/12/1997" gives a = 17, b = 12 and so QDate(1997, 12, 17).
        d = style.dayFirst ? QDate(m.captured(3).toInt(), b, a) : QDate(m.captured(3).toInt(), a, b);
        if (!m.captured(4).isEmpty())
            t = timeFrom(m, 4);
        zone = m.captured(8);
    } else if ((m = postgres.match(s)).hasMatch()) {
        // "Wed Dec 17" and "Wed 17 Dec" are both accepted: the place of the month's name decides,
        // not style.dayFirst.
        const bool monthFirst = monthOf(m.captured(1)) > 0;
        const int month = monthOf(monthFirst ? m.captured(1) : m.captured(2));
        const int day = (monthFirst ? m.captured(2) : m.captured(1)).toInt();
        d = QDate(m.captured(7).toInt(), month, day);
        t = timeFrom(m, 3);
        zone = m.captured(8);
    } else {
        return {};
    }
    if (oid == pgtype::Timestamptz && !zone.isEmpty())
        return inZone(d, t, zone, style);
    return QDateTime(d, t, localZone());
}

} // namespace

QVariant parseDateTime(const char *s, Oid oid, const DateStyle &style)
{
    if (oid == pgtype::Time || oid == pgtype::Timetz) { // a time of day, the same in every style
        const QTime t(digits(s, 0, 2), digits(s, 3, 2), digits(s, 6, 2));
        // Each time of day gets this same date, so two such values compare by their time alone.
        return QDateTime(QDate(1899, 12, 30), t);
    }
    // Only "infinity" and "-infinity" start this way, so the first letters settle it.
    if (s[0] == 'i' || (s[0] == '-' && s[1] == 'i')) {
        // The latest and the earliest date-times the module's values reach.
        return s[0] == 'i' ? QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), localZone())
                           : QDateTime(QDate(100, 1, 1), QTime(0, 0), localZone());
    }
    if (style.output != DateStyle::Output::Iso)
        return parseOtherStyles(QString::fromLatin1(s), oid, style);

    // ISO: "YYYY-MM-DD[ HH:MM:SS[.ffffff]][+TZ]", the form read quickest.
    int y = 0, p = 0;
    // A year may have more than four digits, so its length is counted, not assumed; p stops at the
    // first "-".
    while (s[p] >= '0' && s[p] <= '9')
        y = y * 10 + (s[p++] - '0');
    const QDate d(y, digits(s, p + 1, 2), digits(s, p + 4, 2));
    // Skips "-MM-DD": for "2024-03-15" p goes from 4 to 10, the space before a time or the end of
    // the text.
    p += 6;
    QTime t(0, 0);
    if (s[p] == ' ' && s[p + 1] >= '0' && s[p + 1] <= '9') {
        ++p;
        int ms = 0;
        int q = p + 8;
        if (s[q] == '.') {
            // The weight falls 100, 10, 1, 0, so digits past the third add nothing: ".123456"
            // gives 123 ms.
            int scale = 100;
            for (++q; s[q] >= '0' && s[q] <= '9'; ++q, scale /= 10)
                ms += (s[q] - '0') * scale;
        }
        t = QTime(digits(s, p, 2), digits(s, p + 3, 2), digits(s, p + 6, 2), ms);
        if (oid == pgtype::Timestamptz && (s[q] == '+' || s[q] == '-')) {
            const QByteArray zone(s + q);
            const int end = zone.indexOf(' ');
            return inZone(d, t, QString::fromLatin1(end < 0 ? zone : zone.left(end)), style);
        }
    }
    return QDateTime(d, t, localZone());
}

} // namespace db::internal
