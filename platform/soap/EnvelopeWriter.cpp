/*
 * Turns an operation call into the bytes of a SOAP request and supplies the content type and
 * SOAPAction values that go with it. EnvelopeWriter::request makes a Builder for the one call,
 * which writes into a string that is then encoded. Inside the Builder, element recurses through
 * xsdContent, registeredContent, members and items, and values are checked against their declared
 * types on the way. An error throws in the middle of the text, and the partial envelope is dropped
 * with it. The flag m_encoded selects between RPC-encoded and literal rules throughout.
 */
#include "platform/soap/EnvelopeWriter.h"

#include "platform/soap/Remotable.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlNamespaces.h"
#include "platform/soap/XmlText.h"
#include "platform/soap/XsdSimple.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

const QString kEnv = QString::fromLatin1(xmlns::kEnvelope);
const QString kEnc = QString::fromLatin1(xmlns::kEncoding);
const QString kXsd = QString::fromLatin1(xmlns::kXsd);
const QString kXsi = QString::fromLatin1(xmlns::kXsi);

// Builds one envelope; holds the XML writer and the style's rules.
class Builder
{
public:
    Builder(const TypeRegistry &types, MessageStyle style, QString *out)
        : m_types(types), m_encoded(style == MessageStyle::RpcEncoded), m_w(out)
    {
    }

    void write(const InterfaceInfo &iface, const OperationInfo &op, const Arguments &args)
    {
        // The loop further down walks the declared parameters, so without this check a misspelled
        // argument would be left out in silence.
        for (const NamedValue &a : args) {
            const ParamInfo *p = op.param(a.name);
            if (!p || p->direction == ParamDirection::Out)
                throw Error(QCoreApplication::translate("soap", "A operação %1 não recebe o parâmetro %2.").arg(op.name, a.name));
        }

        // No element is open yet, so the writer holds these declarations and puts them on the
        // Envelope, where the whole document can use the prefixes.
        m_w.writeNamespace(kEnv, m_encoded ? QStringLiteral("SOAP-ENV") : QStringLiteral("soap"));
        m_w.writeNamespace(kXsd, QStringLiteral("xsd"));
        m_w.writeNamespace(kXsi, QStringLiteral("xsi"));
        if (m_encoded)
            m_w.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
        m_w.writeStartElement(kEnv, QStringLiteral("Envelope"));
        m_w.writeStartElement(kEnv, QStringLiteral("Body"));
        // The Body's start tag is still open here, so ns1 is declared on the Body and the
        // operation element below can use it.
        if (!iface.ns.isEmpty())
            m_w.writeNamespace(iface.ns, QStringLiteral("ns1"));
        m_w.writeStartElement(iface.ns, op.name);
        if (m_encoded)
            m_w.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);

        // Elements follow the declared order, whatever the order of args. If a name is given
        // twice, the last value is sent.
        for (const ParamInfo &p : op.params) {
            if (p.direction == ParamDirection::Out)
                continue;
            const Value *value = nullptr;
            for (const NamedValue &a : args)
                if (a.name == p.name)
                    value = &a.value;
            const QString ns = (m_encoded || p.form == ElementForm::Unqualified) ? QString() : iface.ns;
            // An absent value is left out if the parameter is optional and sent as nil if it is
            // only nillable. An explicit nil is not absent and goes on to element.
            if (!value || value->isAbsent()) {
                if (p.optional)
                    continue;
                if (!p.nillable)
                    throw Error(QCoreApplication::translate("soap", "Falta o parâmetro %1 da operação %2.").arg(p.name, op.name));
                writeNil(ns, p.name);
                continue;
            }
            // The encoded style accepts an explicit nil for any parameter, even one not marked
            // nillable.
            element(ns, p.name, *value, p.type, p.itemName, p.nillable || m_encoded, 0);
        }
        m_w.writeEndElement();
        m_w.writeEndElement();
        m_w.writeEndElement();
    }

