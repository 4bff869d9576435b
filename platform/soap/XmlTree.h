#pragma once

#include "platform/soap/RemotableType.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace soap {

// A received document held as a small element tree, so that the reader can look ahead,
// follow SOAP-encoding references and hand out opaque content again as XML text.
struct XmlNode
{
    struct Attribute
    {
        QString ns;
        QString name;
        QString value;
    };
    struct Declaration
    {
        QString prefix;
        QString uri;
    };

    QString ns;
    QString name;
    QList<Attribute> attributes;
    QList<Declaration> declarations; // namespace declarations made on this element
    QString text;                    // character data directly inside the element
    std::vector<std::unique_ptr<XmlNode>> children;
    std::optional<TypeRef> xsiType;        // xsi:type, its prefix resolved
    std::optional<TypeRef> encodedItemType; // SOAP-ENC:arrayType without its "[n]"

    const QString *attribute(QStringView ns, QStringView name) const;
    const XmlNode *child(QStringView localName) const;
};

// Reads a whole document. Throws soap::Error for malformed XML, a document type declaration
// (SOAP messages carry none) or nesting deeper than any contract needs.
std::unique_ptr<XmlNode> parseXml(const QByteArray &data);

// The node's children written back as XML text.
QString innerXml(const XmlNode &node);

} // namespace soap
