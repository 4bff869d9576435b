#pragma once

#include "platform/Error.h"

namespace soap {

// A message that cannot be written or read: a value that does not fit its declaration,
// a malformed or unexpected document.
class Error : public platform::Error
{
public:
    using platform::Error::Error;
};

// The service answered with a SOAP fault instead of a response.
class Fault : public Error
{
public:
    Fault(QString code, QString text, QString detail);

    const QString &code() const noexcept { return m_code; }
    const QString &text() const noexcept { return m_text; }
    // The fault's detail element as XML text, empty when there is none.
    const QString &detail() const noexcept { return m_detail; }

private:
    QString m_code;
    QString m_text;
    QString m_detail;
};

} // namespace soap
