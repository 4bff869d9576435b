#pragma once

#include "services/ContractModel.h"

#include <QStringList>

namespace services {

// Registers every service contract with the process-wide SOAP registries
// (soap::invokables(), soap::remotableTypes()), unit by unit in load order. Runs once per
// process however often it is called; nothing is ever unregistered. Never throws: a contract
// that cannot be read is logged and left out.
void registerAll();

// The contract units in load order, read from the files built into the library and resolved.
// Anything that could not be read or resolved is listed in problems.
QList<UnitDecl> loadContracts(QStringList *problems);

} // namespace services
