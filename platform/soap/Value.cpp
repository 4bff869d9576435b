/*
 * Implements a move-only holder whose variant has one alternative per Kind. Constructors and
 * factories choose the alternative, and accessors answer null or a shared empty object when
 * another one is held. Destruction and move assignment both go through reset, which fixes the
 * order in which array items die.
 */
#include "platform/soap/Value.h"

#include "platform/soap/Remotable.h"

namespace soap {

Value::Value() = default;
Value::Value(QVariant simple) : m_data(std::move(simple)) {}
Value::Value(const QString &text) : m_data(QVariant(text)) {}
// Without this overload a string literal would convert to bool and be stored as true.
Value::Value(const char *utf8) : m_data(QVariant(QString::fromUtf8(utf8))) {}
Value::Value(int number) : m_data(QVariant(number)) {}
Value::Value(qint64 number) : m_data(QVariant(number)) {}
Value::Value(double number) : m_data(QVariant(number)) {}
Value::Value(bool flag) : m_data(QVariant(flag)) {}
Value::Value(XsDecimal decimal) : m_data(std::move(decimal)) {}
Value::Value(XsDateTime dateTime) : m_data(std::move(dateTime)) {}

// A null pointer is stored as nil, so a value built here as an object has one behind it.
Value::Value(std::unique_ptr<Remotable> object)
{
    if (object)
        m_data = std::move(object);
    else
        m_data = Nil{};
}

Value::~Value()
{
    reset();
}

Value::Value(Value &&other) noexcept : m_data(std::move(other.m_data))
{
    // A moved-from variant keeps its alternative, for instance an object with a null pointer, so
    // it is made absent explicitly.
    other.m_data = std::monostate{};
}

Value &Value::operator=(Value &&other) noexcept
{
    // Assigning a value to itself would otherwise reset it before the move.
    if (this != &other) {
        reset();
        m_data = std::move(other.m_data);
        other.m_data = std::monostate{};
    }
    return *this;
}

Value Value::nil()
{
    Value v;
    v.m_data = Nil{};
    return v;
}

Value Value::array(Items items)
{
    Value v;
    v.m_data = std::move(items);
    return v;
}

Value::Kind Value::kind() const noexcept
{
    // Relies on Kind listing its entries in the order of the variant's alternatives: index 0 is
    // monostate and Absent, 5 the object pointer and Object. Change both together.
    return static_cast<Kind>(m_data.index());
}

const QVariant &Value::simple() const
{
    // Static because the result is a reference that must outlive the call.
    static const QVariant none;
    const auto *v = std::get_if<QVariant>(&m_data);
    return v ? *v : none;
}

const XsDecimal *Value::decimal() const
{
    return std::get_if<XsDecimal>(&m_data);
}

const XsDateTime *Value::dateTime() const
{
    return std::get_if<XsDateTime>(&m_data);
}

Remotable *Value::object() const
{
    const auto *p = std::get_if<std::unique_ptr<Remotable>>(&m_data);
    return p ? p->get() : nullptr;
}

const Value::Items &Value::items() const
{
    static const Items none;
    const auto *v = std::get_if<Items>(&m_data);
    return v ? *v : none;
}

Value::Items *Value::mutableItems()
{
    return std::get_if<Items>(&m_data);
}

void Value::reset() noexcept
{
    // Items go first, in order, then the array; the variant would leave the order to the library.
    if (auto *items = std::get_if<Items>(&m_data)) {
        for (Value &item : *items)
            item.reset();
        items->clear();
    }
    m_data = std::monostate{};
}

} // namespace soap
