#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <thread>

namespace testsupport {

// A TCP proxy on the loopback in front of the test cluster's Unix socket. Once stalled it stops
// forwarding and accepting but keeps every socket open: the kernel still acknowledges what a
// client sends and answers its keepalives, so neither keepalives, nor a TCP user timeout, nor the
// server's own statement timeout end a client's wait; only a client that bounds its waits itself
// gets out. When the release time after the stall has passed (or the proxy goes) it closes
// everything, so that a client without bounds ends late instead of never.
class StallingProxy
{
public:
    explicit StallingProxy(std::chrono::milliseconds releaseAfterStall = std::chrono::seconds(25));
    ~StallingProxy();
    StallingProxy(const StallingProxy &) = delete;
    StallingProxy &operator=(const StallingProxy &) = delete;

    quint16 port() const { return m_port; }
    // A libpq connection string to the database through the proxy.
    QByteArray conninfo(const QString &dbname) const;
    void stall();

private:
    void run();

    std::chrono::milliseconds m_release;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    QByteArray m_target; // the cluster's socket file
    std::thread m_thread;
};

} // namespace testsupport
