#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace soap {

class Remotable;

// An XML type by name and namespace; XML Schema's own types live in the XML Schema namespace.
struct TypeRef
{
    QString name;
    QString ns;

    static TypeRef xsd(const QString &name);
    bool isXsd() const;
    friend bool operator==(const TypeRef &, const TypeRef &) = default;
};

enum class TypeKind {
    Class,       // data object with ordered members
    Array,       // list of items of one type
    Enumeration, // written by member name
    Simple,      // restriction of an XML Schema type (stream bodies are base64 text)
    AnyXml,      // content taken as it comes, kept as XML text
};

// One published member of a data class, in the contract's order.
struct PropertyInfo
{
    QString name;
    TypeRef type;           // for an array-valued member, the type of its items
    bool isArray = false;   // written as a wrapper element named after the member
    QString itemName;       // element name of each item of an array-valued member
    QString itemNs;         // namespace of the items; empty means the members' own
    bool optional = false;  // written only when specified
    bool nillable = false;
};

struct RemotableType;
using RemotableFactory = std::function<std::unique_ptr<Remotable>(const RemotableType &)>;

// Registry entry of a class, array, enumeration or other XML type.
struct RemotableType
{
    RemotableType() = default;
    RemotableType(QString name, QString ns, TypeKind kind = TypeKind::Class)
        : name(std::move(name)), ns(std::move(ns)), kind(kind) {}

    QString name;
    QString ns;
    TypeKind kind = TypeKind::Class;

    // Class: the contract also declares a global element of this type, carried by a second
    // class derived from the type's without members; both answer to this name.
    bool hasElementClass = false;
    // Class and array: members and items are qualified with the type's namespace
    // (elementFormDefault="qualified"); otherwise they are written without a namespace.
    bool qualifiedMembers = true;
    QList<PropertyInfo> properties;

    TypeRef itemType; // Array
    QString itemName; // Array
    QStringList members; // Enumeration, in declaration order; empty until the provider's list is known
    TypeRef base; // Simple

    // Class: makes the instances (a typed subclass of Remotable); plain Remotable when empty.
    RemotableFactory factory;

    const PropertyInfo *property(QStringView name) const;
    int propertyIndex(QStringView name) const;
};

} // namespace soap
