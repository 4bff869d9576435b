#pragma once

#include "services/ContractModel.h"

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace services {

// The registry entry of an operation, its metadata following the interface's conventions.
soap::OperationInfo operationInfo(const InterfaceDecl &iface, const OperationDecl &op);

// Registers resolved units in order: for each unit its interfaces (namespace and encoding,
// SOAP action pattern, style, then the operations in declaration order), then its types with
// their members and array item names.
void registerContracts(const QList<UnitDecl> &units, soap::InvokableRegistry &interfaces,
                       soap::TypeRegistry &types);

} // namespace services
