/*
 * Builds the exception for a SOAP fault, with a message made of code and text.
 */
#include "platform/soap/SoapError.h"

#include <QCoreApplication>

namespace soap {

// The base is initialised before the members, so the message reads code and text before they are
// moved from.
Fault::Fault(QString code, QString text, QString detail)
    : Error(QCoreApplication::translate("soap", "O serviço retornou uma falha (%1): %2").arg(code, text)),
      m_code(std::move(code)), m_text(std::move(text)), m_detail(std::move(detail))
{
}

} // namespace soap