private:
    void writeNil(const QString &ns, const QString &name)
    {
        // The writer leaves an empty element's tag open until the next write, so the attribute
        // still lands on it.
        m_w.writeEmptyElement(ns, name);
        m_w.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
    }

    // A QName for an xsi:type value; other namespaces get a prefix declared on the current element.
    QString qualifiedName(const TypeRef &type)
    {
        if (type.isXsd())
            return QStringLiteral("xsd:") + type.name;
        if (type.ns.isEmpty())
            return type.name;
        // The count starts at 2 because ns1 belongs to the interface: the first call gives ns2,
        // the next ns3. It is never reset within an envelope, so a nested declaration cannot hide
        // an outer one.
        const QString prefix = QStringLiteral("ns%1").arg(++m_prefixes + 1);
        m_w.writeNamespace(type.ns, prefix);
        return prefix + u':' + type.name;
    }

    // Call this right after the start tag and before any content: once text or a child is written,
    // the tag is closed to attributes and to the namespace qualifiedName may declare.
    void typeAttribute(const TypeRef &type)
    {
        m_w.writeAttribute(kXsi, QStringLiteral("type"), qualifiedName(type));
    }

    // Writes one element with its content. Nil is settled before the type is looked up, and the
    // start tag is written only once the type is known.
    void element(const QString &ns, const QString &name, const Value &value, const TypeRef &type,
                 const QString &itemName, bool nillable, int depth)
    {
        if (value.isNil()) {
            if (!nillable)
                throw Error(QCoreApplication::translate("soap", "O elemento %1 não aceita valor nulo.").arg(name));
            writeNil(ns, name);
            return;
        }
        // Parameters and members deal with absent values before they get here, so this catches an
        // absent item in a list.
        if (value.isAbsent())
            throw Error(QCoreApplication::translate("soap", "Falta o valor do elemento %1.").arg(name));

        if (type.isXsd()) {
            m_w.writeStartElement(ns, name);
            xsdContent(value, type, depth);
            m_w.writeEndElement();
            return;
        }
        const RemotableType *t = m_types.find(type);
        if (!t)
            throw Error(QCoreApplication::translate("soap", "Tipo %1 (%2) não registrado.").arg(type.name, type.ns));
        m_w.writeStartElement(ns, name);
        registeredContent(*t, name, value, type, itemName, depth);
        m_w.writeEndElement();
    }

    // A value of an XML Schema type: its text; sent as anyType, an object or a value that names
    // its own type.
    void xsdContent(const Value &value, const TypeRef &type, int depth)
    {
        // The declaration tells the receiver nothing about an anyType value, so its xsi:type is
        // written in the literal style too.
        if (type.name == u"anyType") {
            if (const Remotable *obj = value.object()) {
                typeAttribute({obj->type().name, obj->type().ns});
                members(*obj, depth);
            } else {
                typeAttribute(TypeRef::xsd(xsd::typeFor(value)));
                xmltext::write(m_w, xsd::toText(value, u"anyType"));
            }
            return;
        }
        if (m_encoded)
            typeAttribute(type);
        xmltext::write(m_w, xsd::toText(value, type.name));
    }

    // A value of a registered type, inside the element named name.
    void registeredContent(const RemotableType &t, const QString &name, const Value &value, const TypeRef &type,
                           const QString &itemName, int depth)
    {
        switch (t.kind) {
        // In the encoded style a simple type is announced by its base type, not by its registered
        // name.
        case TypeKind::Simple:
            if (m_encoded)
                typeAttribute(t.base);
            xmltext::write(m_w, xsd::toText(value, t.base.name));
            break;
        case TypeKind::Enumeration:
            if (m_encoded)
                typeAttribute(type);
            xmltext::write(m_w, memberName(t, value));
            break;
        case TypeKind::Class: {
            // The object's own type must match the declared one in both name and namespace.
            const Remotable *obj = value.object();
            if (!obj || obj->type().name != t.name || obj->type().ns != t.ns)
                throw Error(QCoreApplication::translate("soap", "O elemento %1 espera um objeto do tipo %2.").arg(name, t.name));
            if (m_encoded)
                typeAttribute(type);
            members(*obj, depth);
            break;
        }
        case TypeKind::Array: {
            if (value.kind() != Value::Kind::Array)
                throw Error(QCoreApplication::translate("soap", "O elemento %1 espera uma lista.").arg(name));
            const QString itemNs = (t.qualifiedMembers && !m_encoded) ? t.ns : QString();
            // An item name set on the parameter overrides the one registered with the array type.
            // Members and nested items pass none, so they use the type's own.
            const QString item = !itemName.isEmpty() ? itemName : t.itemName;
            items(value.items(), itemNs, item, t.itemType, depth);
            break;
        }
        case TypeKind::AnyXml:
            if (value.kind() != Value::Kind::Simple)
                throw Error(QCoreApplication::translate("soap", "O elemento %1 espera um texto XML.").arg(name));
            fragment(value.simple().toString());
            break;
        }
    }

    // Writes an object's members in the order of its type's properties; valueAt(i) must therefore
    // belong to properties[i]. Each step down adds to the depth, and an object in an array member
    // sits two levels below its owner: with the owner at 0, the items are at 2.
    void members(const Remotable &obj, int depth)
    {
        if (depth > 100)
            throw Error(QCoreApplication::translate("soap", "Objeto aninhado demais para ser enviado."));
        const RemotableType &t = obj.type();
        const QString memberNs = (t.qualifiedMembers && !m_encoded) ? t.ns : QString();
        for (int i = 0; i < t.properties.size(); ++i) {
            const PropertyInfo &p = t.properties[i];
            const Value &v = obj.valueAt(i);
            if (v.isAbsent()) {
                // Only a specified optional member travels.
                if (p.optional)
                    continue;
                if (!p.nillable)
                    throw Error(QCoreApplication::translate("soap", "Falta o membro %1 do tipo %2.").arg(p.name, t.name));
                writeNil(memberNs, p.name);
                continue;
            }
            if (!p.isArray) {
                element(memberNs, p.name, v, p.type, QString(), p.nillable || m_encoded, depth + 1);
                continue;
            }
            // For an array member p.type is the type of one item, not of the list, so nil and the
            // enclosing element are handled here instead of in element.
            if (v.isNil()) {
                if (!p.nillable && !m_encoded)
                    throw Error(QCoreApplication::translate("soap", "O elemento %1 não aceita valor nulo.").arg(p.name));
                writeNil(memberNs, p.name);
                continue;
            }
            m_w.writeStartElement(memberNs, p.name);
            // In the literal style items may have a namespace of their own; without one they take
            // that of the member.
            const QString itemNs = m_encoded ? QString() : (p.itemNs.isEmpty() ? memberNs : p.itemNs);
            items(v.items(), itemNs, p.itemName, p.type, depth + 1);
            m_w.writeEndElement();
        }
    }

    // Writes the items into an element the caller has just opened. Nothing may be written between
    // that start tag and this call, because the encoded style still adds attributes to it.
    void items(const Value::Items &list, const QString &ns, const QString &itemName, const TypeRef &itemType, int depth)
    {
        if (m_encoded) {
            m_w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
            // Three strings give an arrayType of "xsd:string[3]".
            m_w.writeAttribute(kEnc, QStringLiteral("arrayType"),
                               qualifiedName(itemType) + QStringLiteral("[%1]").arg(list.size()));
        }
        // The encoded style ignores the declared item name. Nil items are accepted in both styles.
        const QString name = m_encoded ? QStringLiteral("item") : itemName;
        for (const Value &item : list)
            element(ns, name, item, itemType, QString(), true, depth + 1);
    }

    // Accepts a member's name or its position. With members Red and Green, the number 1 sends
    // Green and 2 is refused. The text "1" is taken as a name, not as a position. A type without a
    // member list takes any non-empty name but no numbers.
    static QString memberName(const RemotableType &t, const Value &value)
    {
        const QVariant &v = value.simple();
        if (v.metaType().id() == QMetaType::QString) {
            const QString name = v.toString();
            if (!name.isEmpty() && (t.members.isEmpty() || t.members.contains(name)))
                return name;
        } else if (value.kind() == Value::Kind::Simple) {
            bool ok = false;
            const int ordinal = v.toInt(&ok);
            if (ok && ordinal >= 0 && ordinal < t.members.size())
                return t.members[ordinal];
        }
        throw Error(QCoreApplication::translate("soap", "Valor inválido para a enumeração %1.").arg(t.name));
    }

    // Opaque XML content goes through a reader so that only well-formed XML is sent.
    void fragment(const QString &xml)
    {
        // The extra root lets the content be plain text or several elements side by side, which
        // would not parse as a document on their own.
        QXmlStreamReader r(QStringLiteral("<f>") + xml + QStringLiteral("</f>"));
        int level = 0;
        while (!r.atEnd()) {
            const auto token = r.readNext();
            // Levels count open elements, with the added root as the first. For "<a/>" the level
            // goes 1, 2, 1, 0, and the two tokens that touch 0 are the root's own tags, which are
            // not copied.
            if (token == QXmlStreamReader::StartElement && level++ == 0)
                continue;
            if (token == QXmlStreamReader::EndElement && --level == 0)
                continue;
            if (level > 0 && token != QXmlStreamReader::StartDocument && token != QXmlStreamReader::EndDocument)
                m_w.writeCurrentToken(r);
        }
        // Tested after the loop because the reader also stops at an error. Tokens before the error
        // are already written, so the throw must abandon the whole envelope.
        if (r.hasError())
            throw Error(QCoreApplication::translate("soap", "Conteúdo XML inválido: %1").arg(r.errorString()));
    }

    const TypeRegistry &m_types;
    const bool m_encoded;
    QXmlStreamWriter m_w;
    int m_prefixes = 0;
};

} // namespace

// Keeps only a reference, so the registry must outlive the writer.
EnvelopeWriter::EnvelopeWriter(const TypeRegistry &types) : m_types(types) {}

QByteArray EnvelopeWriter::request(const InterfaceInfo &iface, const OperationInfo &op, const Arguments &args) const
{
    QString xml;
    // A Builder serves one envelope: its prefix count and writer state are not reset.
    Builder(m_types, iface.style, &xml).write(iface, op, args);
    return xmltext::encodeDocument(xml, iface.encoding);
}

QByteArray httpContentType(const InterfaceInfo &iface)
{
    // Must name the encoding that request uses for the body; both take it from iface.encoding, and
    // an empty one is announced as utf-8.
    const QString charset = iface.encoding.isEmpty() ? QStringLiteral("utf-8") : iface.encoding;
    return "text/xml; charset=" + charset.toLatin1();
}

QByteArray soapActionHeader(const InterfaceInfo &iface, QStringView operationName)
{
    // The quotes are part of the header's value.
    return '"' + iface.soapAction(operationName).toUtf8() + '"';
}

} // namespace soap
