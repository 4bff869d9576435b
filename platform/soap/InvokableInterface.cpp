/*
 * Finds parts and operations by exact, case-sensitive name and fills in an interface's SOAP action
 * pattern.
 */
#include "platform/soap/InvokableInterface.h"

namespace soap {

const ParamInfo *OperationInfo::param(QStringView name) const
{
    for (const ParamInfo &p : params)
        if (p.name == name)
            return &p;
    return nullptr;
}

const OperationInfo *InterfaceInfo::operation(QStringView name) const
{
    for (const OperationInfo &op : operations)
        if (op.name == name)
            return &op;
    return nullptr;
}

QString InterfaceInfo::soapAction(QStringView operationName) const
{
    // Works on a copy because replace() edits in place: "urn:x#%operationName%" with Login gives
    // "urn:x#Login", and a pattern without the placeholder comes back unchanged.
    QString action = soapActionPattern;
    return action.replace(QLatin1String("%operationName%"), operationName.toString());
}

} // namespace soap
