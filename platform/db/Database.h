#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/db/SessionRecipe.h"

struct pg_conn;

namespace db {

class Query;
namespace internal {
class PgConnection;
class ReplyWait;
class StatementCache;
}

// A named connection (an alias): adopts an open libpq connection it does not own, or logs in by
// itself from its list of name=value parameters. A connection belongs to the thread that made it.
class Database
{
public:
    enum class Registration { Global, Private };

    explicit Database(QString databaseName, Registration reg = Registration::Global);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &databaseName() const { return m_name; }

    // Parameters as lines "NAME=value"; duplicates are kept, a lookup finds the first.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines); // only while closed
    QString paramValue(const QString &name) const;
    bool hasParam(const QString &name) const;

    // Runs after the object has logged in by itself (never after adopting a handle).
    void setAfterConnect(std::function<void(Database &)> hook) { m_afterConnect = std::move(hook); }
    // Completes the recipe of a worker's connection with this session's state (who it runs as,
    // its company...): fills the recipe's state and apply. Runs on this connection's thread.
    void setRecipeSetup(std::function<void(const Database &origin, SessionRecipe &recipe)> hook) { m_recipeSetup = std::move(hook); }
    // Runs after a lost connection has been re-established, to give the session back what it
    // needs (role, company). Settings the server reports (encoding, date style, time zone) are
    // put back before it runs.
    void setSessionRestore(std::function<void(Database &)> hook) { m_sessionRestore = std::move(hook); }

    // Takes an open connection owned by someone else; closing only forgets it.
    void adoptHandle(pg_conn *conn);
    pg_conn *handle() const;
    bool isConnected() const { return m_conn != nullptr; }
    bool ownsConnection() const;

    // How long a statement of the module's own transactions waits for a row another session
    // holds (lock_timeout, milliseconds; 0 waits without limit).
    int lockTimeout() const { return m_lockTimeoutMs; }
    void setLockTimeout(int milliseconds) { m_lockTimeoutMs = milliseconds; }

    // Logs in with the parameters when not connected, then runs the after-connect hook.
    void open();
    // Closes every open dataset, then forgets an adopted handle or ends an owned connection.
    void close();
    // Closes every dataset that is open on this connection.
    void closeDatasets();

    bool inTransaction() const;
    void startTransaction();
    // BEGIN with the transaction's own lock timeout, in one round trip.
    void startTransaction(int lockTimeoutMs);
    void commit();
    void rollback();

    // Units of work (TransactionGuard) nest: what an inner one leaves to do once the work is
    // final runs when the outermost one commits (committed) or is undone (undone). Outside any
    // unit, committed runs at once.
    void whenWorkEnds(std::function<void()> committed, std::function<void()> undone);
    void unitBegun() { ++m_units; }
    void unitEnded(bool committed);
    // A number no earlier savepoint of this connection has used (a connection has one user thread
    // at a time, so the count needs no lock).
    int nextSavepoint() { return ++m_savepoints; }

    // Runs one statement without parameters or result (SET, BEGIN ...).
    void executeDirect(const QString &sql);
    // Sets a setting until the end of the current transaction; returns the value it had.
    QString setLocalSetting(const QString &name, const QString &value);

    // What a worker thread needs to open a connection like this one with the same session; reads
    // the open handle and runs the recipe setup, opens nothing. This connection's thread only.
    SessionRecipe recipe() const;
    // Logs in from a recipe on the calling thread and gives the connection the recipe's session,
    // again after every reset. Not registered as an alias.
    static std::unique_ptr<Database> fromRecipe(const SessionRecipe &recipe);
    // A connection opened from a recipe goes on with another one of the same login (a pooled
    // connection handed to the next worker): sets the session state when it differs, and notices
    // a session the server ended meanwhile, so that the next statement resets it.
    void takeSession(const SessionRecipe &recipe);

    // From any thread, never blocking: the statement the owner waits on now, if any, is
    // cancelled; the owner asks the server within a short limit, and when the server cannot be
    // told or does not report, gives the statement up with the connection under it (the server
    // undoes the open transaction; the owner's next use opens a new connection). Only
    // connections the layer opened itself.
    void cancelRunning();
    // From any thread, never blocking: breaks the connection under its present user (a worker
    // that must end whatever the server does): its socket is shut and every wait of the owner on
    // it fails at once, reconnecting included. The next user (takeSession) may reconnect.
    void breakConnection();

    // How long a statement may run on the server (statement_timeout, milliseconds; 0: the
    // server's default). The owner then waits for a reply no longer than that and a margin, and
    // gives the connection up past it. Set by takeSession from the recipe.
    int statementTimeout() const { return m_statementTimeoutMs; }
    // The waits of a connection the layer opened itself; null for an adopted one, whose waits
    // are its owner's.
    internal::ReplyWait *replyWait() const;
    // The statements this connection keeps prepared on its session: a worker's connection from a
    // pool, which repeats the same statements; null for others (an adopted session is its
    // owner's to fill).
    internal::StatementCache *statementCache() const { return m_statements.get(); }

    // The libpq handle for this thread's use; opens the connection when needed, and resets one
    // that was lost (the same handle: a host that lent it gets it back working too).
    pg_conn *connection();
    // Hands the connection to another thread (a sibling given to a worker).
    void moveToThread(QThread *thread) { m_thread = thread; }
    QThread *thread() const { return m_thread; }

    // Query bookkeeping, so that closing the connection closes its datasets.
    void attach(Query *q) { m_datasets.insert(q); }
    void detach(Query *q) { m_datasets.erase(q); }

private:
    void login();
    void checkUsable() const;
    void reset();
    // Gives the session the limits of its waits on the server, again after every reset.
    void applyLimits();
    // Notices an idle connection the server has ended (its status turns bad).
    void noticeLoss();
    // Keeps what another thread needs to interrupt this connection in step with the handle, and
    // the limits of its waits.
    void armInterrupt();
    void disarmInterrupt();

    QString m_name;
    Registration m_registration;
    QStringList m_params;
    std::unique_ptr<internal::PgConnection> m_conn;
    QThread *m_thread;
    int m_lockTimeoutMs = 5000;
    std::function<void(Database &)> m_afterConnect;
    std::function<void(const Database &, SessionRecipe &)> m_recipeSetup;
    std::function<void(Database &)> m_sessionRestore;
    QByteArray m_sessionState;
    int m_statementTimeoutMs = 0;
    std::unique_ptr<internal::ReplyWait> m_wait;
    std::unique_ptr<internal::StatementCache> m_statements;
    int m_units = 0;
    int m_savepoints = 0;
    std::vector<std::function<void()>> m_onCommit, m_onUndo;
    std::set<Query *> m_datasets;
};

} // namespace db
