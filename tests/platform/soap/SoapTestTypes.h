#pragma once

#include "platform/soap/InvokableInterface.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/TypeRegistry.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <vector>

namespace soaptest {

inline const QString kCargaNs = QStringLiteral("urn:test:carga");
inline const QString kWsNs = QStringLiteral("urn:test:ws");
inline const QString kArraysNs = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
inline const QString kTempuri = QStringLiteral("http://tempuri.org/");

// A load with lists of drivers and invoices, a small return wrapper and the interfaces that
// carry them, registered in a registry of the test's own.
struct Contracts
{
    soap::TypeRegistry types;
    soap::InterfaceInfo document;  // ITeste, document/literal
    soap::InterfaceInfo rpc;       // IRpc, RPC/encoded in ISO-8859-1

    Contracts();
    const soap::RemotableType &type(const QString &name, const QString &ns = kCargaNs) const;
    std::unique_ptr<soap::Remotable> make(const QString &name) const { return soap::Remotable::create(type(name)); }
};

// Elements of a document as an independent reader sees them.
struct Element
{
    int depth = 0;
    QString ns;
    QString name;
    QString text;
    QMap<QString, QString> attributes; // "{ns}name" -> value
};
std::vector<Element> elementsOf(const QByteArray &xml);
const Element *findElement(const std::vector<Element> &all, const QString &ns, const QString &name);

} // namespace soaptest
