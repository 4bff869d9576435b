/*
 * Forwards bytes between TCP clients on the loopback and a PostgreSQL server's Unix socket, all in
 * one polling thread. The constructor opens the listener and the wake pipe before it starts the
 * thread, which uses both. stall() and the destructor reach the thread through single bytes on
 * that pipe, so the connection map needs no lock. The thread closes the listener and the forwarded
 * sockets when its loop ends; the destructor closes the pipe after the join.
 */
#include "support/StallingProxy.h"

#include <cstring>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

int connectUnix(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (fd < 0 || size_t(path.size()) >= sizeof a.sun_path)
        return -1;
    // The length check leaves at least one byte of the zeroed sun_path untouched, so the copied
    // path stays zero-terminated.
    memcpy(a.sun_path, path.constData(), size_t(path.size()));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// send() may take only part of the data, so this repeats until all n bytes are out or the peer
// fails.
bool writeAll(int fd, const char *data, ssize_t n)
{
    while (n > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error; SIGPIPE would end the whole
        // test process.
        const ssize_t w = ::send(fd, data, size_t(n), MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        data += w;
        n -= w;
    }
    return true;
}

} // namespace

StallingProxy::StallingProxy(std::chrono::milliseconds releaseAfterStall) : m_release(releaseAfterStall)
{
    const QByteArray dir = qgetenv("PGHOST");
    const QByteArray port = qEnvironmentVariableIsEmpty("PGPORT") ? QByteArray("5432") : qgetenv("PGPORT");
    if (dir.isEmpty() || !dir.startsWith('/'))
        throw std::runtime_error("PGHOST must name the test cluster's socket folder");
    // PostgreSQL's naming for its socket file: folder /tmp and port 5432 give /tmp/.s.PGSQL.5432.
    m_target = dir + "/.s.PGSQL." + port;

    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port in the zeroed address is 0, so bind() picks a free one and getsockname() reads it
    // back.
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), len) != 0 || ::listen(m_listen, 16) != 0
        || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        throw std::runtime_error("loopback listener");
    m_port = ntohs(a.sin_port);
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    m_thread = std::thread([this] { run(); });
}

StallingProxy::~StallingProxy()
{
    const char stop = 'q';
    (void)!::write(m_wake[1], &stop, 1);
    m_thread.join();
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

QByteArray StallingProxy::conninfo(const QString &dbname) const
{
    return "host=127.0.0.1 port=" + QByteArray::number(m_port) + " dbname=" + dbname.toUtf8();
}

// Only queues the request and returns; run() acts on it when it next reads the pipe.
void StallingProxy::stall()
{
    const char s = 's';
    (void)!::write(m_wake[1], &s, 1);
}

void StallingProxy::run()
{
    std::map<int, int> peer; // each side of a forwarded connection -> the other side
    bool stalled = false;
    std::chrono::steady_clock::time_point release;
    for (;;) {
        // Slot 0 is the pipe, slot 1 the listener, and forwarded sockets follow from slot 2. The
        // loops below rely on this order.
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}};
        if (!stalled) {
            fds.push_back({m_listen, POLLIN, 0});
            for (const auto &p : peer)
                fds.push_back({p.first, POLLIN, 0});
        }
        int timeout = -1;
        if (stalled) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(release - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            timeout = int(left.count());
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0)
            continue;
        if (fds[0].revents) {
            char c = 0;
            (void)!::read(m_wake[0], &c, 1);
            if (c == 'q')
                break;
            // A repeated stall does not push the release time back.
            if (c == 's' && !stalled) {
                stalled = true;
                release = std::chrono::steady_clock::now() + m_release;
            }
            continue;
        }
        if (fds[1].revents & POLLIN) {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client >= 0 ? connectUnix(m_target) : -1;
            if (server >= 0) {
                // Stored in both directions, so data from either side finds its partner with one
                // lookup.
                peer[client] = server;
                peer[server] = client;
            } else if (client >= 0) {
                ::close(client);
            }
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            // A socket may already have been closed earlier in this pass, together with its
            // partner.
            if (!fds[i].revents || !peer.count(fds[i].fd))
                continue;
            char buf[65536];
            const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
            const int other = peer[fds[i].fd];
            if (n > 0 && writeAll(other, buf, n))
                continue;
            ::close(fds[i].fd);
            ::close(other);
            peer.erase(fds[i].fd);
            peer.erase(other);
        }
    }
    // Each side is a key of its own, so closing the keys closes both ends.
    for (const auto &p : peer)
        ::close(p.first);
    ::close(m_listen);
}

} // namespace testsupport
