#pragma once

#include "platform/Error.h"

#include <QString>

namespace check {

// The error of a text that should have been a decimal integer:
// "'X' não é um valor inteiro válido".
platform::Error invalidInteger(const QString &text);

// A decimal digit's value; throws invalidInteger for any other character.
int digitValue(QChar character);

} // namespace check
