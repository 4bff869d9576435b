/*
 * Checks the cached-update cycle of a query against a real table: an edit is posted into a cache,
 * applied to the database by the update object's statement, and then either committed as the new
 * base values or cancelled. saveCachedUpdates joins these steps with a transaction, and several
 * tests make it fail to see what is kept. The cursor, the row in edit and the cache all belong to
 * the one query, so the order of calls matters. stored() reads the table back, which separates
 * what is merely cached or uncommitted from what others can see.
 */
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "DbFixture.h"
#include "platform/Error.h"
#include "platform/db/DbError.h"

using db::Query;

class CachedUpdates : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db.exec(QStringLiteral("create table item(id numeric primary key, qtd numeric(12,3) not null check (qtd >= 0));"
                               "insert into item values (1, 0), (2, 0), (3, 0)"));
        q.setCachedUpdates(true);
        q.setSql(QStringLiteral("select id, qtd from item order by id"));
        // The :OLD_ parameters take the row's base value, the plain ones the value typed since.
        update.modifySql = QStringList{QStringLiteral("update item set qtd = :qtd"),
                                       QStringLiteral(" where id = :OLD_id")};
        q.setUpdateObject(&update);
        q.open();
    }

    // Row is a zero-based position in the result, not an id: row 0 holds id 1. The change is left
    // posted in the cache, not written.
    void type(int row, double qtd)
    {
        q.setRecNo(row);
        q.edit();
        q.fieldByName(QStringLiteral("QTD")).setAsFloat(qtd);
        q.post();
    }

    QString stored() { return db.rows(QStringLiteral("select qtd from item order by id")).join(QLatin1Char(',')); }

    // Being declared before the query, it is destroyed after it; the query was given its address.
    db::UpdateSql update;
    Query q;
};

TEST_F(CachedUpdates, PostedRowsWaitInTheCacheUntilApplied)
{
    type(0, 1.5);
    type(2, 3);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.value(0, 1).toDouble(), 1.5);
    EXPECT_EQ(q.oldValue(0, 1).toDouble(), 0.0);
    EXPECT_EQ(stored(), QStringLiteral("0.000,0.000,0.000"));

    q.applyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1.500,0.000,3.000"));
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.oldValue(0, 1).toDouble(), 1.5) << "applied rows become the base values";
}

TEST_F(CachedUpdates, CancelledEditsAndUpdatesLeaveNoTrace)
{
    q.edit();
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(9);
    q.cancel();
    EXPECT_FALSE(q.updatesPending());
    type(1, 4);
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.value(1, 1).toDouble(), 0.0);
}

TEST_F(CachedUpdates, MovingTheCursorPostsTheRowBeingEdited)
{
    int afterPosts = 0;
    q.afterPost = [&](Query &) { ++afterPosts; };
    q.edit();
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(2);
    // Leaving the row posts it as if post() had been called, so the hook runs once and the change
    // lands in the cache.
    q.next();
    EXPECT_EQ(q.state(), Query::State::Browse);
    EXPECT_EQ(afterPosts, 1);
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(CachedUpdates, RefusedPostKeepsTheRowInEdit)
{
    // An exception from the hook stops the post before the cache is touched; the typed 2 stays in
    // the row, still open for correction.
    q.beforePost = [](Query &) { throw platform::SilentAbort(); };
    q.edit();
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(2);
    EXPECT_THROW(q.post(), platform::SilentAbort);
    EXPECT_EQ(q.state(), Query::State::Edit);
    EXPECT_EQ(q.fieldByName(QStringLiteral("qtd")).asFloat(), 2.0);
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(CachedUpdates, FailingSaveRollsBackAndKeepsTheTypedValues)
{
    type(0, 5);
    q.setRecNo(2);
    q.edit();
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(-1); // the table refuses it
    // The third row is still in edit here; the save posts it along with the waiting first row.
    EXPECT_THROW(db::saveCachedUpdates(q), db::DbError);
    EXPECT_FALSE(alias.inTransaction());
    EXPECT_EQ(stored(), QStringLiteral("0.000,0.000,0.000")) << "the good row was rolled back too";
    EXPECT_EQ(q.state(), Query::State::Edit);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.value(0, 1).toDouble(), 5.0);
    EXPECT_EQ(q.value(2, 1).toDouble(), -1.0);

    // No edit() is needed: the failed save left the third row in edit, and the 5 typed in the
    // first row is still cached for the second attempt.
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(7);
    db::saveCachedUpdates(q);
    EXPECT_EQ(stored(), QStringLiteral("5.000,0.000,7.000"));
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.state(), Query::State::Browse);
}

