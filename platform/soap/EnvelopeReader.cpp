/*
 * Parses a SOAP reply and turns it into typed values, guided by the operation's description and
 * the type registry. EnvelopeReader::response checks the envelope, throws if it holds a fault, and
 * hands the output elements to a Mapper, which recurses through read, list and object. The ids
 * must be collected before the first read, since a reference may point to an element elsewhere in
 * the body. The parsed tree must outlive the Mapper, which keeps bare pointers into it.
 */
#include "platform/soap/EnvelopeReader.h"

#include "platform/soap/Remotable.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlNamespaces.h"
#include "platform/soap/XmlTree.h"
#include "platform/soap/XsdSimple.h"

#include <QCoreApplication>
#include <QHash>

namespace soap {

namespace {

const QString kXsiNs = QString::fromLatin1(xmlns::kXsi);

// References may chain; a cycle must end somewhere.
constexpr int kMaxDepth = 400;

const XmlNode *firstElement(const XmlNode &node)
{
    return node.children.empty() ? nullptr : node.children.front().get();
}

// The presence of faultcode, not the envelope's namespace, decides which layout is read. Parts
// that are missing stay empty, so even a bare fault element is reported as a Fault.
[[noreturn]] void throwFault(const XmlNode &fault)
{
    QString code;
    QString text;
    QString detail;
    if (const XmlNode *c = fault.child(u"faultcode")) { // SOAP 1.1
        code = c->text.trimmed();
        if (const XmlNode *s = fault.child(u"faultstring"))
            text = s->text.trimmed();
        if (const XmlNode *d = fault.child(u"detail"))
            detail = innerXml(*d);
    } else { // SOAP 1.2
        if (const XmlNode *c12 = fault.child(u"Code"); c12 && c12->child(u"Value"))
            code = c12->child(u"Value")->text.trimmed();
        if (const XmlNode *r = fault.child(u"Reason"); r && r->child(u"Text"))
            text = r->child(u"Text")->text.trimmed();
        if (const XmlNode *d = fault.child(u"Detail"))
            detail = innerXml(*d);
    }
    throw Fault(code, text, detail);
}

class Mapper
{
public:
    explicit Mapper(const TypeRegistry &types) : m_types(types) {}

    void collectIds(const XmlNode &node)
    {
        if (const QString *id = node.attribute(u"", u"id"))
            m_ids.insert(*id, &node);
        for (const auto &c : node.children)
            collectIds(*c);
    }

    // The depth grows by one for each reference followed and each level of nesting, so one limit
    // bounds both. An element whose href points to itself is refused when the depth reaches 401.
    Value read(const XmlNode *node, const TypeRef &declared, int depth)
    {
        if (depth > kMaxDepth)
            throw Error(QCoreApplication::translate("soap", "Resposta SOAP com aninhamento excessivo."));
        if (const QString *href = node->attribute(u"", u"href")) {
            // "#id1" looks up "id1"; an href without the leading # counts as not found.
            const XmlNode *target = href->startsWith(u'#') ? m_ids.value(href->mid(1)) : nullptr;
            if (!target)
                throw Error(QCoreApplication::translate("soap", "Referência %1 não encontrada na resposta.").arg(*href));
            return read(target, declared, depth + 1);
        }
        // Tested before the type is looked up, so a nil element needs no registered type.
        if (const QString *nil = node->attribute(kXsiNs, u"nil");
            nil && (*nil == u"true" || *nil == u"1"))
            return Value::nil();

        // Only a declared anyType lets the message choose the type through xsi:type. For other
        // declared types the declaration wins over what the sender wrote.
        TypeRef type = declared;
        if (declared.isXsd() && declared.name == u"anyType" && node->xsiType)
            type = *node->xsiType;

        if (type.ns == QLatin1String(xmlns::kEncoding) && type.name == u"Array") {
            // Items without a stated type are read as anyType, so each may still name its own
            // xsi:type.
            const TypeRef item = node->encodedItemType.value_or(TypeRef::xsd(QStringLiteral("anyType")));
            return list(*node, item, depth);
        }
        if (type.isXsd()) {
            // An anyType element with child elements is kept as XML text, since there is no type
            // to map it to.
            if (type.name == u"anyType" && !node->children.empty())
                return Value(innerXml(*node));
            return xsd::fromText(node->text, type.name);
        }

        const RemotableType *t = m_types.find(type);
        if (!t)
            throw Error(QCoreApplication::translate("soap", "Tipo %1 (%2) não registrado.").arg(type.name, type.ns));
        switch (t->kind) {
        case TypeKind::Simple:
            return xsd::fromText(node->text, t->base.name);
        case TypeKind::Enumeration: {
            const QString name = node->text.trimmed();
            // A type registered without a member list accepts any name that is not empty.
            if (name.isEmpty() || (!t->members.isEmpty() && !t->members.contains(name)))
                throw Error(QCoreApplication::translate("soap", "Valor \"%1\" inválido para a enumeração %2.").arg(name, t->name));
            return Value(name);
        }
        case TypeKind::AnyXml:
            return Value(innerXml(*node));
        case TypeKind::Array:
            return list(*node, t->itemType, depth);
        case TypeKind::Class:
            return object(*node, *t, depth);
        }
        return {};
    }

private:
    // Each child is an item, whatever its element name. A node without children gives an empty
    // array, which is not the same as nil.
    Value list(const XmlNode &node, const TypeRef &itemType, int depth)
    {
        Value::Items items;
        items.reserve(node.children.size());
        for (const auto &c : node.children)
            items.push_back(read(c.get(), itemType, depth + 1));
        return Value::array(std::move(items));
    }

