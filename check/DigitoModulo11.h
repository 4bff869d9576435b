#pragma once

#include <QList>
#include <QString>

// Modulo-11 check digit of a text of decimal digits, as text. Weights run 2, 3, ... up to
// pesoLimite from the rightmost digit and then start again at 2. With restoBruto the result is
// the remainder of the sum by 11 ("0" to "10"); otherwise 11 minus that remainder, or 0 when
// that is above 9. A non-digit throws the invalid-integer error.
QString DigitoModulo11(const QString &digitos, int pesoLimite, bool restoBruto);

namespace check {

// The same over values already converted, leftmost first.
QString modulo11(const QList<int> &valores, int pesoLimite, bool restoBruto);

} // namespace check
