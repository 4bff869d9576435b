#pragma once

#include "platform/soap/InvokableInterface.h"

#include <QMutex>
#include <memory>
#include <vector>

namespace soap {

// Invokable-interface registry. Registration goes in the contract's steps: the interface with
// its namespace and encoding, its SOAP action pattern, its style, then its operations in
// declaration order. Entries never move or go away.
class InvokableRegistry
{
public:
    InvokableRegistry();
    ~InvokableRegistry();
    InvokableRegistry(const InvokableRegistry &) = delete;
    InvokableRegistry &operator=(const InvokableRegistry &) = delete;

    // A name registered before keeps its first registration (answers false, with a warning).
    bool registerInterface(const QString &name, const QString &ns, const QString &encoding);
    void registerSoapAction(QStringView interfaceName, const QString &pattern);
    void registerStyle(QStringView interfaceName, MessageStyle style);
    // Appends an operation; one whose name the interface already has is refused with a warning.
    bool registerOperation(QStringView interfaceName, OperationInfo operation);

    const InterfaceInfo *find(QStringView name) const;
    std::vector<const InterfaceInfo *> all() const;

private:
    InterfaceInfo *findLocked(QStringView name) const;

    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<InterfaceInfo>> m_interfaces;
};

// The process-wide registry the contracts register with.
InvokableRegistry &invokables();

} // namespace soap
