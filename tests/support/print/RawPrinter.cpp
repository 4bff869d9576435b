/*
 * Plays a network label printer on a loopback port: it stores what each connection sends as one
 * job and answers the status query ~HS. One thread does all socket work in run(), while tests read
 * jobs and times or set the status under m_mutex. A job counts once the sender closes its side,
 * and m_changed then wakes waitForJobs(). The destructor writes to the wake pipe and joins the
 * thread before it closes the listener and the pipe.
 */
#include "support/print/RawPrinter.h"

#include <chrono>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// Port 0 in the zeroed address makes the system choose; the choice goes back through port. The
// caller owns the descriptor.
int loopbackListener(quint16 &port, bool listen_)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), len) != 0
        || (listen_ && ::listen(fd, 16) != 0)
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        throw std::runtime_error("loopback listener");
    port = ntohs(a.sin_port);
    return fd;
}

} // namespace

quint16 closedPort()
{
    quint16 port = 0;
    // Bound but not listening: connections to it are refused while it is held, and the port
    // is not handed out again while it is bound.
    static const int held = loopbackListener(port, false);
    // Both statics are set on the first call only. Later calls leave their local port at 0 and
    // return the number kept here.
    static const quint16 heldPort = port;
    (void)held;
    return heldPort;
}

RawPrinter::RawPrinter(Mode mode) : m_mode(mode)
{
    m_listen = loopbackListener(m_port, true);
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    m_thread = std::thread([this] { run(); });
}

RawPrinter::~RawPrinter()
{
    const char stop = 'x';
    (void)!::write(m_wake[1], &stop, 1);
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

QByteArray RawPrinter::url() const
{
    return "tcp://127.0.0.1:" + QByteArray::number(m_port);
}

// Returns all jobs so far: fewer than n after a timeout, or more than n if others came in.
QList<QByteArray> RawPrinter::waitForJobs(int n, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before waiting, so jobs that arrived earlier return at once.
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_jobs.size() >= n; });
    return m_jobs;
}

std::vector<std::chrono::steady_clock::time_point> RawPrinter::receivedAt()
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

QList<QByteArray> RawPrinter::jobs()
{
    std::lock_guard lock(m_mutex);
    return m_jobs;
}

void RawPrinter::setStatus(const Status &status)
{
    std::lock_guard lock(m_mutex);
    m_status = status;
}

// Builds three lines, each framed by the bytes 02 and 03 and ended by CR LF. A silent printer
// gives an empty reply, which run() does not send.
QByteArray RawPrinter::statusReply()
{
    std::lock_guard lock(m_mutex);
    if (m_status.silent)
        return {};
    const auto f = [](bool b) { return b ? '1' : '0'; };
    QByteArray r;
    // The literal is split after \x02 because a hex escape would swallow the digits that follow.
    // With paper out and no pause the line begins "030,1,0,1245".
    r += "\x02" "030," + QByteArray(1, f(m_status.paperOut)) + ',' + f(m_status.paused)
         + ",1245,000,0,0,0,000,0,0,0\x03\r\n";
    r += "\x02" "001,0," + QByteArray(1, f(m_status.headUp)) + ',' + f(m_status.ribbonOut)
         + ",1,2,6,0,00000000,1,000\x03\r\n";
    r += "\x02" "1234,0\x03\r\n";
    return r;
}

void RawPrinter::run()
{
    using Clock = std::chrono::steady_clock;
    std::map<int, QByteArray> open; // connection -> bytes so far
    std::map<int, Clock::time_point> closing; // read to its end, closed at that time
    for (;;) {
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
        // Unread connections stay open, so the sender's data piles up until its writes block.
        if (m_mode != Mode::NeverRead)
            for (const auto &c : open)
                fds.push_back({c.first, POLLIN, 0});
        int timeout = -1;
        for (const auto &c : closing) {
            // Clamped at 0, because poll() takes a negative timeout as waiting without end. With
            // 1500 ms and 400 ms left, the timeout becomes 400.
            const int left = int(qMax<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(c.second - Clock::now()).count()));
            timeout = timeout < 0 ? left : qMin(timeout, left);
        }
        const int ready = ::poll(fds.data(), fds.size(), timeout);
        // Runs before the check of poll()'s result, so sockets that are due get closed even after
        // an interrupted wait.
        for (auto c = closing.begin(); c != closing.end();) {
            if (c->second > Clock::now()) {
                ++c;
                continue;
            }
            ::close(c->first);
            c = closing.erase(c);
        }
        if (ready < 0)
            continue;
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                open.emplace(c, QByteArray());
                ++m_connections;
            }
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            char buf[65536];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            // The reference points into the map and must not be used after the entry is erased.
            QByteArray &sofar = open[fds[i].fd];
            if (n > 0) {
                sofar.append(buf, n);
                // Compares everything received on the connection, so a job that merely contains
                // ~HS further in gets no answer.
                if (sofar == "~HS") {
                    ++m_statusQueries;
                    const QByteArray reply = statusReply();
                    if (!reply.isEmpty())
                        (void)!::write(fds[i].fd, reply.constData(), reply.size());
                } else if (m_refuse && !sofar.startsWith("~HS")) {
                    {
                        // Later status queries then report the paper as out, which matches the
                        // refused job.
                        std::lock_guard lock(m_mutex);
                        m_status.paperOut = true;
                    }
                    // Lingering for zero seconds makes close() reset the connection, so the sender
                    // sees an error and not a normal end.
                    const linger hard{1, 0};
                    ::setsockopt(fds[i].fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                    ::close(fds[i].fd);
                    open.erase(fds[i].fd);
                }
                continue;
            }
            // A connection that carried just the query is no job. One that closes without sending
            // anything is stored as an empty job.
            if (sofar == "~HS") {
                ::close(fds[i].fd);
                open.erase(fds[i].fd);
                continue;
            }
            {
                // Job and time are added under one lock, so equal indexes in the two lists belong
                // together.
                std::lock_guard lock(m_mutex);
                m_jobs << open[fds[i].fd];
                m_received.push_back(std::chrono::steady_clock::now());
            }
            m_changed.notify_all();
            // The sender has finished but sees the printer's side stay open for another 1.5 s.
            if (m_mode == Mode::SlowClose)
                closing.emplace(fds[i].fd, Clock::now() + std::chrono::milliseconds(1500));
            else
                ::close(fds[i].fd);
            // Also needed for slow closing: a socket at its end stays readable and would wake
            // poll() again and again.
            open.erase(fds[i].fd);
        }
    }
    for (const auto &c : open)
        ::close(c.first);
    // Sockets still waiting for their slow close are in this map alone, since they have left open.
    for (const auto &c : closing)
        ::close(c.first);
}

} // namespace testsupport
