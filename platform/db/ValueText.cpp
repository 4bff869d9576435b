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
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QLocale user = numberLocale();
    user.setNumberOptions(QLocale::DefaultNumberOptions);
    bool ok = false;
    double v = user.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (ok && out)
        *out = v;
    return ok;
}

} // namespace db
