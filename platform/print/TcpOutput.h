#pragma once

#include "platform/print/PortOutput.h"
#include "platform/print/UniqueFd.h"

namespace print {

// A raw network printer (port 9100 style): connect within the connect timeout, write everything,
// then end our side and wait for the printer to close its own, which says it has read it all.
class TcpOutput : public PortOutput
{
public:
    TcpOutput(const QString &host, quint16 port, const PrintSettings &settings);
    void write(const QByteArray &data) override;
    void close() override;
    // The open connection, for a question the printer answers on it (its status).
    int descriptor() const { return m_fd.get(); }

private:
    QString m_peer;
    UniqueFd m_fd;
    int m_ioTimeoutMs;
    bool m_waitClose;
};

} // namespace print
