#include "platform/db/ValueText.h"

#include <optional>

#include "platform/DateTime.h"

namespace db {

namespace {

std::optional<QLocale> &chosenLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QLocale numberLocale()
{
    QLocale locale = chosenLocale().value_or(QLocale());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

void setNumberLocale(const QLocale &locale)
{
    if (locale == QLocale())
        chosenLocale().reset();
    else
        chosenLocale() = locale;
}

QString numberText(double value)
{
    // Rounded to the 15 digits a double holds reliably, so sums show no binary noise; written
    // out in full, as no one reads "1e+20" on a counting screen.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    return numberLocale().toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString valueText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate:
        return platform::dateText(value.toDate());
    case QMetaType::QDateTime:
        return platform::dateTimeText(value.toDateTime());
    default:
        return value.toString();
    }
}

bool parseNumber(const QString &text, double *out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Digit grouping is never read: a point typed on a keypad is the decimal point ("12.5" is
    // 12,5, never 125), and "12,5" in English is refused rather than read as 125.
    QLocale user = numberLocale();
    user.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    const QString decimal = user.decimalPoint();
    if (decimal != QLatin1String(".") && t.contains(u'.')) {
        if (t.contains(decimal))
            return false;
        t.replace(u'.', decimal);
    }
    bool ok = false;
    const double v = user.toDouble(t, &ok);
    if (ok && out)
        *out = v;
    return ok;
}

} // namespace db
