#pragma once

#include "services/ContractModel.h"

namespace services {

// Reads one contract file. Lines it cannot read are reported in problems as
// "<unit>:<line>: <what>" and left out. The format is described in README.md.
UnitDecl parseContract(const QString &unit, const QString &text, QStringList *problems);

} // namespace services
