/*
 * Turns resolved contract declarations into entries of the two SOAP registries. Small helpers
 * build the registry values for a parameter, a result and a type; operationInfo assembles an
 * operation from them, and registerContracts walks the units and hands everything over. The
 * interface's conventions decide element names, namespaces, form and nillability, so one parameter
 * can yield different metadata in two interfaces. Kind, namespace and item name are read as they
 * stand, so the units must have gone through the resolver first.
 */
#include "services/ContractRegistrar.h"

namespace services {

namespace {

bool isArray(const TypeUse &t)
{
    // isXsd is tested first because the resolver leaves kind untouched for XML Schema types.
    return !t.isXsd && t.kind == soap::TypeKind::Array;
}

soap::ParamInfo paramInfo(Conventions conventions, const ParamDecl &p)
{
    soap::ParamInfo info;
    info.name = p.name;
    info.type = p.type.ref();
    info.direction = p.direction;
    // What a case does not set keeps ParamInfo's own defaults; under None only name, type and
    // direction are filled in.
    switch (conventions) {
    case Conventions::FreightPlatform:
        // Data contracts, enumerations, arrays and stream bodies are qualified with their
        // type's namespace; only enumerations and stream bodies cannot be nil.
        info.ns = p.type.isXsd ? QString() : p.type.ns;
        info.itemName = isArray(p.type) ? p.type.itemName : QString();
        info.nillable = p.type.isXsd || (p.type.kind != soap::TypeKind::Enumeration && p.type.kind != soap::TypeKind::Simple);
        break;
    case Conventions::FreightPayment:
        info.form = soap::ElementForm::Unqualified;
        info.itemName = isArray(p.type) ? p.type.itemName : QString();
        break;
    case Conventions::None:
        break;
    }
    return info;
}

soap::ReturnInfo returnInfo(Conventions conventions, const QString &operation, const TypeUse &result)
{
    soap::ReturnInfo info;
    info.type = result.ref();
    switch (conventions) {
    case Conventions::FreightPlatform:
        info.elementName = operation + QStringLiteral("Result");
        // Unlike a parameter's, this namespace is taken for XML Schema types too.
        info.ns = result.ns;
        info.itemName = isArray(result) ? result.itemName : QString();
        info.optional = true;
        info.nillable = true;
        break;
    case Conventions::FreightPayment:
        info.elementName = QStringLiteral("return");
        info.form = soap::ElementForm::Unqualified;
        info.itemName = isArray(result) ? result.itemName : QString();
        info.optional = true;
        break;
    case Conventions::None:
        break;
    }
    return info;
}

soap::RemotableType remotableType(const CatalogDecl &c, const CatalogTypeDecl &t)
{
    soap::RemotableType type;
    type.name = t.name;
    type.ns = c.ns;
    type.kind = t.kind;
    type.qualifiedMembers = !c.unqualified;
    switch (t.kind) {
    case soap::TypeKind::Class:
        type.hasElementClass = c.elements;
        // Members sit in one list per catalog, so each class picks its own by owner name and keeps
        // their declaration order.
        for (const MemberDecl &m : c.members) {
            if (m.owner != t.name)
                continue;
            soap::PropertyInfo p;
            p.name = m.name;
            p.type = m.type.ref();
            p.isArray = m.isArray;
            p.itemName = m.itemName;
            p.optional = m.optional;
            p.nillable = m.nillable;
            type.properties.append(p);
        }
        break;
    case soap::TypeKind::Array:
        type.itemType = t.item.ref();
        type.itemName = t.itemName;
        break;
    case soap::TypeKind::Simple:
        type.base = soap::TypeRef::xsd(t.base);
        break;
    case soap::TypeKind::Enumeration:
    case soap::TypeKind::AnyXml:
        break;
    }
    return type;
}

} // namespace

soap::OperationInfo operationInfo(const InterfaceDecl &iface, const OperationDecl &op)
{
    soap::OperationInfo info;
    info.name = op.name;
    for (const ParamDecl &p : op.params)
        info.params.append(paramInfo(iface.conventions, p));
    // An operation without a result keeps the default ReturnInfo.
    if (op.result)
        info.result = returnInfo(iface.conventions, op.name, *op.result);
    return info;
}

void registerContracts(const QList<UnitDecl> &units, soap::InvokableRegistry &interfaces, soap::TypeRegistry &types)
{
    for (const UnitDecl &unit : units) {
        for (const InterfaceDecl &i : unit.interfaces) {
            // When registerInterface returns false, this declaration's action pattern, style and
            // operations are skipped too; the unit's other interfaces and its types still go in.
            if (!interfaces.registerInterface(i.name, i.ns, i.encoding))
                continue;
            if (!i.actionPattern.isEmpty())
                interfaces.registerSoapAction(i.name, i.actionPattern);
            if (i.style)
                interfaces.registerStyle(i.name, *i.style);
            for (const OperationDecl &op : i.operations)
                interfaces.registerOperation(i.name, operationInfo(i, op));
        }
        for (const CatalogDecl &c : unit.catalogs)
            for (const CatalogTypeDecl &t : c.types)
                types.add(remotableType(c, t));
    }
}

} // namespace services
