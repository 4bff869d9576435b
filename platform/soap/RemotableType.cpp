/*
 * Tells XML Schema's types from the contract's by namespace alone, and finds a member's position
 * by name, -1 when there is none; Remotable uses that position for its values too.
 */
#include "platform/soap/RemotableType.h"

#include "platform/soap/XmlNamespaces.h"

namespace soap {

TypeRef TypeRef::xsd(const QString &name)
{
    return {name, QString::fromLatin1(xmlns::kXsd)};
}

bool TypeRef::isXsd() const
{
    return ns == QLatin1String(xmlns::kXsd);
}

const PropertyInfo *RemotableType::property(QStringView name) const
{
    const int i = propertyIndex(name);
    return i < 0 ? nullptr : &properties[i];
}

int RemotableType::propertyIndex(QStringView name) const
{
    for (int i = 0; i < properties.size(); ++i)
        if (properties[i].name == name)
            return i;
    return -1;
}

} // namespace soap
