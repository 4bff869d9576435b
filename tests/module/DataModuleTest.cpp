/*
 * Tests the two ways the data module gets its database session: adopting a libpq connection the
 * host already opened, or logging in by itself from parameters. HostConnection plays the host and
 * leaves rows in voran.voran_session; adoptSession turns them into the parameters of Database1 and
 * deletes them. The later tests check what survives a second handshake, an own login and a lost
 * backend. An adopted connection stays the host's, and the tests check that the module neither
 * claims nor closes it.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "ModuleFixture.h"
#include "module/SharedRoutines.h"
#include "platform/db/DbError.h"

namespace {

// The host's own connection, with the rows it leaves for the module.
struct HostConnection
{
    explicit HostConnection(const QByteArray &conninfo) : conn(PQconnectdb(conninfo.constData())) {}
    ~HostConnection() { PQfinish(conn); }
    // Takes several statements separated by semicolons; PQexec returns the result of the last one
    // run, or of the one that failed. A failure marks the test as failed but does not stop it.
    void exec(const QString &sql)
    {
        PGresult *r = PQexec(conn, sql.toUtf8().constData());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    void row(const QString &name, const QString &value, int order)
    {
        exec(QStringLiteral("insert into voran.voran_session(name, c_value, n_value) values ('%1', '%2', %3)")
                 .arg(name, value).arg(order));
    }
    // The condition is pasted after "where", so passing "true" counts the whole table.
    int count(const QString &where)
    {
        PGresult *r = PQexec(conn, ("select count(*) from voran.voran_session where " + where).toUtf8().constData());
        const int n = atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        return n;
    }
    PGconn *conn;
};

} // namespace

TEST_F(ModuleFixture, AdoptingReadsAndConsumesTheHostsSessionRows)
{
    HostConnection host(db.conninfo());
    // The rows go in out of order on purpose. Sorted by n_value 1 to 4 they must give SERVER NAME,
    // USERNAME, LANGUAGE=2, LANGUAGE=3. A row counts only if its name starts with the marker, and
    // further markers inside are dropped, so *BDE*USER*BDE*NAME becomes USERNAME.
    host.row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 3);
    host.row(QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("X"), 1);
    host.row(QStringLiteral("*BDE*USER*BDE*NAME"), QStringLiteral("u"), 2);
    host.row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 4);
    host.row(QStringLiteral("OTHER*BDE*LANGUAGE"), QStringLiteral("9"), 0);

    dm->adoptSession(host.conn);
    db::Database &d = dm->Database1();
    EXPECT_EQ(d.handle(), host.conn);
    // HostConnection finishes this connection in its destructor, so a module that also owned it
    // would free it twice.
    EXPECT_FALSE(d.ownsConnection());
    EXPECT_EQ(d.params(), (QStringList{QStringLiteral("SERVER NAME=X"), QStringLiteral("USERNAME=u"),
                                       QStringLiteral("LANGUAGE=2"), QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(d.paramValue(QStringLiteral("LANGUAGE")), QStringLiteral("2")) << "the first of duplicates wins";
    EXPECT_EQ(host.count(QStringLiteral("name like '*BDE*%'")), 0);
    EXPECT_EQ(host.count(QStringLiteral("name = 'OTHER*BDE*LANGUAGE'")), 1) << "a marker in the middle is neither read nor deleted";

    // A second handshake with nothing left: the list becomes empty and nothing is deleted.
    dm->adoptSession(host.conn);
    EXPECT_TRUE(d.params().isEmpty());
    EXPECT_EQ(host.count(QStringLiteral("true")), 1);
}

TEST_F(ModuleFixture, SecondHandshakeClosesTheModulesDatasets)
{
    HostConnection host(db.conninfo());
    dm->adoptSession(host.conn);
    db::Query open;
    open.setSql(QStringLiteral("select 1"));
    open.open();
    HostConnection other(db.conninfo());
    dm->adoptSession(other.conn);
    EXPECT_FALSE(open.isActive());
    EXPECT_EQ(dm->Database1().handle(), other.conn);
    // The second handshake drops the first connection without closing it, because the host still
    // holds it.
    EXPECT_EQ(PQstatus(host.conn), CONNECTION_OK);
}

TEST_F(ModuleFixture, OwnLoginEnablesTheRoleAndChoosesTheDefaultCompany)
{
    db.exec(QStringLiteral("insert into voran_fis.empresa values (3, 'Três'), (1, 'Um')"));
    struct Case { const char *param; int company; };
    // An existing code is taken as given. Text that is not a number, or no parameter at all, falls
    // back to company 1, although company 3 was inserted first.
    const Case cases[] = {{"DEFAULT COMPANY=3", 3}, {"DEFAULT COMPANY=abc", 1}, {nullptr, 1}};
    for (const Case &c : cases) {
        // Closing first makes open() log in afresh with this round's parameters.
        dm->Database1().close();
        QStringList params{QStringLiteral("SERVER NAME=") + QString::fromUtf8(db.conninfo())};
        if (c.param)
            params << QString::fromUtf8(c.param);
        dm->Database1().setParams(params);
        dm->Database1().open();
        EXPECT_EQ(GetEmpresa(), QVariant(c.company)) << (c.param ? c.param : "none");
        db::Query role;
        role.setSql(QStringLiteral("select current_user"));
        role.open();
        EXPECT_EQ(role.field(0).asString(), QStringLiteral("voran_user"));
    }
}

TEST_F(ModuleFixture, ALostHostConnectionComesBackWithTheSessionTheModuleNeeds)
{
    db.exec(QStringLiteral("insert into voran_fis.empresa values (1, 'Um'), (2, 'Dois')"));
    HostConnection host(db.conninfo());
    // Role, company, encoding and date style live in the server session and vanish with its
    // backend. Company 2 is used because 1 is what the default choice gives, so a 2 afterwards can
    // only have been restored.
    host.exec(QStringLiteral("set role voran_user; call voran.pkg_voran__set_empresa(2);"
                             " set client_encoding to 'LATIN1'; set datestyle to 'SQL, DMY'"));
    host.row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    dm->adoptSession(host.conn);
    const int pid = PQbackendPID(host.conn);
    // libpq does not notice the killed backend until the connection is next used, which is why the
    // first call below throws.
    db.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));

    EXPECT_THROW(GetEmpresa(), db::DbError) << "the first statement finds the connection lost";
    EXPECT_EQ(GetEmpresa(), QVariant(2)) << "the next one resets it and gives the company back";
    db::Query q;
    // The parts are joined with '|' because the date style itself contains a comma.
    q.setSql(QStringLiteral("select current_user || '|' || current_setting('client_encoding') || '|'"
                            " || current_setting('DateStyle') || '|' || pg_backend_pid()"));
    q.open();
    const QStringList session = q.field(0).asString().split(QLatin1Char('|'));
    EXPECT_EQ(session.mid(0, 3), (QStringList{"voran_user", "LATIN1", "SQL, DMY"}));
    EXPECT_NE(session.value(3).toInt(), pid);
    EXPECT_EQ(PQstatus(host.conn), CONNECTION_OK) << "the host has its connection back";
    // The same PGconn must be revived in place, since the host keeps using its own pointer to it.
    EXPECT_EQ(dm->Database1().handle(), host.conn);
}
