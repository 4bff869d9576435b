/*
 * Keeps the interface descriptions behind one mutex and hands out plain pointers to them. An
 * interface has to be registered first: the action, style and operation steps look it up by name
 * and, when it is missing, log a warning and change nothing. The lock is taken by the public
 * methods, and the shared lookup relies on that.
 */
#include "platform/soap/InvokableRegistry.h"

#include <QLoggingCategory>

namespace soap {

namespace {
Q_LOGGING_CATEGORY(lcInvokables, "conferencia.soap.interfaces")
}

InvokableRegistry::InvokableRegistry() = default;
InvokableRegistry::~InvokableRegistry() = default;

// The caller must already hold m_mutex; it is not recursive, so locking it again here would
// deadlock.
InterfaceInfo *InvokableRegistry::findLocked(QStringView name) const
{
    for (const auto &i : m_interfaces)
        if (i->name == name)
            return i.get();
    return nullptr;
}

bool InvokableRegistry::registerInterface(const QString &name, const QString &ns, const QString &encoding)
{
    QMutexLocker lock(&m_mutex);
    if (name.isEmpty() || findLocked(name)) {
        qCWarning(lcInvokables) << "interface" << name << "refused: empty or already registered";
        return false;
    }
    auto info = std::make_unique<InterfaceInfo>();
    info->name = name;
    info->ns = ns;
    info->encoding = encoding;
    // The entry itself stays on the heap, so when the vector grows only the unique_ptr moves and
    // pointers given out by find() remain valid.
    m_interfaces.push_back(std::move(info));
    return true;
}

void InvokableRegistry::registerSoapAction(QStringView interfaceName, const QString &pattern)
{
    QMutexLocker lock(&m_mutex);
    if (InterfaceInfo *i = findLocked(interfaceName))
        i->soapActionPattern = pattern;
    else
        qCWarning(lcInvokables) << "SOAP action for unknown interface" << interfaceName;
}

void InvokableRegistry::registerStyle(QStringView interfaceName, MessageStyle style)
{
    QMutexLocker lock(&m_mutex);
    if (InterfaceInfo *i = findLocked(interfaceName))
        i->style = style;
    else
        qCWarning(lcInvokables) << "style for unknown interface" << interfaceName;
}

bool InvokableRegistry::registerOperation(QStringView interfaceName, OperationInfo operation)
{
    QMutexLocker lock(&m_mutex);
    InterfaceInfo *i = findLocked(interfaceName);
    // The null test has to come first, as the last condition goes through the pointer.
    if (!i || operation.name.isEmpty() || i->operation(operation.name)) {
        qCWarning(lcInvokables) << "operation" << operation.name << "of" << interfaceName
                                << "refused: unknown interface, empty or repeated name";
        return false;
    }
    i->operations.push_back(std::move(operation));
    return true;
}

const InterfaceInfo *InvokableRegistry::find(QStringView name) const
{
    QMutexLocker lock(&m_mutex);
    return findLocked(name);
}

std::vector<const InterfaceInfo *> InvokableRegistry::all() const
{
    QMutexLocker lock(&m_mutex);
    std::vector<const InterfaceInfo *> out;
    for (const auto &i : m_interfaces)
        out.push_back(i.get());
    return out;
}

InvokableRegistry &invokables()
{
    // Built on the first call, so a contract that registers during static initialisation finds it
    // ready whatever the order of the translation units.
    static InvokableRegistry registry;
    return registry;
}

} // namespace soap