TEST_F(CachedUpdates, InsideTheHostsTransactionASaveNeverEndsIt)
{
    alias.startTransaction(); // the host's
    type(1, 2);
    q.edit();
    db::saveCachedUpdates(q);
    EXPECT_TRUE(alias.inTransaction()) << "the end of the host's transaction is the host's";
    EXPECT_EQ(stored(), QStringLiteral("0.000,0.000,0.000")) << "not committed yet";

    // A failing save undoes only its own part; the host's transaction goes on.
    q.setRecNo(2);
    q.edit();
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(-1);
    EXPECT_THROW(db::saveCachedUpdates(q), db::DbError);
    EXPECT_TRUE(alias.inTransaction());
    // The earlier save's 2 is still visible inside the transaction, so the failure undid its own
    // statements and no more.
    EXPECT_EQ(one(QStringLiteral("select qtd from item where id = 2")), QStringLiteral("2"));
    // Drops the refused -1 from the cache; the commit then ends the host's transaction with the 2
    // from the first save.
    q.cancelUpdates();
    alias.commit();
    EXPECT_EQ(stored(), QStringLiteral("0.000,2.000,0.000"));
}

TEST_F(CachedUpdates, OnlyChangedRowsAreWrittenAndOnlyWhereTheyHoldWhatWasRead)
{
    // With the old quantity in the condition, a row changed meanwhile matches nothing: id 3 was
    // read as 0 and will hold 77, so its update touches no row and counts as a conflict.
    update.modifySql = QStringList{QStringLiteral("update item set qtd = :qtd"),
                                   QStringLiteral(" where id = :OLD_id and qtd = :OLD_qtd")};
    type(0, 5);
    type(1, 0); // posted as read: nothing to write
    type(2, 6);
    db.exec(QStringLiteral("update item set qtd = 77 where id = 3")); // another checker
    try {
        db::saveCachedUpdates(q);
        FAIL() << "saved over another session's value";
    } catch (const db::UpdateConflict &e) {
        // Conflicts are given as row positions, so 2 means id 3.
        EXPECT_EQ(e.rows(), std::vector<int>{2});
    }
    EXPECT_EQ(stored(), QStringLiteral("0.000,0.000,77.000")) << "nothing of the save is written";
    EXPECT_EQ(q.state(), Query::State::Edit);
    EXPECT_EQ(q.value(0, 1).toDouble(), 5.0);
    EXPECT_EQ(q.value(2, 1).toDouble(), 6.0);

    // With the read value back in the table the condition matches again, and the same cached
    // values are saved without retyping.
    db.exec(QStringLiteral("update item set qtd = 0 where id = 3"));
    db::saveCachedUpdates(q);
    EXPECT_EQ(stored(), QStringLiteral("5.000,0.000,6.000"));
}

TEST_F(CachedUpdates, ARowHeldByAnotherSessionFailsWithinTheLockTimeout)
{
    update.modifySql = QStringList{QStringLiteral("update item set qtd = :qtd where id = :OLD_id")};
    const QByteArray info = db.conninfo();
    PGconn *other = PQconnectdb(info.constData());
    // The open transaction holds the row lock until the rollback below, so the save has to wait
    // for it.
    PQclear(PQexec(other, "begin; select * from item where id = 1 for update"));
    alias.setLockTimeout(300);
    type(0, 4);
    QElapsedTimer clock;
    clock.start();
    try {
        db::saveCachedUpdates(q);
        FAIL() << "wrote a locked row";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isLockTimeout()) << e.what();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O registro está sendo alterado por outro usuário.")));
    }
    EXPECT_LT(clock.elapsed(), 10000) << "waited without limit";
    EXPECT_EQ(one(QStringLiteral("show lock_timeout")), QStringLiteral("0")) << "the session's own setting is kept";
    PQclear(PQexec(other, "rollback"));
    PQfinish(other);
    db::saveCachedUpdates(q);
    EXPECT_EQ(stored(), QStringLiteral("4.000,0.000,0.000"));
}

