#pragma once

#include "platform/soap/InvokableInterface.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/Value.h"

#include <QByteArray>

namespace soap {

struct Response
{
    Value result;          // absent when the operation returns nothing or the optional result is missing
    Arguments outParams;   // output parts found in the response, in declaration order

    const Value *out(QStringView name) const;
};

// Reads a response envelope back into registered types. Elements are matched by local name;
// members the registered class does not declare are skipped, so a service that grew new
// members can still be read. SOAP-encoding references (href="#id") are followed.
class EnvelopeReader
{
public:
    explicit EnvelopeReader(const TypeRegistry &types = remotableTypes());

    // Throws soap::Fault when the service answered with a fault, soap::Error when the
    // document is not the operation's response or a value does not fit its type.
    Response response(const InterfaceInfo &iface, const OperationInfo &op, const QByteArray &envelope) const;

private:
    const TypeRegistry &m_types;
};

} // namespace soap
