// voran.clausula_in and voran.voran_session behave like global temporary tables.
#include "db/PgSession.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QThread>

using dbtest::PgSession;
namespace {

class SessionScratch : public testsupport::DatabaseTest
{
};

// Lists the rows this session can see as "chave:numero". The sort uses the columns themselves, so
// expected lists can be compared in a fixed order.
QStringList numbers(PgSession &s)
{
    return s.rows(QStringLiteral("SELECT chave || ':' || numero FROM voran.clausula_in ORDER BY chave, numero"));
}

} // namespace

// Both sessions use chave 1, so isolation has to come from the session and not from the key
// values.
TEST_F(SessionScratch, RowsAreSeenAndChangedOnlyByTheirSession)
{
    PgSession a(db.conninfo());
    PgSession b(db.conninfo());
    a.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 10), (1, 11), (2, 12)"));
    b.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 20)"));
    a.exec(QStringLiteral("INSERT INTO voran.voran_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)"));

    EXPECT_EQ(numbers(a), QStringList({"1:10", "1:11", "2:12"}));
    EXPECT_EQ(numbers(b), QStringList({"1:20"}));
    EXPECT_EQ(b.scalar(QStringLiteral("SELECT count(*) FROM voran.voran_session WHERE name LIKE '*BDE*%'")), "0");

    // Has no WHERE on purpose of the check: b may change its own row, while 10, 11 and 12 of a
    // must keep their values below.
    b.exec(QStringLiteral("UPDATE voran.clausula_in SET numero = 0"));
    b.exec(QStringLiteral("DELETE FROM voran.clausula_in WHERE chave = 1"));
    b.exec(QStringLiteral("DELETE FROM voran.voran_session WHERE name LIKE '*BDE*%'"));
    EXPECT_TRUE(numbers(b).isEmpty());
    EXPECT_EQ(numbers(a), QStringList({"1:10", "1:11", "2:12"}));
    EXPECT_EQ(a.rows(QStringLiteral("SELECT name || '=' || c_value FROM voran.voran_session")),
              QStringList({"*BDE*LANGUAGE=2"}));

    a.exec(QStringLiteral("DELETE FROM voran.clausula_in WHERE chave = 1"));
    EXPECT_EQ(numbers(a), QStringList({"2:12"}));
}

// Leaves rows behind in a closed connection, then checks that the first writes of a new session
// have cleared them from both tables.
TEST_F(SessionScratch, RowsOfEndedSessionsAreRemoved)
{
    int gonePid = 0;
    {
        PgSession gone(db.conninfo());
        gone.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 1), (1, 2)"));
        gone.exec(QStringLiteral("INSERT INTO voran.voran_session (name, c_value) VALUES ('*BDE*LANGUAGE', '1')"));
        // The pid has to be read while the connection is open; the block's end closes it, and the
        // wait below needs the number.
        gonePid = gone.backendPid();
    }
    // The server notices the closed connection a moment later.
    QDeadlineTimer deadline(10000);
    // Polls every 20 ms for at most 10 seconds. After a timeout the test simply goes on, and the
    // expectations decide the result.
    while (db.scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(gonePid)) != "0"
           && !deadline.hasExpired())
        QThread::msleep(20);

    PgSession next(db.conninfo());
    next.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 3)"));
    next.exec(QStringLiteral("INSERT INTO voran.voran_session (name, c_value) VALUES ('*BDE*LANGUAGE', '3')"));

    // Reads the underlying table, where rows of other sessions are visible to db. Leftovers would
    // show up as 1 and 2 next to the 3.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(numero::text, ',') FROM voran.clausula_in_sessao")), "3");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(c_value, ',') FROM voran.voran_session_sessao")), "3");
}

// The first use of the scratch table happens inside a transaction that is rolled back, so the
// session must still be able to write and read its rows afterwards.
TEST_F(SessionScratch, SessionKeepsItsIdentityAcrossARolledBackFirstUse)
{
    PgSession s(db.conninfo());
    s.exec(QStringLiteral("BEGIN"));
    s.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 1)"));
    s.exec(QStringLiteral("ROLLBACK"));
    s.exec(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 2)"));

    EXPECT_EQ(numbers(s), QStringList({"1:2"}));
    // One token, one lock: a rolled-back first use does not leave a second identity behind.
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                                      "AND pid = pg_backend_pid() AND classid = voran.sessao_namespace()::oid")),
              "1");
}
