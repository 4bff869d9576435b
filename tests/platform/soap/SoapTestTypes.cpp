/*
 * Builds the fixtures for the SOAP tests and reads XML back for checking. The Contracts
 * constructor fills a private type registry, then describes a document-style and an RPC interface
 * whose parameters and results refer to those types by name and namespace. Tests fetch a type
 * through type() or an instance through make(). On the reading side, elementsOf flattens XML into
 * a list in document order, and findElement searches that list.
 */
#include "SoapTestTypes.h"

#include <QXmlStreamReader>
#include <stdexcept>

using namespace soap;

namespace soaptest {

namespace {

// Defaults to an element that may be left out but may not be nil, so callers spell out the flags
// just for the exceptions.
PropertyInfo member(const QString &name, TypeRef type, bool optional = true, bool nillable = false)
{
    PropertyInfo p;
    p.name = name;
    p.type = std::move(type);
    p.optional = optional;
    p.nillable = nillable;
    return p;
}

// The type passed in is that of one item, not of an array type; isArray is what turns the property
// into a list. An empty itemNs means no separate namespace was given for the items.
PropertyInfo list(const QString &name, TypeRef item, const QString &itemName, const QString &itemNs = {})
{
    PropertyInfo p = member(name, std::move(item));
    p.isArray = true;
    p.itemName = itemName;
    p.itemNs = itemNs;
    return p;
}

} // namespace

Contracts::Contracts()
{
    RemotableType tipo{QStringLiteral("TipoCarga"), kCargaNs, TypeKind::Enumeration};
    tipo.members = {QStringLiteral("Normal"), QStringLiteral("Complementar")};
    types.add(tipo);

    RemotableType motorista{QStringLiteral("Motorista"), kCargaNs};
    motorista.properties = {member(QStringLiteral("Nome"), TypeRef::xsd(QStringLiteral("string")), true, true)};
    types.add(motorista);

    RemotableType nota{QStringLiteral("NotaFiscal"), kCargaNs};
    nota.properties = {member(QStringLiteral("Chave"), TypeRef::xsd(QStringLiteral("string")))};
    types.add(nota);

    RemotableType carga{QStringLiteral("Carga"), kCargaNs};
    carga.hasElementClass = true;
    // Numero is the one entry that is required yet nillable. Lacres differs from the other two
    // lists by giving its string items the arrays namespace.
    carga.properties = {
        member(QStringLiteral("Numero"), TypeRef::xsd(QStringLiteral("string")), false, true),
        member(QStringLiteral("Observacao"), TypeRef::xsd(QStringLiteral("string"))),
        member(QStringLiteral("Valor"), TypeRef::xsd(QStringLiteral("decimal"))),
        member(QStringLiteral("Emissao"), TypeRef::xsd(QStringLiteral("dateTime"))),
        member(QStringLiteral("Tipo"), {QStringLiteral("TipoCarga"), kCargaNs}),
        list(QStringLiteral("Motoristas"), {QStringLiteral("Motorista"), kCargaNs}, QStringLiteral("Motorista")),
        list(QStringLiteral("NotasFiscais"), {QStringLiteral("NotaFiscal"), kCargaNs}, QStringLiteral("NotaFiscal")),
        list(QStringLiteral("Lacres"), TypeRef::xsd(QStringLiteral("string")), QStringLiteral("string"), kArraysNs),
    };
    types.add(carga);

    // Set the item before calling add: the registry refuses an array type without one by returning
    // null, and that result is not looked at here.
    RemotableType cargas{QStringLiteral("ArrayOfCarga"), kCargaNs, TypeKind::Array};
    cargas.itemType = {QStringLiteral("Carga"), kCargaNs};
    cargas.itemName = QStringLiteral("Carga");
    types.add(cargas);

    RemotableType ints{QStringLiteral("ArrayOfint"), kArraysNs, TypeKind::Array};
    ints.itemType = TypeRef::xsd(QStringLiteral("int"));
    ints.itemName = QStringLiteral("int");
    types.add(ints);

    RemotableType retorno{QStringLiteral("RetornoOfint"), kWsNs};
    retorno.properties = {member(QStringLiteral("Status"), TypeRef::xsd(QStringLiteral("boolean"))),
                          member(QStringLiteral("Objeto"), TypeRef::xsd(QStringLiteral("int"))),
                          member(QStringLiteral("Mensagem"), TypeRef::xsd(QStringLiteral("string")), true, true)};
    types.add(retorno);

    document.name = QStringLiteral("ITeste");
    document.ns = kTempuri;
    document.encoding = QStringLiteral("utf-8");
    // The placeholder is replaced by the operation name, so EnviarCarga gets an action ending in
    // ITeste/EnviarCarga.
    document.soapActionPattern = kTempuri + QStringLiteral("ITeste/%operationName%");
    document.style = MessageStyle::Document;
    OperationInfo enviar;
    enviar.name = QStringLiteral("EnviarCarga");
    ParamInfo pCarga{QStringLiteral("carga"), {QStringLiteral("Carga"), kCargaNs}, kCargaNs};
    pCarga.nillable = true;
    ParamInfo pIds{QStringLiteral("ids"), {QStringLiteral("ArrayOfint"), kArraysNs}, kArraysNs, QStringLiteral("int")};
    pIds.nillable = true;
    ParamInfo pTipo{QStringLiteral("tipo"), {QStringLiteral("TipoCarga"), kCargaNs}, kCargaNs};
    // The two simple parameters carry no part namespace and split the flags: inicio may be nil,
    // filtro may be absent.
    ParamInfo pInicio{QStringLiteral("inicio"), TypeRef::xsd(QStringLiteral("int"))};
    pInicio.nillable = true;
    ParamInfo pFiltro{QStringLiteral("filtro"), TypeRef::xsd(QStringLiteral("string"))};
    pFiltro.optional = true;
    // The list takes copies, so flags have to be set on the locals before this line.
    enviar.params = {pCarga, pIds, pTipo, pInicio, pFiltro};
    ReturnInfo ret{QStringLiteral("EnviarCargaResult"), {QStringLiteral("RetornoOfint"), kWsNs}, kWsNs};
    ret.optional = true;
    ret.nillable = true;
    enviar.result = ret;
    document.operations.push_back(enviar);

    OperationInfo buscar;
    buscar.name = QStringLiteral("BuscarCargas");
    buscar.result = ReturnInfo{QStringLiteral("BuscarCargasResult"), {QStringLiteral("ArrayOfCarga"), kCargaNs}, kCargaNs};
    document.operations.push_back(buscar);

    // No style is assigned for this interface, unlike the document one, so it keeps the default of
    // InterfaceInfo.
    rpc.name = QStringLiteral("IRpc");
    rpc.ns = QStringLiteral("urn:Teste-IRpc");
    rpc.encoding = QStringLiteral("ISO-8859-1");
    rpc.soapActionPattern = QStringLiteral("urn:Teste-IRpc#%operationName%");
    OperationInfo consultar;
    consultar.name = QStringLiteral("Consultar");
    ParamInfo owner{QStringLiteral("OwnerData"), TypeRef::xsd(QStringLiteral("anyType"))};
    owner.direction = ParamDirection::InOut;
    ParamInfo count{QStringLiteral("Count"), TypeRef::xsd(QStringLiteral("int"))};
    count.direction = ParamDirection::Out;
    consultar.params = {ParamInfo{QStringLiteral("Nome"), TypeRef::xsd(QStringLiteral("string"))}, owner, count,
                        ParamInfo{QStringLiteral("Cargas"), {QStringLiteral("ArrayOfCarga"), kCargaNs}}};
    consultar.result = ReturnInfo{QString(), TypeRef::xsd(QStringLiteral("anyType"))};
    rpc.operations.push_back(consultar);
}

// Throws instead of returning null, so a mistyped name stops the test here and make() never passes
// on a missing type.
const RemotableType &Contracts::type(const QString &name, const QString &ns) const
{
    const RemotableType *t = types.find(name, ns);
    if (!t)
        throw std::logic_error("test type missing");
    return *t;
}

// Depth is the number of open ancestors, 0 for the root. A root holding a child with text x,
// followed by its own text y, gives the root with y and then the child with x at depth 1.
std::vector<Element> elementsOf(const QByteArray &xml)
{
    std::vector<Element> out;
    // Holds indexes into out rather than pointers, because push_back may move the elements.
    std::vector<std::size_t> open;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            Element e;
            e.depth = int(open.size());
            e.ns = r.namespaceUri().toString();
            e.name = r.name().toString();
            for (const auto &a : r.attributes())
                e.attributes.insert(u'{' + a.namespaceUri().toString() + u'}' + a.name().toString(), a.value().toString());
            open.push_back(out.size());
            out.push_back(e);
        } else if (r.isEndElement()) {
            open.pop_back();
        } else if (r.isCharacters() && !open.empty()) {
            // Text goes to the innermost open element, whitespace included, and pieces separated
            // by a child are joined.
            out[open.back()].text += r.text();
        }
    }
    // atEnd() is also true after a parse error, so without this check malformed XML would pass as
    // a shorter list.
    if (r.hasError())
        throw std::runtime_error(r.errorString().toStdString());
    return out;
}

// Returns the first match in document order, or null. The pointer refers into the given vector, so
// the vector must outlive it.
const Element *findElement(const std::vector<Element> &all, const QString &ns, const QString &name)
{
    for (const Element &e : all)
        if (e.ns == ns && e.name == name)
            return &e;
    return nullptr;
}

} // namespace soaptest
