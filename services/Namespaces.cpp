/*
 * Holds the namespace strings of the contracts and maps the short names used in contract files to
 * them. builtIn calls the same functions that code can call directly, so each string is written in
 * one place and a change reaches both.
 */
#include "services/Namespaces.h"

namespace services::ns {

QString defaultService()
{
    return QStringLiteral("http://tempuri.org/");
}

QString dataContract(QStringView clrNamespace)
{
    // The CLR name is appended as it stands, with no check, so an empty one yields the bare
    // prefix.
    return QStringLiteral("http://schemas.datacontract.org/2004/07/") + clrNamespace.toString();
}

QString serializationArrays()
{
    return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
}

QString wcfMessage()
{
    return QStringLiteral("http://schemas.microsoft.com/Message");
}

QString routeTracking()
{
    return QStringLiteral("http://route-tracking.example/SiviraFullWebService");
}

QString freightPayment()
{
    return QStringLiteral("http://freight-payment.example/WSTransacional");
}

QString meatTraceability()
{
    return QStringLiteral("http://meat-traceability.example/LeitorCarnesWS");
}

QString customerRest()
{
    return dataContract(u"Dominio.ObjetosDeValor.WebService.Rest.ClienteEspecifico");
}

std::optional<QString> builtIn(QStringView name)
{
    // Names are compared exactly, case included; an unknown one gives nullopt, not an empty
    // namespace.
    if (name == u"service")
        return defaultService();
    if (name == u"arrays")
        return serializationArrays();
    if (name == u"message")
        return wcfMessage();
    if (name == u"routeTracking")
        return routeTracking();
    if (name == u"freightPayment")
        return freightPayment();
    if (name == u"meatTraceability")
        return meatTraceability();
    if (name == u"customerRest")
        return customerRest();
    return std::nullopt;
}

} // namespace services::ns
