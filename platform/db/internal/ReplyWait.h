#pragma once
// libpq stays inside the layer: only its sources include this header.

#include <chrono>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include <QByteArray>

#include "platform/db/internal/PgHandles.h"

namespace db::internal {

// The waits of one connection the layer opened itself, done here instead of inside libpq: each
// reply within a limit, each reconnection within its own, and any wait ended at once from another
// thread. libpq's blocking calls know neither, and a server that stops answering (a dropped
// link, a stalled proxy whose kernel still acknowledges every packet) would hold the waiting
// thread for as long as the socket lives. A wait given up takes the connection with it: the
// server undoes the open transaction, and the next use of the connection opens a new one.
class ReplyWait
{
public:
    // How the layer logs in to this connection's server again: libpq keywords and values.
    using Login = std::vector<std::pair<QByteArray, QByteArray>>;

    ReplyWait();
    ~ReplyWait();
    ReplyWait(const ReplyWait &) = delete;
    ReplyWait &operator=(const ReplyWait &) = delete;

    // Owner thread. Zero: that wait has no limit (it can still be interrupted).
    void setReplyLimit(std::chrono::milliseconds limit) { m_reply = limit; }
    void setConnectLimit(std::chrono::milliseconds limit) { m_connect = limit; }
    // Owner thread: where a cancel request goes (a session of its own on the same server).
    void setCancelRoute(Login login) { m_route = std::move(login); }

    // The socket another thread may shut under the owner (-1: none).
    void arm(int socket);
    void disarm() { arm(-1); }

    // Any thread, never blocking: asks the owner's wait in progress, if any, to end. The owner
    // has the server cancel the statement (over a session of its own, within a short limit)
    // and waits a little for its reply; a server that does not answer is given up.
    void interrupt();
    // Any thread, never blocking: the connection is finished for its present user. Its socket is
    // shut, and every wait of the owner on it fails at once, a reconnection's too, until the
    // connection goes to a new user (reopen).
    void breakLink();
    // Owner thread: a new user takes the connection; an earlier break no longer holds.
    void reopen();

    // Owner thread: sends a statement with send (a PQsendQuery... call) and reads its whole
    // reply as PQexec would: the first error, else the last result.
    PgResultPtr exec(PGconn *conn, const std::function<int(PGconn *)> &send);
    // Owner thread: returns once PQgetResult can answer without waiting.
    void awaitResult(PGconn *conn);
    // Owner thread: re-establishes a lost connection (PQresetStart/PQresetPoll) within the
    // connection limit. False when it could not; PQerrorMessage says why.
    bool reset(PGconn *conn);

private:
    enum class Outcome { Ready, Expired, Interrupted };
    class Window;
    // Waits until the socket is ready for events, the deadline passes, or an interruption
    // beyond those already handled comes (only within a window).
    Outcome waitFor(int socket, short events, std::chrono::steady_clock::time_point deadline, int &handled);
    // Has the server cancel the statement conn runs, over a session of its own; false when that
    // could not be done within its limit.
    bool cancelOnServer(PGconn *conn, int &handled);
    [[noreturn]] void giveUp(PGconn *conn, Outcome why);
    bool broken();

    std::chrono::milliseconds m_reply{0};
    std::chrono::milliseconds m_connect{0};
    Login m_route;
    int m_wake = -1; // an eventfd
    std::mutex m_mutex;
    int m_socket = -1;
    int m_windows = 0;  // waits of the owner in progress
    int m_requests = 0; // interruptions asked for within them
    bool m_broken = false;
};

} // namespace db::internal
