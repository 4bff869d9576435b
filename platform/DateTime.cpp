/*
 * Converts between QDateTime and a count of days with the time as its fraction, and between dates
 * and text. The plain text functions keep to one day-first form, while the display ones follow the
 * default locale, which LanguageDispatcher sets.
 */
#include "platform/DateTime.h"

#include <QLocale>

#include <cmath>

namespace platform {
namespace {
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
} // namespace

TDateTime toTDateTime(const QDateTime &dt)
{
    const qint64 days = kEpoch.daysTo(dt.date());
    const qint64 ms = dt.time().msecsSinceStartOfDay();
    // Before the epoch the fraction still counts forwards from midnight: -1.25 is 29/12/1899 06:00.
    const double frac = double(ms) / kMsPerDay;
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime fromTDateTime(TDateTime value)
{
    // trunc cuts towards zero: -1.25 splits into day -1 and fraction 0.25, which is 06:00.
    const double whole = std::trunc(value);
    const double frac = std::fabs(value - whole);
    qint64 ms = qRound64(frac * kMsPerDay);
    qint64 days = qint64(whole);
    if (ms >= kMsPerDay) { // rounding up to the next midnight
        ms -= kMsPerDay;
        days += value >= 0 ? 1 : -1;
    }
    return QDateTime(kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QString dateText(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString displayDateFormat()
{
    return QLocale().language() == QLocale::English ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd/MM/yyyy");
}

QString displayDateText(const QDate &d)
{
    return d.toString(displayDateFormat());
}

QString dateTimeText(const QDateTime &dt)
{
    // Midnight is written as the date alone; parseDateTimeText reads that form back as midnight.
    if (dt.time() == QTime(0, 0))
        return dateText(dt.date());
    return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Tries date with seconds, then with minutes, then the date alone. Text that fits none gives an
// invalid QDateTime, which the caller has to check.
QDateTime parseDateTimeText(const QString &text)
{
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

} // namespace platform
