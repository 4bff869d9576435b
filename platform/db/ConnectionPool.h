#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/db/SessionRecipe.h"

namespace db {

class Database;

// What bounds the waits of a pool's connections on the network and the server. A dropped link
// or a server host that went away is noticed by the keepalives (idle connection) and the TCP
// user timeout (data sent and never acknowledged); a statement ends on the server after the
// statement timeout (never before the lock timeout its session allows), and the client gives it
// up a margin later whatever the network does (a path that still acknowledges but no longer
// delivers); a log-in or reconnection gives up after the connect timeout.
struct ConnectionLimits
{
    int keepalivesIdleSeconds = 10;
    int keepalivesIntervalSeconds = 5;
    int keepalivesCount = 3;
    int tcpUserTimeoutMs = 20000;
    int connectTimeoutSeconds = 10;
    int statementTimeoutMs = 20000;

    // The recipe with these limits: its login carries the connection's keywords (they replace
    // the origin's own), its session the statement timeout.
    SessionRecipe applyTo(const SessionRecipe &recipe) const;
};

// A few connections shared by worker threads: opened on the worker that first needs one, handed
// from one worker to the next, never more open at once than the pool's size. Connections left
// idle for the linger time are closed. The pool may be used from any thread.
class ConnectionPool
{
public:
    ConnectionPool(int size, std::chrono::milliseconds linger);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool &) = delete;
    ConnectionPool &operator=(const ConnectionPool &) = delete;

    // A connection lent to one worker thread; it goes back to the pool when the lease ends. One
    // left broken or inside a transaction is closed instead (the server undoes the transaction).
    class Lease
    {
    public:
        Lease() = default;
        Lease(Lease &&other) noexcept;
        Lease &operator=(Lease &&other) noexcept;
        ~Lease();
        explicit operator bool() const { return m_db != nullptr; }
        Database &database() const { return *m_db; }

    private:
        friend class ConnectionPool;
        Lease(ConnectionPool *pool, std::unique_ptr<Database> db, SessionRecipe::Login login);
        void release() noexcept;

        ConnectionPool *m_pool = nullptr;
        std::unique_ptr<Database> m_db;
        SessionRecipe::Login m_login;
    };

    // Waits for a connection of the recipe's login and gives it the recipe's session with the
    // pool's limits, on the calling thread. An empty lease when stop says so while waiting; throws when the connection
    // cannot be opened or set up (its place goes back to the pool).
    Lease take(const SessionRecipe &recipe, const std::function<bool()> &stop);

    // Closes the idle connections now and ends the linger watch; leases still out come back and
    // are kept as usual.
    void closeIdle();
    void setSize(int size);
    int size() const;
    void setLinger(std::chrono::milliseconds linger);
    void setLimits(const ConnectionLimits &limits);
    ConnectionLimits limits() const;

private:
    struct Idle
    {
        std::unique_ptr<Database> db;
        SessionRecipe::Login login;
        std::chrono::steady_clock::time_point since;
    };

    void giveBack(std::unique_ptr<Database> db, SessionRecipe::Login login) noexcept;
    void watchIdle(int run);
    void stopWatch(std::unique_lock<std::mutex> &lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_size;
    std::chrono::milliseconds m_linger;
    ConnectionLimits m_limits;
    int m_lent = 0;
    int m_opening = 0;
    std::vector<Idle> m_idle;
    int m_watchRun = 0;
    std::thread m_watch;
};

} // namespace db
