/*
 * Converts values to the user's text form and reads typed numbers back. Both directions take the
 * number format from numberLocale, which uses the locale stored by setNumberLocale or, with none
 * stored, the default one. parseNumber reads a text or fails; readTypedNumber first cuts the text
 * at points and commas and judges whether a separator could change the number's meaning, and hands
 * text that is not just digits and separators to parseNumber.
 */
#include "platform/db/ValueText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/DateTime.h"

namespace db {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("db", text); }

// Created on first use; an empty value means that no locale has been chosen.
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

// For example, 0.1 + 0.2 is held as 0.30000000000000004; its 15-digit text reads back as 0.3, and
// that is what gets written.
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
    // With a decimal comma "12.5" becomes "12,5", while "1.250,5" holds both marks and is refused.
    if (decimal != QLatin1String(".") && t.contains(u'.')) {
        if (t.contains(decimal))
            return false;
        t.replace(u'.', decimal);
    }
    bool ok = false;
    const double v = user.toDouble(t, &ok);
    // The target is written only on success, and may be null when only validity matters.
    if (ok && out)
        *out = v;
    return ok;
}

namespace {

bool isDigits(const QString &text)
{
    // True for empty text too, which lets ".5" and "5." count as separated numbers.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits in groups of three after a first group of one to three: how thousands are grouped.
bool groupedLikeThousands(const QStringList &groups)
{
    if (groups.isEmpty() || groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    return std::all_of(groups.cbegin() + 1, groups.cend(), [](const QString &g) { return g.size() == 3; });
}

// The C locale reads "." as the decimal mark whatever the user's format is. An empty whole part
// becomes 0, so ".5" is read as 0.5.
double cNumber(const QString &sign, const QString &whole, const QString &fraction)
{
    return QLocale::c().toDouble(sign + (whole.isEmpty() ? QStringLiteral("0") : whole)
                                 + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction));
}

} // namespace

TypedNumber readTypedNumber(const QString &text)
{
    TypedNumber r;
    const QString t = text.trimmed();
    QString sign;
    QString body = t;
    if (body.startsWith(u'-') || body.startsWith(u'+')) {
        sign = body.left(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
        body = body.mid(1);
    }
    QStringList groups;
    QString separators;
    QString group;
    for (QChar c : std::as_const(body)) {
        if (c == u'.' || c == u',') {
            separators += c;
            groups << group;
            group.clear();
        } else {
            group += c;
        }
    }
    // The last group is added even when empty, so there is one more group than separators:
    // "1.234,5" gives 1, 234, 5 and the separators ".,".
    groups << group;
    const bool separated = !separators.isEmpty() && std::all_of(groups.cbegin(), groups.cend(), isDigits)
                           && !groups.join(QString()).isEmpty();
    // Text such as "12", "1e5" or "abc" goes to parseNumber whole, sign included; an infinite
    // result is refused.
    if (!separated) {
        double v = 0;
        r.ok = parseNumber(t, &v) && std::isfinite(v);
        r.value = r.ok ? v : 0;
        return r;
    }

    const QChar decimal = numberLocale().decimalPoint().at(0);
    const QString &whole = groups.first();
    const auto wholeNumber = [](const QStringList &g) { return g.join(QString()); };
    if (separators.size() == 1) {
        const QChar s = separators.at(0);
        const QString &fraction = groups.at(1);
        // The whole part needs a digit other than 0: "0.250" cannot be grouped thousands, so with
        // a decimal comma it is read as 0.25.
        const bool thousandsLike = fraction.size() == 3 && whole.contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (s != decimal && thousandsLike) {
            // "1.250" is 1250 to some and 1,25 to others: the user says which.
            r.problem = tr("%1: escreva %2 ou %3 (não se sabe se o separador marca milhares ou decimais).")
                            .arg(t, numberText(cNumber(sign, wholeNumber(groups), {})),
                                 numberText(cNumber(sign, whole, fraction)));
            return r;
        }
        // Where the point is the decimal mark, "12,5" is not read; the message proposes 12.5.
        if (s != decimal && s == u',') {
            r.problem = tr("%1: escreva %2 (o separador decimal é \"%3\").")
                            .arg(t, numberText(cNumber(sign, whole, fraction)), QString(decimal));
            return r;
        }
        // The decimal separator, or a keypad's point.
        r.value = cNumber(sign, whole, fraction);
        r.ok = std::isfinite(r.value);
        return r;
    }

    // Several separators: digit grouping, which is never read; said so when it is plainly that.
    const QChar last = separators.back();
    const QString earlier = separators.chopped(1);
    const bool oneGroupingMark = std::all_of(earlier.cbegin(), earlier.cend(), [&](QChar c) { return c == earlier.at(0); });
    // Different marks before the last one, as in "1.2,3.4", fit no grouping, so the text is
    // refused with no problem given.
    if (!oneGroupingMark)
        return r;
    if (last == earlier.at(0)) {
        if (groupedLikeThousands(groups))
            r.problem = tr("%1: escreva %2 (separador de milhar não é lido).")
                            .arg(t, numberText(cNumber(sign, wholeNumber(groups), {})));
        return r;
    }
    // The last mark differs from the earlier ones and is taken as the decimal one: "1.234.567,89"
    // has the integer groups 1, 234, 567 and the fraction 89.
    const QStringList integerGroups = groups.mid(0, groups.size() - 1);
    if (groupedLikeThousands(integerGroups))
        r.problem = tr("%1: escreva %2 (separador de milhar não é lido).")
                        .arg(t, numberText(cNumber(sign, wholeNumber(integerGroups), groups.back())));
    return r;
}

} // namespace db
