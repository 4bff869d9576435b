/*
 * Checks the database layer over libpq: finding a connection by alias, logging in or adopting a
 * handle the host opened, transactions, error reporting, recovery after a lost connection, and
 * stored routines. A query names its connection and reaches it by that name when it opens, so a
 * Database object has to exist under it by then. Effects are observed from a second session where
 * it matters whether work has been committed.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "DbFixture.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/db/Transaction.h"

using db::Database;
using db::DbError;
using db::Query;

TEST_F(DbFixture, AliasesMatchWithoutRegardToCaseAndUnknownOnesFail)
{
    EXPECT_EQ(&db::aliases::resolve(QStringLiteral("data_base")), &alias);
    EXPECT_EQ(one(QStringLiteral("select 7")), QStringLiteral("7"));
    Query q(QStringLiteral("Nowhere"));
    q.setSql(QStringLiteral("select 1"));
    try {
        q.open();
        FAIL() << "opened on an unknown alias";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nowhere")));
    }
}

TEST_F(DbFixture, AdoptedHandleIsOnlyForgottenOnCloseAndCanBeAdoptedAgain)
{
    PGconn *host = PQconnectdb(db.conninfo().constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    Database adopted(QStringLiteral("Hosted"));
    bool hookRan = false;
    // Set before adopting, so that a call to the hook would be noticed at the end.
    adopted.setAfterConnect([&](Database &) { hookRan = true; });
    adopted.adoptHandle(host);
    Query q(QStringLiteral("hosted"));
    q.setSql(QStringLiteral("select pg_backend_pid()"));
    q.open();
    const int pid = q.field(0).asInteger();
    EXPECT_EQ(pid, PQbackendPID(host));

    adopted.close();
    EXPECT_FALSE(q.isActive()) << "closing the connection closes its datasets";
    EXPECT_EQ(PQstatus(host), CONNECTION_OK) << "the host's connection must stay open";
    // The same backend pid after reopening shows that close() let go of the handle without ending
    // the session, and that the query can simply be opened again.
    adopted.adoptHandle(host);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), pid);
    EXPECT_FALSE(hookRan) << "adopting never runs the after-connect hook";
    adopted.close();
    PQfinish(host);
}

TEST_F(DbFixture, LoginRunsTheAfterConnectHookAndParamsChangeOnlyWhileClosed)
{
    Database own(QStringLiteral("Own"));
    // Parameter names ignore case, and of two entries for the same name the first wins: 7, not 9.
    own.setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(db.conninfo()),
                   QStringLiteral("DEFAULT COMPANY=7"), QStringLiteral("default company=9")});
    EXPECT_EQ(own.paramValue(QStringLiteral("Default Company")), QStringLiteral("7"));
    QString seen;
    own.setAfterConnect([&](Database &d) {
        // The hook runs its own query on the connection being opened, so the login must be far
        // enough along to serve it.
        Query q(d.databaseName());
        q.setSql(QStringLiteral("select current_database()"));
        q.open();
        seen = q.field(0).asString();
    });
    Query q(QStringLiteral("OWN"));
    q.setSql(QStringLiteral("select 1"));
    q.open(); // the first statement logs in
    EXPECT_EQ(seen, db.name());
    EXPECT_TRUE(own.ownsConnection());
    EXPECT_THROW(own.setParams({}), DbError);
    own.close();
    EXPECT_NO_THROW(own.setParams({}));
}

TEST_F(DbFixture, TransactionsAndTheGuard)
{
    db.exec(QStringLiteral("create table tx(v int)"));
    auto count = [&] { return db.scalar(QStringLiteral("select count(*) from tx")); };
    // The same insert runs three times. The first, outside any transaction, and the third, under a
    // committed guard, remain; the second is rolled back, so the count goes from 1 to 2.
    Query ins;
    ins.setSql(QStringLiteral("insert into tx values (:v)"));
    ins.paramByName(QStringLiteral("v")).setAsInteger(1);

    EXPECT_FALSE(alias.inTransaction());
    ins.execSql();
    EXPECT_EQ(count(), QStringLiteral("1")) << "outside a transaction every statement commits";

    {
        db::TransactionGuard guard(alias);
        EXPECT_TRUE(alias.inTransaction());
        ins.execSql();
        EXPECT_EQ(count(), QStringLiteral("1")) << "uncommitted work is not seen by others";
    }
    EXPECT_FALSE(alias.inTransaction());
    EXPECT_EQ(count(), QStringLiteral("1")) << "a guard left without commit rolls back";

    {
        db::TransactionGuard guard(alias);
        ins.execSql();
        guard.commit();
    }
    EXPECT_EQ(count(), QStringLiteral("2"));

    {
        db::TransactionGuard guard(alias);
        alias.rollback(); // someone else ended it: the destructor must still not throw
    }
}

TEST_F(DbFixture, ErrorsCarryTheDatabaseMessageAndState)
{
    db.exec(QStringLiteral("create table uq(v int primary key); insert into uq values (1)"));
    Query q;
    q.setSql(QStringLiteral("insert into uq values (1)"));
    try {
        q.execSql();
        FAIL();
    } catch (const DbError &e) {
        // 23505 is PostgreSQL's code for a unique violation; the constraint name in the text tells
        // which key was hit.
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("uq_pkey")));
        EXPECT_FALSE(e.isConnectionLost());
    }
}

TEST_F(DbFixture, LostConnectionIsReportedAndResetOnTheNextStatement)
{
    // A host's connection, with session settings of its own.
    PGconn *host = PQconnectdb(db.conninfo().constData());
    // A reset connection starts a new session with default settings, so these three values have to
    // be put back for the check at the end to pass.
    PQclear(PQexec(host, "set client_encoding to 'LATIN1'; set datestyle to 'SQL, DMY'; set timezone to 'Asia/Kolkata'"));
    Database adopted(QStringLiteral("Hosted"));
    adopted.adoptHandle(host);
    Query q(QStringLiteral("Hosted"));
    q.setSql(QStringLiteral("select pg_backend_pid()"));
    q.open();
    // The backend is ended from another session, and the query meets the loss at its next
    // statement.
    db.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(q.field(0).asInteger()));
    q.close();
    try {
        // The first attempt fails and reports the loss instead of silently repeating the
        // statement; the next open finds the connection working again.
        q.open();
        FAIL();
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConnectionLost());
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida."))) << e.what();
        EXPECT_FALSE(e.serverText().isEmpty());
    }
    q.setSql(QStringLiteral("select current_setting('client_encoding') || '|' || current_setting('DateStyle')"
                            " || '|' || current_setting('TimeZone')"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("LATIN1|SQL, DMY|Asia/Kolkata"));
    // The pointer must stay the same because the host holds it too: a replacement connection would
    // leave the host with a dead one.
    EXPECT_EQ(adopted.handle(), host) << "the host's own handle works again";
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    adopted.close();
    PQfinish(host);
}

TEST_F(DbFixture, StoredRoutinesTakeNamedParameters)
{
    db.exec(QStringLiteral(
        "create table calls(a numeric, b text);"
        "create procedure put(p_a numeric, p_b text) language sql as $$ insert into calls values (p_a, p_b) $$;"
        "create function twice(p_x numeric) returns numeric language sql as $$ select p_x * 2 $$;"));
    db::StoredProc proc(QStringLiteral("Data_Base"), QStringLiteral("put"));
    // The parameters are given in the opposite order to the declaration and in another case, so
    // they are matched by name. The quote in the text must arrive as data.
    proc.paramByName(QStringLiteral("P_B")).setAsString(QStringLiteral("x'y"));
    proc.paramByName(QStringLiteral("P_A")).setAsFloat(2026);
    proc.execProc();
    EXPECT_EQ(db.rows(QStringLiteral("select a, b from calls")), QStringList{QStringLiteral("2026|x'y")});

    db::StoredProc fn(QStringLiteral("Data_Base"), QStringLiteral("twice"), db::StoredProc::Kind::Function);
    fn.paramByName(QStringLiteral("p_x")).setAsFloat(1.25);
    fn.execProc();
    EXPECT_DOUBLE_EQ(fn.result().toDouble(), 2.5);
    // A name that is not a plain identifier is refused by the constructor, before any call is
    // made.
    EXPECT_THROW(db::StoredProc(QStringLiteral("Data_Base"), QStringLiteral("x; drop table calls")), DbError);
}
