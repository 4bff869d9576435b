#pragma once

#include <QString>

namespace check {

// A situation label produced by the statements ("Aguardando", "Fechada", ...) in the user's
// language; any other text as it is.
QString rotuloTraduzido(const QString &label);

} // namespace check
