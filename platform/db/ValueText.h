#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include "platform/db/DataType.h"

namespace db {

// The module's text form of a value: empty for NULL, numbers in the user's number format
// (numberLocale: decimal separator, no grouping, no exponent, up to 15 significant digits),
// dates "dd/mm/yyyy" (time added when there is one), text as it is.
QString valueText(const QVariant &value);
QString numberText(double value);

// Reads a number typed or stored as text in the user's format; a point is the decimal point
// too, and digit grouping is refused.
bool parseNumber(const QString &text, double *out);

// A number a person typed into a number box. As parseNumber, and besides: where the decimal
// separator is the comma, a point followed by exactly three digits ("1.250") is refused, since
// it may mean 1250 as well as 1,25; in English a comma so placed is refused the same way.
// problem says why and how to write the number when the text is a number written with a
// separator that may change its meaning; it is empty when the text is no number at all.
struct TypedNumber
{
    bool ok = false;
    double value = 0;
    QString problem;
};
TypedNumber readTypedNumber(const QString &text);

// The number format of the user's language; the workstation's until the module's language is
// chosen. A default-constructed locale puts the workstation's back.
QLocale numberLocale();
void setNumberLocale(const QLocale &locale);

} // namespace db