TEST_F(CachedUpdates, AValueTheColumnCannotHoldIsRefusedInPortuguese)
{
    q.edit();
    try {
        // The check happens on assignment, before any post: 1e9 has ten digits before the point.
        // The field stays usable, and 999999999.999, the largest value that fits, is then
        // accepted.
        q.fieldByName(QStringLiteral("qtd")).setAsFloat(1e9); // numeric(12,3): nine digits before the point
        FAIL();
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O valor 1000000000 é grande demais para QTD: são aceitos até 9 dígitos "
                                              "antes da vírgula e 3 casas decimais."));
    }
    q.fieldByName(QStringLiteral("qtd")).setAsFloat(999999999.999);
    EXPECT_EQ(q.fieldByName(QStringLiteral("qtd")).asFloat(), 999999999.999);
}

TEST_F(CachedUpdates, ManyRowsAreAppliedInOnePass)
{
    db.exec(QStringLiteral("insert into item select g, 0 from generate_series(4, 1200) g"));
    q.close();
    q.open();
    // Reopening picked up the added rows, 1200 in all with ids 1 to 1200. Row r holds id r + 1, so
    // each quantity ends up equal to its id.
    for (int r = 0; r < q.recordCount(); ++r)
        type(r, r + 1);
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from item where qtd = id")), QStringLiteral("1200"));
}

TEST_F(CachedUpdates, WithoutCacheAPostWritesAtOnceOrRefuses)
{
    Query live;
    live.setSql(QStringLiteral("select id, qtd from item order by id"));
    live.open();
    live.edit();
    live.fieldByName(QStringLiteral("qtd")).setAsFloat(1);
    EXPECT_THROW(live.post(), db::DbError) << "no update statement: read only";
    // The row is still in edit after the refused post, so it is cancelled before an update object
    // is attached.
    live.cancel();
    live.setUpdateObject(&update);
    live.edit();
    live.fieldByName(QStringLiteral("qtd")).setAsFloat(8);
    live.post();
    EXPECT_EQ(stored(), QStringLiteral("8.000,0.000,0.000"));
}

// A host session in LATIN1 and a city name it cannot carry among two changed rows: the save is
// refused with the value named, nothing of it is written, and the connection goes on working.
TEST_F(CachedUpdates, AValueTheSessionEncodingCannotCarryIsRefusedAndTheConnectionGoesOn)
{
    db.exec(QStringLiteral("create table cidade(id int primary key, nome text not null);"
                           "insert into cidade values (1, 'Porto'), (2, 'Lisboa')"));
    alias.executeDirect(QStringLiteral("SET client_encoding TO 'LATIN1'"));
    Query c;
    db::UpdateSql nomes;
    nomes.modifySql = QStringList{QStringLiteral("update cidade set nome = :nome where id = :OLD_id")};
    c.setCachedUpdates(true);
    c.setUpdateObject(&nomes);
    c.setSql(QStringLiteral("select id, nome from cidade order by id"));
    c.open();
    // LATIN1 has ã but neither Ł nor ź, so the first name could be sent and the second cannot.
    const QString cidades[] = {QStringLiteral("São Paulo"), QStringLiteral("Łódź")};
    for (int row = 0; row < 2; ++row) {
        c.setRecNo(row);
        c.edit();
        c.fieldByName(QStringLiteral("nome")).setAsString(cidades[row]);
        c.post();
    }
    try {
        // The test opens no transaction and rolls nothing back, so applyUpdates itself has to
        // leave Porto as it was.
        c.applyUpdates();
        FAIL() << "the save went through";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O texto \"Łódź\" tem caracteres que a codificação da conexão (LATIN1) não representa."));
    }
    EXPECT_EQ(one(QStringLiteral("select string_agg(nome, ',' order by id) from cidade")), QStringLiteral("Porto,Lisboa"));
    EXPECT_EQ(one(QStringLiteral("select 'São Paulo'")), QStringLiteral("São Paulo"));
}
