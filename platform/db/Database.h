#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <set>

struct pg_conn;

namespace db {

class Query;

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
    // Runs on every sibling opened for a worker thread, to give it the same session state.
    void setSiblingSetup(std::function<void(Database &origin, Database &sibling)> hook) { m_siblingSetup = std::move(hook); }

    // Takes an open PGconn* owned by someone else; closing only forgets it.
    void adoptHandle(void *pgconn);
    void *handle() const { return m_conn; }
    bool isConnected() const { return m_conn != nullptr; }
    bool ownsConnection() const { return m_owned; }

    // Logs in with the parameters when not connected, then runs the after-connect hook.
    void open();
    // Closes every open dataset, then forgets an adopted handle or ends an owned connection.
    void close();
    // Closes every dataset that is open on this connection.
    void closeDatasets();

    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();

    // Runs one statement without parameters or result (SET, BEGIN ...).
    void executeDirect(const QString &sql);

    // A new connection with the same settings (and session state, through the sibling setup) for a
    // worker thread. Opened here, on the calling thread; used afterwards only by the worker.
    std::unique_ptr<Database> openSibling() const;

    // The libpq handle for this thread's use; opens the connection when needed.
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

    QString m_name;
    Registration m_registration;
    QStringList m_params;
    pg_conn *m_conn = nullptr;
    bool m_owned = false;
    QThread *m_thread;
    std::function<void(Database &)> m_afterConnect;
    std::function<void(Database &, Database &)> m_siblingSetup;
    std::set<Query *> m_datasets;
    QByteArray m_conninfo;       // what an owned connection logged in with, for siblings
};

} // namespace db
