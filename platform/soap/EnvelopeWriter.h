#pragma once

#include "platform/soap/InvokableInterface.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/Value.h"

#include <QByteArray>

namespace soap {

// Writes the request envelope of an operation from its registered metadata: document/literal
// (the operation's wrapper element holding one element per input part) or, for interfaces of
// the runtime's default style, RPC/encoded (parts typed with xsi:type).
class EnvelopeWriter
{
public:
    explicit EnvelopeWriter(const TypeRegistry &types = remotableTypes());

    // Arguments are matched to the input parts by name; a part without one is left out when
    // optional, sent as nil when nillable and refused otherwise. Throws soap::Error for an
    // argument the operation does not take, a value that does not fit its part, or an
    // encoding the writer cannot produce. The document is encoded as the interface says.
    QByteArray request(const InterfaceInfo &iface, const OperationInfo &op, const Arguments &args) const;

private:
    const TypeRegistry &m_types;
};

// HTTP headers of a request: the content type with the interface's charset, and the quoted
// SOAP action (an empty quoted string when the interface has none).
QByteArray httpContentType(const InterfaceInfo &iface);
QByteArray soapActionHeader(const InterfaceInfo &iface, QStringView operationName);

} // namespace soap
