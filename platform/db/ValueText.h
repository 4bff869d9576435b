#pragma once

#include <QString>
#include <QVariant>

#include "platform/db/DataType.h"

namespace db {

// The module's text form of a value: empty for NULL, numbers with the workstation's decimal
// separator (shortest form, up to 15 significant digits), dates "dd/mm/yyyy" (time added when
// there is one), text as it is.
QString valueText(const QVariant &value);
QString numberText(double value);

// Reads a number typed or stored as text; accepts the workstation's separator or a point.
bool parseNumber(const QString &text, double *out);

} // namespace db
