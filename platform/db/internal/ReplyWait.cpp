#include "platform/db/internal/ReplyWait.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace db::internal {

namespace {

using Clock = std::chrono::steady_clock;

// A cancel request that takes longer than this is not worth waiting for: the server that would
// act on it is not answering, and the statement is given up instead.
constexpr std::chrono::milliseconds kCancelLimit{2000};
// How long a cancelled statement has to report that it ended.
constexpr std::chrono::milliseconds kCancelGrace{2000};

Clock::time_point deadlineAfter(std::chrono::milliseconds limit)
{
    return limit.count() > 0 ? Clock::now() + limit : Clock::time_point::max();
}

QString seconds(std::chrono::milliseconds limit)
{
    return QLocale().toString(double(limit.count()) / 1000.0, 'g', 4);
}

} // namespace

// The owner waits on the server: interruptions asked for now count.
class ReplyWait::Window
{
public:
    explicit Window(ReplyWait &w) : m_w(w)
    {
        std::lock_guard lock(m_w.m_mutex);
        if (m_w.m_windows++ == 0) {
            eventfd_t drained;
            (void)!::read(m_w.m_wake, &drained, sizeof drained);
        }
        handled = m_w.m_requests;
    }
    ~Window()
    {
        std::lock_guard lock(m_w.m_mutex);
        --m_w.m_windows;
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    int handled;

private:
    ReplyWait &m_w;
};

ReplyWait::ReplyWait() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_wake < 0)
        throw std::runtime_error("eventfd");
}

ReplyWait::~ReplyWait()
{
    ::close(m_wake);
}

void ReplyWait::arm(int socket)
{
    std::lock_guard lock(m_mutex);
    m_socket = socket;
}

void ReplyWait::interrupt()
{
    std::lock_guard lock(m_mutex);
    if (m_windows == 0)
        return;
    ++m_requests;
    const eventfd_t one = 1;
    (void)!::write(m_wake, &one, sizeof one);
}

void ReplyWait::breakLink()
{
    std::lock_guard lock(m_mutex);
    m_broken = true;
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
    const eventfd_t one = 1;
    (void)!::write(m_wake, &one, sizeof one);
}

void ReplyWait::reopen()
{
    std::lock_guard lock(m_mutex);
    m_broken = false;
}

bool ReplyWait::broken()
{
    std::lock_guard lock(m_mutex);
    return m_broken;
}

ReplyWait::Outcome ReplyWait::waitFor(int socket, short events, Clock::time_point deadline, int &handled)
{
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_broken)
                return Outcome::Interrupted;
            if (m_requests > handled) {
                handled = m_requests;
                return Outcome::Interrupted;
            }
        }
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return Outcome::Expired;
            timeout = int(std::min<long long>(left.count(), 60000));
        }
        pollfd fds[] = {{socket, events, 0}, {m_wake, POLLIN, 0}};
        const int n = ::poll(fds, 2, timeout);
        if (n < 0 && errno != EINTR)
            return Outcome::Ready; // libpq's next call meets the same fault and reports it
        if (fds[1].revents) {
            eventfd_t drained;
            (void)!::read(m_wake, &drained, sizeof drained);
            continue; // the flags above say what it was
        }
        if (n > 0 && fds[0].revents)
            return Outcome::Ready;
    }
}

void ReplyWait::giveUp(PGconn *conn, Outcome why)
{
    // Shut, the socket ends libpq's stream: it marks the connection bad and the next use resets
    // it; the server sees the client gone and undoes the transaction.
    if (const int s = PQsocket(conn); s >= 0)
        ::shutdown(s, SHUT_RDWR);
    PQconsumeInput(conn);
    const QString detail = why == Outcome::Expired
                               ? QCoreApplication::translate("db", "O servidor não respondeu em %1 s.").arg(seconds(m_reply))
                               : QCoreApplication::translate("db", "A espera pela resposta do servidor foi interrompida.");
    const QString message = QCoreApplication::translate("db", "A conexão com o banco de dados foi perdida. Ela será "
                                                              "restabelecida na próxima operação; o que foi digitado "
                                                              "continua na tela.");
    throw DbError(message + QLatin1Char('\n') + detail, why == Outcome::Expired ? QStringLiteral("08006") : QStringLiteral("57014"),
                  true, detail);
}

