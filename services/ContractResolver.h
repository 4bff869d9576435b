#pragma once

#include "services/ContractModel.h"

namespace services {

// Ties the units together: every type a part, result, member or array item names is found in
// the catalogs (or is an XML Schema type), copied operations are filled in from their source,
// and names that would clash in a registry are reported. Works on the units in load order.
// What cannot be resolved is reported in problems and left unresolved.
void resolveContracts(QList<UnitDecl> &units, QStringList *problems);

} // namespace services
