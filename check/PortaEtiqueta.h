#pragma once

#include <QString>

namespace check {

// Why label jobs could not print to a port text, in the user's words; empty when the port
// resolves. Asked before any job starts, so a wrong port is named once, not by every label.
QString problemaPorta(const QString &porta);

} // namespace check
