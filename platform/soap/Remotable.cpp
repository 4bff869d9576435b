/*
 * Holds a data object's member values in a vector that runs parallel to its type's property list.
 * Access by name goes through indexOf, whose result serves both lists, and set and append check
 * the value against the property before storing it. A member counts as specified when its slot is
 * not absent, so no separate flag is kept.
 */
#include "platform/soap/Remotable.h"

#include "platform/soap/SoapError.h"

#include <QCoreApplication>

namespace soap {

namespace {

// Compares shapes, not exact types: a text passes for an int member, and nil passes even where the
// member is not nillable.
bool fits(const PropertyInfo &p, const Value &v)
{
    if (v.isNil())
        return true;
    if (p.isArray)
        return v.kind() == Value::Kind::Array;
    // A single member may still take a list when its type is not XML Schema's own, since that type
    // can be a registered array.
    if (v.kind() == Value::Kind::Array)
        return !p.type.isXsd();
    if (v.kind() == Value::Kind::Object)
        return !p.type.isXsd() || p.type.name == u"anyType";
    return true;
}

} // namespace

Remotable::Remotable(const RemotableType &type)
    : m_type(&type), m_values(std::size_t(type.properties.size()))
{
    Q_ASSERT(type.kind == TypeKind::Class);
}

Remotable::~Remotable()
{
    // Resets the slots in declaration order; the vector's own destructor does not promise an
    // order.
    for (Value &v : m_values)
        v.reset();
}

std::unique_ptr<Remotable> Remotable::create(const RemotableType &type)
{
    if (type.factory)
        return type.factory(type);
    return std::make_unique<Remotable>(type);
}

int Remotable::indexOf(QStringView member) const
{
    const int i = m_type->propertyIndex(member);
    if (i < 0)
        throw Error(QCoreApplication::translate("soap", "O tipo %1 não tem o membro %2.")
                        .arg(m_type->name, member.toString()));
    return i;
}

void Remotable::set(QStringView member, Value value)
{
    const int i = indexOf(member);
    if (!fits(m_type->properties[i], value))
        throw Error(QCoreApplication::translate("soap", "Valor incompatível com o membro %1 do tipo %2.")
                        .arg(member.toString(), m_type->name));
    m_values[std::size_t(i)] = std::move(value);
}

void Remotable::append(QStringView member, Value item)
{
    const int i = indexOf(member);
    if (!m_type->properties[i].isArray || item.isAbsent() || item.kind() == Value::Kind::Array)
        throw Error(QCoreApplication::translate("soap", "Valor incompatível com o membro %1 do tipo %2.")
                        .arg(member.toString(), m_type->name));
    // An unset or nil member has no item list yet and gets an empty one; later calls find it and
    // keep the earlier items.
    Value &slot = m_values[std::size_t(i)];
    if (!slot.mutableItems())
        slot = Value::array();
    slot.mutableItems()->push_back(std::move(item));
}

void Remotable::unset(QStringView member)
{
    m_values[std::size_t(indexOf(member))].reset();
}

bool Remotable::isSpecified(QStringView member) const
{
    return !m_values[std::size_t(indexOf(member))].isAbsent();
}

const Value &Remotable::get(QStringView member) const
{
    return m_values[std::size_t(indexOf(member))];
}

} // namespace soap
