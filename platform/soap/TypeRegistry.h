#pragma once

#include "platform/soap/RemotableType.h"

#include <QHash>
#include <QMutex>
#include <memory>
#include <vector>

namespace soap {

// Remotable-type registry: every class, array, enumeration and other XML type by name and
// namespace. Entries never move or go away, so pointers to them stay valid.
class TypeRegistry
{
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry &) = delete;
    TypeRegistry &operator=(const TypeRegistry &) = delete;

    // The first registration of a name in a namespace stays; a second one, or an entry that
    // cannot be written (a class with two members of one name, an array without items), is
    // refused with a warning and answers nullptr.
    const RemotableType *add(RemotableType type);

    const RemotableType *find(QStringView name, QStringView ns) const;
    const RemotableType *find(const TypeRef &ref) const { return find(ref.name, ref.ns); }
    // Registration order.
    std::vector<const RemotableType *> all() const;
    int count() const;

private:
    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<RemotableType>> m_types;
    QHash<QString, const RemotableType *> m_index;
};

// The process-wide registry the contracts register with.
TypeRegistry &remotableTypes();

} // namespace soap
