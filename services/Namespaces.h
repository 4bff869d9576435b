#pragma once

#include <QString>
#include <optional>

// The namespaces of the service contracts, in one place. Contract files name them as @name.
namespace services::ns {

// The namespace WCF and ASMX services use when none is configured (@service).
QString defaultService();
// DC(N): the default WCF data-contract namespace of the CLR namespace N (dc:N in the files).
QString dataContract(QStringView clrNamespace);
// WCF serialization arrays (@arrays) and message bodies (@message).
QString serializationArrays();
QString wcfMessage();

// Placeholders for the namespaces the providers publish in their service descriptions; they
// are replaced here, and only here, once those descriptions are at hand (see README.md).
QString routeTracking();    // @routeTracking, also the provider's service address
QString freightPayment();   // @freightPayment
QString meatTraceability(); // @meatTraceability
QString customerRest();     // @customerRest, DC of the customer-specific Rest sub-namespace

// The namespace a contract file's @name stands for, if it is one of the above.
std::optional<QString> builtIn(QStringView name);

} // namespace services::ns
