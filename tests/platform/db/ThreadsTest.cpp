/*
 * Checks that statements on a worker thread run on a connection of the worker's own, and that this
 * connection prepares its statements once. In both tests the main thread takes a SessionRecipe
 * from the alias; the worker builds a Database from it and binds it to the alias name, after which
 * a plain Query there uses it. The main thread waits for the worker to end, so results pass
 * through captured locals without a lock.
 */
#include <gtest/gtest.h>
#include <QThread>

#include "DbFixture.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/DbError.h"

using db::Query;

namespace {
// Runs fn on a thread of its own and waits for it.
template <typename Fn>
void onWorker(Fn fn)
{
    std::unique_ptr<QThread> t(QThread::create(fn));
    t->start();
    t->wait();
}
} // namespace

TEST_F(DbFixture, WorkerStatementsRunOnTheirOwnConnection)
{
    db.exec(QStringLiteral("create table seen(v int)"));
    const int uiPid = one(QStringLiteral("select pg_backend_pid()")).toInt();
    int sessionSet = 0;
    // The apply step travels in the recipe and runs for the worker's new connection, so the count
    // of 1 below means one session was set up.
    alias.setRecipeSetup([&](const db::Database &, db::SessionRecipe &r) {
        r.apply = [&](db::Database &) { ++sessionSet; };
    });

    alias.startTransaction();
    Query ins;
    ins.setSql(QStringLiteral("insert into seen values (1)"));
    ins.execSql();

    const db::SessionRecipe recipe = alias.recipe(); // read on the UI thread, opens nothing
    int workerPid = 0;
    QString workerCount;
    QString unboundError;
    onWorker([&] {
        {
            Query q;
            q.setSql(QStringLiteral("select 1"));
            try {
                q.open();
            } catch (const db::DbError &e) {
                unboundError = e.message();
            }
        }
        std::unique_ptr<db::Database> own = db::Database::fromRecipe(recipe);
        // own is declared before bind and q after it, so the query is destroyed first and the
        // binding is removed while the connection still exists.
        db::ThreadAliasBinding bind(QStringLiteral("DATA_BASE"), *own);
        Query q;
        q.setSql(QStringLiteral("select pg_backend_pid(), (select count(*) from seen)"));
        q.open();
        workerPid = q.field(0).asInteger();
        workerCount = q.field(1).asString();
    });
    EXPECT_EQ(sessionSet, 1);
    EXPECT_FALSE(unboundError.isEmpty()) << "a worker never touches the UI thread's handle";
    EXPECT_NE(workerPid, 0);
    EXPECT_NE(workerPid, uiPid);
    EXPECT_EQ(workerCount, QStringLiteral("0")) << "the UI thread's transaction is not seen";
    EXPECT_TRUE(alias.inTransaction()) << "and it stays open";
    alias.rollback();
}

// A worker's connection has the server parse and plan each of its statements once per session,
// and a statement whose table changed its columns since is prepared anew, unnoticed.
TEST_F(DbFixture, AWorkersConnectionPreparesEachStatementOnce)
{
    // recusa fails with feature_not_supported, the code PostgreSQL also gives when the result
    // columns of a cached plan have changed, so the code alone does not tell a stale statement
    // from one that fails by itself.
    db.exec(QStringLiteral("create table visto(v int); insert into visto values (1), (2), (2);"
                           "create function recusa(v int) returns int language plpgsql as "
                           "$$ begin raise exception 'sem suporte' using errcode = 'feature_not_supported'; end $$"));
    const db::SessionRecipe recipe = alias.recipe();
    int recusas = 0;
    QStringList contagens;
    QString preparadas, depois;
    onWorker([&] {
        std::unique_ptr<db::Database> own = db::Database::fromRecipe(recipe);
        db::ThreadAliasBinding bind(QStringLiteral("DATA_BASE"), *own);
        auto contar = [&](int v) {
            Query q;
            q.setSql(QStringLiteral("select * from visto where v = :v"));
            q.paramByName(QStringLiteral("v")).setAsInteger(v);
            q.open();
            return QString::number(q.recordCount()) + QLatin1Char('/') + QString::number(q.fieldCount());
        };
        contagens << contar(1) << contar(2) << contar(3);
        Query p;
        // This query starts with select count, so its own text does not match the pattern; the
        // three runs of contar leave one entry.
        p.setSql(QStringLiteral("select count(*) from pg_prepared_statements where statement like 'select * from visto%'"));
        p.open();
        preparadas = p.field(0).asString();
        db.exec(QStringLiteral("alter table visto add column w int"));
        // contar gives rows/columns: the value 2 gave 2/1 before, and with w added the same select
        // * must give 2/2.
        depois = contar(2);
        // A statement that fails the same way every time is not tried again and again.
        for (int i = 0; i < 2; ++i) {
            Query f;
            f.setSql(QStringLiteral("select recusa(:v)"));
            f.paramByName(QStringLiteral("v")).setAsInteger(i);
            try {
                f.open();
            } catch (const db::DbError &) {
                ++recusas;
            }
        }
    });
    EXPECT_EQ(recusas, 2);
    EXPECT_EQ(contagens, (QStringList{QStringLiteral("1/1"), QStringLiteral("2/1"), QStringLiteral("0/1")}));
    EXPECT_EQ(preparadas, QStringLiteral("1"));
    EXPECT_EQ(depois, QStringLiteral("2/2"));
}
