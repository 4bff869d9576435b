#include <QElapsedTimer>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <thread>

#include "platform/db/AliasRegistry.h"
#include "platform/db/ConnectionPool.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "support/StallingProxy.h"
#include "support/TestDatabase.h"

namespace {

// A worker's connection with the limits of the label jobs' pool, reaching the server through a
// proxy that can stop forwarding (the server itself then never hears of it).
class WaitLimits : public testsupport::DatabaseTest
{
protected:
    db::SessionRecipe recipe(int statementTimeoutMs, bool direct = false)
    {
        db::SessionRecipe r;
        r.name = QStringLiteral("Limitada");
        if (!direct)
            r.conninfo = {{"host", "127.0.0.1"}, {"port", QByteArray::number(proxy.port())}, {"dbname", db.name().toUtf8()}};
        else
            r.conninfo = {{"dbname", db.name().toUtf8()}}; // the cluster's own socket
        r.lockTimeoutMs = 0;
        db::ConnectionLimits limits;
        limits.statementTimeoutMs = statementTimeoutMs;
        limits.connectTimeoutSeconds = 2;
        return limits.applyTo(r);
    }

    static QString setting(db::Database &c, const char *name)
    {
        db::ThreadAliasBinding bind(c.databaseName(), c);
        db::Query q(c.databaseName());
        q.setSql(QStringLiteral("select current_setting(:nome)"));
        q.paramByName(QStringLiteral("nome")).setAsString(QLatin1String(name));
        q.open();
        return q.field(0).asString();
    }

    // Milliseconds the statement took to fail; whether it failed as a lost connection.
    static qint64 failing(db::Database &c, const QString &sql, bool *lost = nullptr)
    {
        QElapsedTimer t;
        t.start();
        try {
            c.executeDirect(sql);
            ADD_FAILURE() << "the statement did not fail";
        } catch (const db::DbError &e) {
            if (lost)
                *lost = e.isConnectionLost();
        }
        return t.elapsed();
    }

    testsupport::StallingProxy proxy;
};

// The server process of the connection, asked through the layer.
int backendPid(db::Database &c)
{
    db::ThreadAliasBinding bind(c.databaseName(), c);
    db::Query q(c.databaseName());
    q.setSql(QStringLiteral("select pg_backend_pid()"));
    q.open();
    return q.field(0).asInteger();
}

} // namespace

// The server stops answering under a statement: the client gives it up once the statement
// timeout and its margin have passed (1 s + 1 s here), far before the proxy lets go (25 s), and a
// reconnection through the silent path gives up within its own limit.
TEST_F(WaitLimits, AServerThatStopsAnsweringIsGivenUpWithinTheLimits)
{
    std::unique_ptr<db::Database> c = db::Database::fromRecipe(recipe(1000));
    EXPECT_EQ(setting(*c, "statement_timeout"), QStringLiteral("1s"));
    proxy.stall();
    bool lost = false;
    EXPECT_LT(failing(*c, QStringLiteral("select pg_sleep(30)"), &lost), 6000);
    EXPECT_TRUE(lost);
    EXPECT_LT(failing(*c, QStringLiteral("select 1")), 6000) << "the reconnection gives up after its 2 s";
}

// A connection that was lost gets its limits back with the rest of its session.
TEST_F(WaitLimits, AResetRestoresTheLimits)
{
    std::unique_ptr<db::Database> c = db::Database::fromRecipe(recipe(1500, true));
    db.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                           "where datname = current_database() and pid <> pg_backend_pid()"));
    QThread::msleep(200);
    bool lost = false;
    failing(*c, QStringLiteral("select 1"), &lost);
    EXPECT_TRUE(lost);
    EXPECT_EQ(setting(*c, "statement_timeout"), QStringLiteral("1500ms"));
    EXPECT_EQ(setting(*c, "client_connection_check_interval"), QStringLiteral("1s"));
}

namespace {

// A worker's statement, cancelled from this thread after a while; stall stops the proxy first.
struct Cancelled
{
    qint64 cancelMs = -1; // how long the cancelling call took
    qint64 workerMs = -1; // how long the statement ran
    bool lost = false;    // whether it cost the connection
    bool sameBackend = false; // whether the connection went on with the same session after it
};

Cancelled cancelFromAnotherThread(const db::SessionRecipe &r, testsupport::StallingProxy *stall)
{
    Cancelled out;
    std::promise<db::Database *> ready;
    std::thread worker([&] {
        std::unique_ptr<db::Database> c = db::Database::fromRecipe(r);
        const int before = backendPid(*c);
        ready.set_value(c.get());
        bool lost = false;
        QElapsedTimer t;
        t.start();
        try {
            c->executeDirect(QStringLiteral("select pg_sleep(60)"));
        } catch (const db::DbError &e) {
            lost = e.isConnectionLost();
        }
        out.workerMs = t.elapsed();
        out.lost = lost;
        if (!stall)
            out.sameBackend = backendPid(*c) == before;
    });
    db::Database *c = ready.get_future().get();
    QThread::msleep(300); // the statement is on its way
    if (stall) {
        stall->stall();
        QThread::msleep(100);
    }
    QElapsedTimer t;
    t.start();
    c->cancelRunning();
    out.cancelMs = t.elapsed();
    worker.join();
    return out;
}

} // namespace

// A cancel from another thread (the interface's, at shutdown) never waits on the server: the
// worker has the statement cancelled, and the connection goes on.
TEST_F(WaitLimits, ACancelEndsTheStatementAndKeepsTheConnection)
{
    const Cancelled c = cancelFromAnotherThread(recipe(120000), nullptr);
    EXPECT_LT(c.cancelMs, 250);
    EXPECT_LT(c.workerMs, 2000);
    EXPECT_FALSE(c.lost);
    EXPECT_TRUE(c.sameBackend);
}

// The same when the server no longer answers: the calling thread returns at once, and the worker
// gives the statement up, with its connection, once telling the server has taken its 2 s.
TEST_F(WaitLimits, ACancelNeverBlocksTheCallingThread)
{
    const Cancelled c = cancelFromAnotherThread(recipe(120000), &proxy);
    EXPECT_LT(c.cancelMs, 250);
    EXPECT_GE(c.workerMs, 0);
    EXPECT_LT(c.workerMs, 5000);
    EXPECT_TRUE(c.lost);
}
