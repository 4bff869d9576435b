#include "platform/db/ValueText.h"

#include <QLocale>

#include "platform/DateTime.h"

namespace db {

QString numberText(double value)
{
    QString t = QString::number(value, 'g', 15);
    const QString dp = QLocale().decimalPoint();
    if (dp != QLatin1String("."))
        t.replace(QLatin1Char('.'), dp);
    return t;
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
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (ok && out)
        *out = v;
    return ok;
}

} // namespace db
