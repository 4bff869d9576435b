#pragma once

#include "platform/Error.h"

#include <QString>

namespace check {

// The error of a text that should have been a decimal integer:
// "'X' não é um valor inteiro válido".
platform::Error inteiroInvalido(const QString &text);

// A decimal digit's value; throws inteiroInvalido for any other character.
int valorDigito(QChar character);

} // namespace check
