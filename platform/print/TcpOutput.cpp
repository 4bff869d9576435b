/*
 * Sends data to a network printer over a non-blocking TCP socket, with deadlines in place of
 * blocking calls. The constructor resolves the host and tries its addresses in turn until one
 * connects, so an object that exists starts out connected. Each write has its own time limit.
 * close() either just closes or ends the sending side and reads until the printer closes too;
 * after it, write() throws.
 */
#include "platform/print/TcpOutput.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/print/FdIo.h"
#include "platform/print/PrintError.h"

namespace print {

namespace {

// unique_ptr skips the deleter for null, so a lookup that returned no list needs no special case.
struct AddrInfoDeleter
{
    void operator()(addrinfo *a) const { ::freeaddrinfo(a); }
};
using AddrInfoPtr = std::unique_ptr<addrinfo, AddrInfoDeleter>;

// One connection attempt to one address; an invalid descriptor and the reason on failure.
UniqueFd connectTo(const addrinfo &a, const QDeadlineTimer &deadline, QString &why)
{
    UniqueFd fd(::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol));
    if (!fd.valid()) {
        why = errnoText(errno);
        return {};
    }
    // A non-blocking connect may succeed at once; otherwise EINPROGRESS means the outcome comes
    // later.
    if (::connect(fd.get(), a.ai_addr, a.ai_addrlen) == 0)
        return fd;
    if (errno != EINPROGRESS) {
        why = errnoText(errno);
        return {};
    }
    if (!waitReady(fd.get(), POLLOUT, deadline)) {
        why = QStringLiteral("connection timed out");
        return {};
    }
    int err = 0;
    socklen_t len = sizeof err;
    // The socket also turns writable when the connection failed, so only SO_ERROR tells a
    // connection from a refusal.
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        err = errno;
    if (err != 0) {
        why = errnoText(err);
        return {};
    }
    return fd;
}

} // namespace

TcpOutput::TcpOutput(const QString &host, quint16 port, const PrintSettings &settings)
    : m_peer(QStringLiteral("%1:%2").arg(host).arg(port)),
      m_ioTimeoutMs(settings.ioTimeoutMs),
      m_waitClose(settings.waitPrinterClose)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type getaddrinfo may list an address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const int rc = ::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found);
    AddrInfoPtr list(found);
    if (rc != 0)
        throw PrintError(PrintError::Step::Open, QStringLiteral("%1: %2").arg(m_peer, QString::fromLocal8Bit(::gai_strerror(rc))));

    // One deadline covers all addresses: with 5000 ms, a first address refused after 200 ms leaves
    // 4800 ms for the rest. If all fail, the error carries the last attempt's reason.
    const QDeadlineTimer deadline(settings.connectTimeoutMs);
    QString why;
    for (const addrinfo *a = list.get(); a && !m_fd.valid(); a = a->ai_next)
        m_fd = connectTo(*a, deadline, why);
    if (!m_fd.valid())
        throw PrintError(PrintError::Step::Open, QStringLiteral("%1: %2").arg(m_peer, why));
}

void TcpOutput::write(const QByteArray &data)
{
    if (!m_fd.valid())
        throw PrintError(PrintError::Step::Write, QStringLiteral("%1 is closed").arg(m_peer));
    writeAllBefore(m_fd.get(), data, QDeadlineTimer(m_ioTimeoutMs), true);
}

void TcpOutput::close()
{
    if (!m_fd.valid())
        return;
    // Moving the descriptor out marks the object closed at once, so a second close() does nothing
    // even if this one throws, and the local owner closes the socket on every way out.
    UniqueFd fd = std::move(m_fd);
    if (!m_waitClose) {
        if (fd.close() != 0)
            throw PrintError(PrintError::Step::Close, QStringLiteral("%1: %2").arg(m_peer, errnoText(errno)));
        return;
    }
    // Ends only the sending direction: the printer sees the end of the data while its replies and
    // its own close can still be received.
    if (::shutdown(fd.get(), SHUT_WR) != 0)
        throw PrintError(PrintError::Step::Close, QStringLiteral("%1: %2").arg(m_peer, errnoText(errno)));
    // Whatever the printer says back (status on its back channel) is read and dropped.
    const QDeadlineTimer deadline(m_ioTimeoutMs);
    char buf[512];
    for (;;) {
        const ssize_t n = ::recv(fd.get(), buf, sizeof buf, 0);
        if (n == 0)
            return;
        if (n > 0 || errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            // A reset means the printer dropped data it had not read.
            throw PrintError(PrintError::Step::Close, QStringLiteral("%1: %2").arg(m_peer, errnoText(errno)));
        if (!waitReady(fd.get(), POLLIN, deadline))
            throw PrintError(PrintError::Step::Close,
                             QStringLiteral("%1 did not take the data within %2 ms").arg(m_peer).arg(m_ioTimeoutMs));
    }
}

} // namespace print
