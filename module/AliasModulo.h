#pragma once

#include <QString>

// The alias of the module's one connection. Statements that name no alias run on it: the load
// step makes it the database layer's default before any screen or routine exists.
inline QString aliasModulo()
{
    return QStringLiteral("Data_Base");
}
