#pragma once

#include "platform/soap/InvokableInterface.h"
#include "platform/soap/RemotableType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The contracts as the contract files declare them, before they go to the SOAP registries.
namespace services {

// A type named by a part, a result or a member; resolved against the catalogs.
struct TypeUse
{
    QString name;
    QString ns;           // set by the file (Name@alias) or by resolution
    bool explicitNs = false;
    // After resolution:
    bool resolved = false;
    bool isXsd = false;
    soap::TypeKind kind = soap::TypeKind::Class; // when not an XML Schema type
    QString itemName;                            // when an array

    soap::TypeRef ref() const { return {name, ns}; }
};

struct ParamDecl
{
    QString name;
    TypeUse type;
    soap::ParamDirection direction = soap::ParamDirection::In;
};

struct OperationDecl
{
    QString name;
    QList<ParamDecl> params;
    std::optional<TypeUse> result;
    int line = 0;
    // Taken from an operation of another interface; with asText every part becomes a string.
    QString copyFrom;
    bool asText = false;
};

// How an interface's operation metadata is registered.
enum class Conventions {
    None,           // parts and result as declared, no further metadata
    FreightPlatform, // WCF: "<op>Result" in the result's namespace, parts qualified by type
    FreightPayment,  // JAX-WS: unqualified parts, result element "return"
};

struct InterfaceDecl
{
    QString name;
    QString ns;
    QString encoding;
    QString actionPattern;
    std::optional<soap::MessageStyle> style; // none: the runtime's default
    QStringList lookup;                      // namespaces searched first for type names
    Conventions conventions = Conventions::None;
    QList<OperationDecl> operations;
    int line = 0;
};

struct CatalogTypeDecl
{
    QString name;
    soap::TypeKind kind = soap::TypeKind::Class;
    TypeUse item;     // Array
    QString itemName; // Array
    QString base;     // Simple: the XML Schema type
    int line = 0;
};

struct MemberDecl
{
    QString owner;
    QString name;
    TypeUse type; // the item type when isArray
    bool isArray = false;
    QString itemName;
    bool optional = false;
    bool nillable = false;
    int line = 0;
};

struct CatalogDecl
{
    QString ns;
    bool elements = false;    // every class also has its global-element class
    bool unqualified = false; // members written without namespace
    QList<CatalogTypeDecl> types;
    QList<MemberDecl> members;
};

// One contract unit: its interfaces and the types it registers, in the order it registers them.
struct UnitDecl
{
    QString name;
    QList<InterfaceDecl> interfaces;
    QList<CatalogDecl> catalogs;
};

} // namespace services
