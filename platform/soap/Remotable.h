#pragma once

#include "platform/soap/RemotableType.h"
#include "platform/soap/Value.h"

#include <memory>
#include <vector>

namespace soap {

// Base of every data class: one value per published member, in the type's order, each with
// its specified flag (a member is specified once it was set). The object owns its nested data
// objects, value objects and array items and destroys them, member by member and each array's
// items before the array, before itself.
class Remotable
{
public:
    // The type must be a registered class; it must outlive the object (registry entries do).
    explicit Remotable(const RemotableType &type);
    virtual ~Remotable();
    Remotable(const Remotable &) = delete;
    Remotable &operator=(const Remotable &) = delete;

    // An instance of the class, through its factory when it has one.
    static std::unique_ptr<Remotable> create(const RemotableType &type);

    const RemotableType &type() const noexcept { return *m_type; }

    // Stores the value and marks the member specified; an absent value unsets it. Throws
    // soap::Error for an unknown member or a value that cannot be one (a list for a single
    // member, an object for a text).
    void set(QStringView member, Value value);
    // Adds an item to an array-valued member, which becomes specified.
    void append(QStringView member, Value item);
    // The member goes back to not specified and is not written.
    void unset(QStringView member);

    bool isSpecified(QStringView member) const;
    // Absent when the member is not specified.
    const Value &get(QStringView member) const;
    const Value &valueAt(int index) const { return m_values.at(std::size_t(index)); }

    QVariant simple(QStringView member) const { return get(member).simple(); }
    Remotable *object(QStringView member) const { return get(member).object(); }
    const Value::Items &items(QStringView member) const { return get(member).items(); }

private:
    int indexOf(QStringView member) const;

    const RemotableType *m_type;
    std::vector<Value> m_values;
};

} // namespace soap