    Value object(const XmlNode &node, const RemotableType &t, int depth)
    {
        std::unique_ptr<Remotable> obj = Remotable::create(t);
        for (const auto &c : node.children) {
            const PropertyInfo *p = t.property(c->name);
            if (!p)
                continue;
            if (!p->isArray) {
                obj->set(p->name, read(c.get(), p->type, depth + 1));
                continue;
            }
            // An array member's reference and nil mark are handled here because list looks only at
            // the children of the node it gets. The items themselves go through read, which
            // handles both for them.
            const XmlNode *wrapper = c.get();
            if (const QString *href = wrapper->attribute(u"", u"href"))
                wrapper = href->startsWith(u'#') ? m_ids.value(href->mid(1)) : nullptr;
            if (!wrapper)
                throw Error(QCoreApplication::translate("soap", "Referência não encontrada na resposta."));
            const QString *nil = wrapper->attribute(kXsiNs, u"nil");
            if (nil && (*nil == u"true" || *nil == u"1"))
                obj->set(p->name, Value::nil());
            else
                obj->set(p->name, list(*wrapper, p->type, depth + 1));
        }
        return Value(std::move(obj));
    }

    const TypeRegistry &m_types;
    // Nodes by id, without the #. If two elements share an id, the one visited later replaces the
    // earlier.
    QHash<QString, const XmlNode *> m_ids;
};

} // namespace

// Null when the reply did not carry that part. The pointer leads into outParams, so it is good
// only while that list stays unchanged.
const Value *Response::out(QStringView name) const
{
    for (const NamedValue &v : outParams)
        if (v.name == name)
            return &v.value;
    return nullptr;
}

EnvelopeReader::EnvelopeReader(const TypeRegistry &types) : m_types(types) {}

Response EnvelopeReader::response(const InterfaceInfo &iface, const OperationInfo &op, const QByteArray &envelope) const
{
    const std::unique_ptr<XmlNode> root = parseXml(envelope);
    // Either SOAP version is accepted, but the Body must share the Envelope's namespace.
    const bool soapNs = root->ns == QLatin1String(xmlns::kEnvelope) || root->ns == QLatin1String(xmlns::kEnvelope12);
    const XmlNode *body = root->child(u"Body");
    if (!soapNs || root->name != u"Envelope" || !body || body->ns != root->ns)
        throw Error(QCoreApplication::translate("soap", "A resposta não é um envelope SOAP."));
    const XmlNode *wrapper = firstElement(*body);
    if (!wrapper)
        throw Error(QCoreApplication::translate("soap", "A resposta SOAP está vazia."));
    // Must come before the name check below, which would report a document-style fault as an
    // unexpected response.
    if (wrapper->name == u"Fault" && wrapper->ns == root->ns)
        throwFault(*wrapper);
    // In document style the reply to Add must be AddResponse; in the other styles the wrapper's
    // name is not checked.
    if (iface.style == MessageStyle::Document && wrapper->name != op.name + QStringLiteral("Response"))
        throw Error(QCoreApplication::translate("soap", "Resposta inesperada %1 para a operação %2.").arg(wrapper->name, op.name));

    Mapper mapper(m_types);
    mapper.collectIds(*body);
    Response response;

    auto isOutput = [&](QStringView name) {
        const ParamInfo *p = op.param(name);
        return p && p->direction != ParamDirection::In;
    };
    for (const ParamInfo &p : op.params) {
        if (p.direction == ParamDirection::In)
            continue;
        if (const XmlNode *n = wrapper->child(p.name))
            response.outParams.push_back({p.name, mapper.read(n, p.type, 0)});
    }

    if (!op.result)
        return response;
    const ReturnInfo &ret = *op.result;
    const XmlNode *node = nullptr;
    // Without a declared element name, the result is the first child that is not an output
    // parameter. With count as an output parameter and children count, total, the result is total.
    if (!ret.elementName.isEmpty()) {
        node = wrapper->child(ret.elementName);
    } else {
        for (const auto &c : wrapper->children)
            if (!isOutput(c->name)) {
                node = c.get();
                break;
            }
    }
    if (!node) {
        if (!ret.optional)
            throw Error(QCoreApplication::translate("soap", "A resposta da operação %1 não traz o resultado.").arg(op.name));
        return response;
    }
    response.result = mapper.read(node, ret.type, 0);
    return response;
}

} // namespace soap
