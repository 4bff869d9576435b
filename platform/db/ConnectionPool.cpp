/*
 * Lends database connections to threads, up to a fixed number, and keeps returned ones open for a
 * while for reuse. Taking one reuses an idle connection with the same login, opens a new one if
 * there is room, closes an idle one of another login to make room, or waits. A lease returns its
 * connection when it ends, and a background thread closes those idle for longer than the linger
 * time. One mutex guards the counters and the idle list, one condition serves both waiting takers
 * and the background thread, and connections are opened and closed outside the lock.
 */
#include "platform/db/ConnectionPool.h"

#include <QThread>
#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/internal/PgHandles.h"

namespace db {

namespace {

// How often a worker waiting for a connection looks whether it should give up.
constexpr std::chrono::milliseconds kStopCheck{100};

// The connection keywords the limits set; the origin's own values give way.
constexpr const char *kLimitKeywords[] = {"keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count",
                                          "tcp_user_timeout", "connect_timeout"};

} // namespace

SessionRecipe ConnectionLimits::applyTo(const SessionRecipe &recipe) const
{
    SessionRecipe bounded = recipe;
    auto &login = bounded.conninfo;
    // Removed first so that no keyword appears twice. The resulting login is also what take()
    // compares, so after a change of these limits the idle connections opened under the old ones
    // no longer match.
    login.erase(std::remove_if(login.begin(), login.end(),
                               [](const auto &kv) {
                                   return std::any_of(std::begin(kLimitKeywords), std::end(kLimitKeywords),
                                                      [&](const char *k) { return kv.first == k; });
                               }),
                login.end());
    login.emplace_back("keepalives", "1");
    // libpq reads 0 as the system's default here, so the floor of 1 keeps a definite value.
    login.emplace_back("keepalives_idle", QByteArray::number(std::max(1, keepalivesIdleSeconds)));
    login.emplace_back("keepalives_interval", QByteArray::number(std::max(1, keepalivesIntervalSeconds)));
    login.emplace_back("keepalives_count", QByteArray::number(std::max(1, keepalivesCount)));
    login.emplace_back("tcp_user_timeout", QByteArray::number(std::max(0, tcpUserTimeoutMs)));
    login.emplace_back("connect_timeout", QByteArray::number(std::max(0, connectTimeoutSeconds)));
    // A lock wait the session allows is never cut short by the statement timeout.
    bounded.statementTimeoutMs = statementTimeoutMs <= 0 ? 0
                                 : recipe.lockTimeoutMs > 0 ? std::max(statementTimeoutMs, recipe.lockTimeoutMs + 1000)
                                                            : statementTimeoutMs;
    // A statement limit of 5000 ms with a lock timeout of 10000 ms becomes 11000 ms; without a
    // lock timeout it stays 5000, and zero or less gives 0.
    return bounded;
}

ConnectionPool::Lease::Lease(ConnectionPool *pool, std::unique_ptr<Database> db, SessionRecipe::Login login)
    : m_pool(pool), m_db(std::move(db)), m_login(std::move(login))
{
}

// Clearing the source's pool pointer keeps the moved-from lease from returning anything.
ConnectionPool::Lease::Lease(Lease &&other) noexcept
    : m_pool(std::exchange(other.m_pool, nullptr)), m_db(std::move(other.m_db)), m_login(std::move(other.m_login))
{
}

ConnectionPool::Lease &ConnectionPool::Lease::operator=(Lease &&other) noexcept
{
    if (this != &other) {
        // The connection held so far goes back before the other takes its place.
        release();
        m_pool = std::exchange(other.m_pool, nullptr);
        m_db = std::move(other.m_db);
        m_login = std::move(other.m_login);
    }
    return *this;
}

ConnectionPool::Lease::~Lease()
{
    release();
}

// May be called again without effect. The pool is a plain pointer, so the pool must outlive its
// leases.
void ConnectionPool::Lease::release() noexcept
{
    if (m_pool && m_db)
        m_pool->giveBack(std::move(m_db), std::move(m_login));
    m_pool = nullptr;
}

ConnectionPool::ConnectionPool(int size, std::chrono::milliseconds linger) : m_size(std::max(1, size)), m_linger(linger) {}

// Also joins the background thread, which must not be left running on a destroyed pool.
ConnectionPool::~ConnectionPool()
{
    closeIdle();
}

// Lowering the size closes nothing at once; take() just opens no additional connection until the
// total is below it.
void ConnectionPool::setSize(int size)
{
    std::lock_guard lock(m_mutex);
    m_size = std::max(1, size);
    m_changed.notify_all();
}

void ConnectionPool::setLinger(std::chrono::milliseconds linger)
{
    std::lock_guard lock(m_mutex);
    m_linger = linger;
    // Wakes the background thread so that it works out its deadline again.
    m_changed.notify_all();
}

// Applies from the next take(); connections already lent keep what they were given.
void ConnectionPool::setLimits(const ConnectionLimits &limits)
{
    std::lock_guard lock(m_mutex);
    m_limits = limits;
}

ConnectionLimits ConnectionPool::limits() const
{
    std::lock_guard lock(m_mutex);
    return m_limits;
}

int ConnectionPool::size() const
{
    std::lock_guard lock(m_mutex);
    return m_size;
}

// An opening connection is counted before the lock is released, so that other threads cannot claim
// the same slot while it logs in. An empty lease comes back only when stop says so; without stop
// the wait has no limit.
ConnectionPool::Lease ConnectionPool::take(const SessionRecipe &origin, const std::function<bool()> &stop)
{
    const SessionRecipe recipe = limits().applyTo(origin);
    std::unique_ptr<Database> db;
    std::unique_ptr<Database> otherLogin; // closed outside the lock to make room
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            const auto same = std::find_if(m_idle.begin(), m_idle.end(),
                                           [&](const Idle &i) { return i.login == recipe.conninfo; });
            if (same != m_idle.end()) {
                db = std::move(same->db);
                m_idle.erase(same);
                ++m_lent;
                break;
            }
            if (m_lent + m_opening + int(m_idle.size()) < m_size) {
                ++m_opening;
                break;
            }
            if (!m_idle.empty()) {
                // Returned connections are appended, so the front one has been idle longest. Its
                // slot passes to the new connection and the total stays the same.
                otherLogin = std::move(m_idle.front().db);
                m_idle.erase(m_idle.begin());
                ++m_opening;
                break;
            }
            if (stop && stop())
                return {};
            // The loop looks at everything again after each wake, whether it came from a
            // notification or from the 100 ms passing.
            m_changed.wait_for(lock, kStopCheck);
        }
    }
    // Closed before the new login starts, so the two do not overlap.
    otherLogin.reset();
    if (!db) {
        try {
            db = Database::fromRecipe(recipe);
        } catch (...) {
            // Gives the reserved slot back; without this each failed login would shrink the pool
            // for good.
            std::lock_guard lock(m_mutex);
            --m_opening;
            m_changed.notify_all();
            throw;
        }
        std::lock_guard lock(m_mutex);
        --m_opening;
        ++m_lent;
        return Lease(this, std::move(db), recipe.conninfo);
    }
    db->moveToThread(QThread::currentThread());
    Lease lease(this, std::move(db), recipe.conninfo);
    lease.database().takeSession(recipe); // on failure the lease gives the connection back, broken
    return lease;
}