void ReplyWait::awaitResult(PGconn *conn)
{
    Window window(*this);
    Clock::time_point deadline = deadlineAfter(m_reply);
    bool cancelAsked = false;
    for (;;) {
        const int flushed = PQflush(conn); // a statement larger than the socket's buffer goes in parts
        if (flushed < 0)
            return; // PQgetResult reports the broken connection
        if (flushed == 0 && !PQisBusy(conn))
            return;
        const Outcome o = waitFor(PQsocket(conn), short(POLLIN | (flushed == 1 ? POLLOUT : 0)), deadline, window.handled);
        if (o == Outcome::Interrupted && !cancelAsked && !broken()) {
            // The statement ends on the server, which then reports it and keeps the connection;
            // only a server that cannot be told, or does not report, costs the connection.
            cancelAsked = true;
            if (cancelOnServer(conn, window.handled)) {
                deadline = std::min(deadline, Clock::now() + kCancelGrace);
                continue;
            }
        }
        if (o != Outcome::Ready)
            giveUp(conn, o);
        if (PQconsumeInput(conn) != 1)
            return;
    }
}

bool ReplyWait::cancelOnServer(PGconn *conn, int &handled)
{
    // libpq's PQcancel would do this with a connection to the server that waits for its answer
    // with no limit at all; a session of our own is driven within one.
    const int pid = PQbackendPID(conn);
    if (pid <= 0 || m_route.empty())
        return false;
    const Clock::time_point deadline = Clock::now() + kCancelLimit;
    std::vector<const char *> keys, values;
    for (const auto &[key, value] : m_route) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PgConnPtr side(PQconnectStartParams(keys.data(), values.data(), 0));
    if (!side || PQstatus(side.get()) == CONNECTION_BAD)
        return false;
    for (;;) {
        const PostgresPollingStatusType st = PQconnectPoll(side.get());
        if (st == PGRES_POLLING_OK)
            break;
        if (st == PGRES_POLLING_FAILED)
            return false;
        if (waitFor(PQsocket(side.get()), st == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline, handled) != Outcome::Ready)
            return false;
    }
    PQsetnonblocking(side.get(), 1);
    const QByteArray backend = QByteArray::number(pid);
    const char *param[] = {backend.constData()};
    if (PQsendQueryParams(side.get(), "SELECT pg_cancel_backend($1)", 1, nullptr, param, nullptr, nullptr, 0) != 1)
        return false;
    bool cancelled = false;
    for (;;) {
        const int flushed = PQflush(side.get());
        if (flushed < 0)
            return false;
        if (flushed == 1 || PQisBusy(side.get())) {
            if (waitFor(PQsocket(side.get()), short(POLLIN | (flushed == 1 ? POLLOUT : 0)), deadline, handled) != Outcome::Ready
                || PQconsumeInput(side.get()) != 1)
                return false;
            continue;
        }
        PgResultPtr r(PQgetResult(side.get()));
        if (!r)
            break;
        if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1)
            cancelled = PQgetvalue(r.get(), 0, 0)[0] == 't';
    }
    return cancelled;
}

PgResultPtr ReplyWait::exec(PGconn *conn, const std::function<int(PGconn *)> &send)
{
    // What an earlier statement left unread (a failure in its middle) is not this one's reply.
    while (!PQisBusy(conn)) {
        PgResultPtr left(PQgetResult(conn));
        if (!left)
            break;
    }
    if (send(conn) != 1)
        return PgResultPtr(PQmakeEmptyPGresult(conn, PGRES_FATAL_ERROR));
    PgResultPtr kept;
    for (;;) {
        awaitResult(conn);
        PgResultPtr r(PQgetResult(conn));
        if (!r)
            break;
        if (!kept || PQresultStatus(kept.get()) != PGRES_FATAL_ERROR)
            kept = std::move(r);
        if (PQstatus(conn) == CONNECTION_BAD)
            break;
    }
    if (!kept)
        kept.reset(PQmakeEmptyPGresult(conn, PGRES_FATAL_ERROR));
    return kept;
}

bool ReplyWait::reset(PGconn *conn)
{
    if (broken())
        return false;
    Window window(*this);
    if (PQresetStart(conn) != 1)
        return false;
    const Clock::time_point deadline = deadlineAfter(m_connect);
    for (;;) {
        const PostgresPollingStatusType st = PQresetPoll(conn);
        if (st == PGRES_POLLING_OK)
            return true;
        if (st == PGRES_POLLING_FAILED)
            return false;
        const Outcome o = waitFor(PQsocket(conn), st == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline, window.handled);
        if (o == Outcome::Ready)
            continue;
        // The attempt ends on a dead socket: libpq then leaves the connection bad.
        if (const int s = PQsocket(conn); s >= 0)
            ::shutdown(s, SHUT_RDWR);
        for (int tries = 0; tries < 8; ++tries) {
            const PostgresPollingStatusType after = PQresetPoll(conn);
            if (after == PGRES_POLLING_FAILED || after == PGRES_POLLING_OK)
                break;
        }
        return false;
    }
}

} // namespace db::internal
