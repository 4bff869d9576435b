/*
 * Reads a message into a tree of nodes and writes parts of such a tree back as XML text. The
 * parser keeps two parallel stacks, one of open elements and one of the prefixes in force, so that
 * type names inside attribute values can be resolved as they are met. Parents own their children
 * and the caller owns the root; the lookups return pointers into the tree, valid while it lives.
 */
#include "platform/soap/XmlTree.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlNamespaces.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

// Far beyond the deepest contract; keeps a hostile document from exhausting the stack.
constexpr std::size_t kMaxDepth = 200;

using Scope = QHash<QString, QString>;

// The stream reader resolves prefixes of element and attribute names but not those inside values.
// With xsd bound to XML Schema, "xsd:int" gives int in that namespace; a name without a colon
// takes the default namespace, and an unbound prefix gives an empty one.
TypeRef resolveQName(QStringView qname, const Scope &scope)
{
    const auto colon = qname.indexOf(u':');
    const QString prefix = colon < 0 ? QString() : qname.left(colon).toString();
    return {qname.mid(colon + 1).toString(), scope.value(prefix)};
}

void writeNode(QXmlStreamWriter &w, const XmlNode &node)
{
    // Prefixes are declared again because values such as xsi:type may use them even where no
    // element name does.
    for (const auto &d : node.declarations) {
        if (d.prefix.isEmpty())
            w.writeDefaultNamespace(d.uri);
        else
            w.writeNamespace(d.uri, d.prefix);
    }
    w.writeStartElement(node.ns, node.name);
    for (const auto &a : node.attributes)
        w.writeAttribute(a.ns, a.name, a.value);
    // A node with child elements is written without its own text, so the indentation between them
    // is dropped.
    if (node.children.empty())
        w.writeCharacters(node.text);
    for (const auto &c : node.children)
        writeNode(w, *c);
    w.writeEndElement();
}

} // namespace

// Null means the attribute is missing, which differs from one present with an empty value.
const QString *XmlNode::attribute(QStringView attrNs, QStringView attrName) const
{
    for (const auto &a : attributes)
        if (a.name == attrName && a.ns == attrNs)
            return &a.value;
    return nullptr;
}

// Matches the local name in any namespace and looks at direct children only; the first match wins.
const XmlNode *XmlNode::child(QStringView localName) const
{
    for (const auto &c : children)
        if (c->name == localName)
            return c.get();
    return nullptr;
}

std::unique_ptr<XmlNode> parseXml(const QByteArray &data)
{
    QXmlStreamReader r(data);
    std::unique_ptr<XmlNode> root;
    std::vector<XmlNode *> stack;
    std::vector<Scope> scopes;
    const QString xsi = QString::fromLatin1(xmlns::kXsi);
    const QString enc = QString::fromLatin1(xmlns::kEncoding);

    while (!r.atEnd()) {
        switch (r.readNext()) {
        // Refused as soon as it is met, before content could expand entities it declares.
        case QXmlStreamReader::DTD:
            throw Error(QCoreApplication::translate("soap", "Mensagem SOAP com declaração de tipo de documento."));
        case QXmlStreamReader::StartElement: {
            // The check runs before the push, so 200 nested elements are accepted and the 201st is
            // refused.
            if (stack.size() >= kMaxDepth)
                throw Error(QCoreApplication::translate("soap", "Mensagem SOAP com aninhamento excessivo."));
            // Starts from the parent's bindings, so popping the scope brings back the outer
            // meaning of a prefix redeclared inside.
            scopes.push_back(scopes.empty() ? Scope() : scopes.back());
            auto node = std::make_unique<XmlNode>();
            node->ns = r.namespaceUri().toString();
            node->name = r.name().toString();
            // Must run before the attributes, since xsi:type may use a prefix declared on the same
            // element.
            for (const auto &d : r.namespaceDeclarations()) {
                scopes.back().insert(d.prefix().toString(), d.namespaceUri().toString());
                node->declarations.append({d.prefix().toString(), d.namespaceUri().toString()});
            }
            for (const auto &a : r.attributes()) {
                node->attributes.append({a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
                if (a.namespaceUri() == xsi && a.name() == u"type") {
                    node->xsiType = resolveQName(a.value(), scopes.back());
                } else if (a.namespaceUri() == enc && a.name() == u"arrayType") {
                    // Drops the dimensions: "xsd:string[3]" leaves "xsd:string".
                    QStringView v = a.value();
                    const auto bracket = v.indexOf(u'[');
                    node->encodedItemType = resolveQName(bracket < 0 ? v : v.left(bracket), scopes.back());
                }
            }
            // Kept because node is empty after the move; the object stays where it is on the heap.
            XmlNode *raw = node.get();
            if (stack.empty())
                root = std::move(node);
            else
                stack.back()->children.push_back(std::move(node));
            stack.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            scopes.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Appends, as an element's text can arrive in several pieces, for instance around a
            // comment or a child.
            if (!stack.empty())
                stack.back()->text += r.text();
            break;
        default:
            break;
        }
    }
    // An error also ends the loop, so empty, truncated and malformed input all arrive here, and a
    // partly built tree is freed by the throw.
    if (r.hasError() || !root)
        throw Error(QCoreApplication::translate("soap", "Mensagem SOAP inválida (linha %1): %2")
                        .arg(r.lineNumber())
                        .arg(r.errorString()));
    return root;
}

// Leaves out the node's own tag and text, so a node without child elements gives an empty string.
QString innerXml(const XmlNode &node)
{
    QString out;
    QXmlStreamWriter w(&out);
    for (const auto &c : node.children)
        writeNode(w, *c);
    return out;
}

} // namespace soap
