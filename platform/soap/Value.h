#pragma once

#include "platform/soap/XsValues.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <variant>
#include <vector>

namespace soap {

class Remotable;

// A member, parameter or result value. It owns what it holds: a data object, a value object,
// or the items of an array, which it destroys in order before the array itself.
class Value
{
public:
    enum class Kind { Absent, Nil, Simple, Decimal, DateTime, Object, Array };
    using Items = std::vector<Value>;

    Value();
    Value(QVariant simple);
    Value(const QString &text);
    Value(const char *utf8);
    Value(int number);
    Value(qint64 number);
    Value(double number);
    Value(bool flag);
    Value(XsDecimal decimal);
    Value(XsDateTime dateTime);
    Value(std::unique_ptr<Remotable> object);
    ~Value();

    Value(Value &&other) noexcept;
    Value &operator=(Value &&other) noexcept;
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;

    static Value nil();
    static Value array(Items items = {});

    Kind kind() const noexcept;
    bool isAbsent() const noexcept { return kind() == Kind::Absent; }
    bool isNil() const noexcept { return kind() == Kind::Nil; }

    // Each accessor answers an empty/null result when the value is of another kind.
    const QVariant &simple() const;
    const XsDecimal *decimal() const;
    const XsDateTime *dateTime() const;
    Remotable *object() const;
    const Items &items() const;
    Items *mutableItems();

    // Destroys what the value holds and leaves it absent.
    void reset() noexcept;

private:
    struct Nil {};
    std::variant<std::monostate, Nil, QVariant, XsDecimal, XsDateTime, std::unique_ptr<Remotable>, Items> m_data;
};

// A parameter value with the parameter's name, as the request writer and the response reader pass them.
struct NamedValue
{
    QString name;
    Value value;
};
using Arguments = std::vector<NamedValue>;

} // namespace soap
