/*
 * Stores XML type descriptions under a key made of namespace and name. An entry is validated
 * first; then, under the mutex, a duplicate is refused or the entry is stored and indexed. The
 * vector owns the entries and keeps their order, while the hash only points into them for quick
 * lookup.
 */
#include "platform/soap/TypeRegistry.h"

#include <QLoggingCategory>
#include <QSet>

namespace soap {

namespace {

Q_LOGGING_CATEGORY(lcTypes, "conferencia.soap.types")

QString key(QStringView name, QStringView ns)
{
    // A newline cannot occur in a namespace or an XML name.
    return ns.toString() + u'\n' + name.toString();
}

// Answers an empty string for a usable entry, otherwise the reason for the log. Types it refers to
// are not looked up, so they may be registered later.
QString problemOf(const RemotableType &type)
{
    if (type.name.isEmpty())
        return QStringLiteral("no XML name");
    switch (type.kind) {
    case TypeKind::Class: {
        QSet<QString> seen;
        for (const PropertyInfo &p : type.properties) {
            if (p.name.isEmpty() || p.type.name.isEmpty())
                return QStringLiteral("a member without name or type");
            if (p.isArray && p.itemName.isEmpty())
                return QStringLiteral("array member %1 without item name").arg(p.name);
            // Lookup by name stops at the first match, so a second member of the same name could
            // not be reached.
            if (seen.contains(p.name))
                return QStringLiteral("member %1 declared twice").arg(p.name);
            seen.insert(p.name);
        }
        break;
    }
    case TypeKind::Array:
        if (type.itemType.name.isEmpty() || type.itemName.isEmpty())
            return QStringLiteral("an array without item type or item name");
        break;
    case TypeKind::Simple:
        // The base must be XML Schema's own; a restriction of another registered simple type is
        // refused.
        if (!type.base.isXsd())
            return QStringLiteral("a simple type not based on an XML Schema type");
        break;
    case TypeKind::Enumeration:
    case TypeKind::AnyXml:
        break;
    }
    return {};
}

} // namespace

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

const RemotableType *TypeRegistry::add(RemotableType type)
{
    // Needs no lock, as it reads only the argument.
    const QString problem = problemOf(type);
    if (!problem.isEmpty()) {
        qCWarning(lcTypes) << "type" << type.name << "in" << type.ns << "refused:" << problem;
        return nullptr;
    }
    QMutexLocker lock(&m_mutex);
    // Taken before the type is moved into its entry, which would leave name and ns unusable. Name
    // Sala in urn:x gives "urn:x", a newline, "Sala".
    const QString k = key(type.name, type.ns);
    if (m_index.contains(k)) {
        qCWarning(lcTypes) << "type" << type.name << "in" << type.ns << "is already registered";
        return nullptr;
    }
    m_types.push_back(std::make_unique<RemotableType>(std::move(type)));
    // Points at the heap object, not at the vector's slot, so later registrations do not
    // invalidate it.
    const RemotableType *entry = m_types.back().get();
    m_index.insert(k, entry);
    return entry;
}

const RemotableType *TypeRegistry::find(QStringView name, QStringView ns) const
{
    QMutexLocker lock(&m_mutex);
    return m_index.value(key(name, ns), nullptr);
}

std::vector<const RemotableType *> TypeRegistry::all() const
{
    QMutexLocker lock(&m_mutex);
    std::vector<const RemotableType *> out;
    out.reserve(m_types.size());
    for (const auto &t : m_types)
        out.push_back(t.get());
    return out;
}

int TypeRegistry::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_types.size());
}

TypeRegistry &remotableTypes()
{
    static TypeRegistry registry;
    return registry;
}

} // namespace soap
