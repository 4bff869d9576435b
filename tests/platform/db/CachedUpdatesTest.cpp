#include <gtest/gtest.h>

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
        update.modifySql = QStringList{QStringLiteral("update item set qtd = :qtd"),
                                       QStringLiteral(" where id = :OLD_id")};
        q.setUpdateObject(&update);
        q.open();
    }

    void type(int row, double qtd)
    {
        q.setRecNo(row);
        q.edit();
        q.fieldByName(QStringLiteral("QTD")).setAsFloat(qtd);
        q.post();
    }

    QString stored() { return db.rows(QStringLiteral("select qtd from item order by id")).join(QLatin1Char(',')); }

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
    q.next();
    EXPECT_EQ(q.state(), Query::State::Browse);
    EXPECT_EQ(afterPosts, 1);
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(CachedUpdates, RefusedPostKeepsTheRowInEdit)
{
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
    EXPECT_THROW(db::saveCachedUpdates(q), db::DbError);
    EXPECT_FALSE(alias.inTransaction());
    EXPECT_EQ(stored(), QStringLiteral("0.000,0.000,0.000")) << "the good row was rolled back too";
    EXPECT_EQ(q.state(), Query::State::Edit);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.value(0, 1).toDouble(), 5.0);
    EXPECT_EQ(q.value(2, 1).toDouble(), -1.0);

    q.fieldByName(QStringLiteral("qtd")).setAsFloat(7);
    db::saveCachedUpdates(q);
    EXPECT_EQ(stored(), QStringLiteral("5.000,0.000,7.000"));
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.state(), Query::State::Browse);
}

TEST_F(CachedUpdates, SaveJoinsATransactionAlreadyOpenWithoutEndingIt)
{
    alias.startTransaction();
    type(1, 2);
    q.edit();
    db::saveCachedUpdates(q);
    EXPECT_FALSE(alias.inTransaction()) << "the save commits the transaction it finds";
    EXPECT_EQ(stored(), QStringLiteral("0.000,2.000,0.000"));
}

TEST_F(CachedUpdates, ManyRowsAreAppliedInOnePass)
{
    db.exec(QStringLiteral("insert into item select g, 0 from generate_series(4, 1200) g"));
    q.close();
    q.open();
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
    live.cancel();
    live.setUpdateObject(&update);
    live.edit();
    live.fieldByName(QStringLiteral("qtd")).setAsFloat(8);
    live.post();
    EXPECT_EQ(stored(), QStringLiteral("8.000,0.000,0.000"));
}