void ConnectionPool::giveBack(std::unique_ptr<Database> db, SessionRecipe::Login login) noexcept
{
    db->closeDatasets();
    // A connection still in a transaction is dropped too, since the next borrower would inherit
    // it.
    const bool usable = db->isConnected() && PQstatus(db->handle()) == CONNECTION_OK && !db->inTransaction();
    if (!usable)
        db.reset();
    std::unique_lock lock(m_mutex);
    // Lowered even for a dropped connection, and only after it was closed, so its slot becomes
    // free again.
    --m_lent;
    if (db) {
        m_idle.push_back({std::move(db), std::move(login), std::chrono::steady_clock::now()});
        // The thread starts with the first idle connection. Its run number is fixed while the lock
        // is held, before the thread can compare it.
        if (!m_watch.joinable())
            m_watch = std::thread([this, run = ++m_watchRun] { watchIdle(run); });
    }
    m_changed.notify_all();
}

void ConnectionPool::watchIdle(int run)
{
    std::unique_lock lock(m_mutex);
    while (run == m_watchRun) {
        if (m_idle.empty()) {
            m_changed.wait(lock);
            continue;
        }
        // Searched afresh on each pass, because the list may have changed during the wait.
        const auto oldest = std::min_element(m_idle.begin(), m_idle.end(),
                                             [](const Idle &a, const Idle &b) { return a.since < b.since; });
        const auto due = oldest->since + m_linger;
        if (std::chrono::steady_clock::now() < due) {
            m_changed.wait_until(lock, due);
            continue;
        }
        // Taken off the list under the lock, so no taker can pick it up while it closes.
        std::unique_ptr<Database> expired = std::move(oldest->db);
        m_idle.erase(oldest);
        lock.unlock();
        expired.reset();
        lock.lock();
        // Tells waiting takers that there is room.
        m_changed.notify_all();
    }
}

void ConnectionPool::closeIdle()
{
    std::vector<Idle> idle;
    {
        std::unique_lock lock(m_mutex);
        idle = std::move(m_idle);
        m_idle.clear();
        stopWatch(lock);
        m_changed.notify_all();
    }
    // The connections close here, after the lock is gone.
    idle.clear();
}

void ConnectionPool::stopWatch(std::unique_lock<std::mutex> &lock)
{
    if (!m_watch.joinable())
        return;
    ++m_watchRun; // the running watch sees it is no longer current and ends
    m_changed.notify_all();
    // Moved out before unlocking, so a connection returned during the join finds no thread and can
    // start a new one with its own run number. The lock must be released for the join, as the old
    // thread needs it to see that its run is over.
    std::thread watch = std::move(m_watch);
    lock.unlock();
    watch.join();
    lock.lock();
}

} // namespace db
