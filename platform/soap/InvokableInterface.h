#pragma once

#include "platform/soap/RemotableType.h"

#include <QString>
#include <deque>
#include <optional>

namespace soap {

// Document/literal wraps each operation in an element named after it; the runtime's default
// is RPC/encoded.
enum class MessageStyle { RpcEncoded, Document };

enum class ParamDirection { In, Out, InOut };

// Whether a part's element lives in the operation's namespace or in no namespace at all.
enum class ElementForm { Qualified, Unqualified };

struct ParamInfo
{
    ParamInfo() = default;
    ParamInfo(QString name, TypeRef type, QString ns = {}, QString itemName = {})
        : name(std::move(name)), type(std::move(type)), ns(std::move(ns)), itemName(std::move(itemName)) {}

    QString name;        // the element name
    TypeRef type;
    QString ns;          // namespace registered for the part: its type's, empty for simple types
    QString itemName;    // items of an array-valued part
    bool nillable = false;
    bool optional = false;
    ElementForm form = ElementForm::Qualified;
    ParamDirection direction = ParamDirection::In;
};

struct ReturnInfo
{
    ReturnInfo() = default;
    ReturnInfo(QString elementName, TypeRef type, QString ns = {})
        : elementName(std::move(elementName)), type(std::move(type)), ns(std::move(ns)) {}

    QString elementName; // empty: the runtime's default, the response's first other element
    TypeRef type;
    QString ns;
    QString itemName;
    bool nillable = false;
    bool optional = false;
    ElementForm form = ElementForm::Qualified;
};

struct OperationInfo
{
    OperationInfo() = default;
    explicit OperationInfo(QString name) : name(std::move(name)) {}

    QString name;
    QList<ParamInfo> params; // declaration order
    std::optional<ReturnInfo> result;

    const ParamInfo *param(QStringView name) const;
};

struct InterfaceInfo
{
    QString name;
    QString ns;
    QString encoding; // as the contract spells it; empty when it names none
    QString soapActionPattern; // "%operationName%" stands for the operation; empty: no action
    MessageStyle style = MessageStyle::RpcEncoded;
    std::deque<OperationInfo> operations; // declaration order; a deque keeps pointers stable

    const OperationInfo *operation(QStringView name) const;
    // The SOAP action of an operation, empty when the interface sends none.
    QString soapAction(QStringView operationName) const;
};

} // namespace soap
