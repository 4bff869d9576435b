#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "ModuleFixture.h"
#include "module/SharedRoutines.h"

namespace {

// The host's own connection, with the rows it leaves for the module.
struct HostConnection
{
    explicit HostConnection(const QByteArray &conninfo) : conn(PQconnectdb(conninfo.constData())) {}
    ~HostConnection() { PQfinish(conn); }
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
    host.row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 3);
    host.row(QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("X"), 1);
    host.row(QStringLiteral("*BDE*USER*BDE*NAME"), QStringLiteral("u"), 2);
    host.row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 4);
    host.row(QStringLiteral("OTHER*BDE*LANGUAGE"), QStringLiteral("9"), 0);

    dm->AdoptSession(host.conn);
    db::Database &d = dm->Database1();
    EXPECT_EQ(d.handle(), host.conn);
    EXPECT_FALSE(d.ownsConnection());
    EXPECT_EQ(d.params(), (QStringList{QStringLiteral("SERVER NAME=X"), QStringLiteral("USERNAME=u"),
                                       QStringLiteral("LANGUAGE=2"), QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(d.paramValue(QStringLiteral("LANGUAGE")), QStringLiteral("2")) << "the first of duplicates wins";
    EXPECT_EQ(host.count(QStringLiteral("name like '*BDE*%'")), 0);
    EXPECT_EQ(host.count(QStringLiteral("name = 'OTHER*BDE*LANGUAGE'")), 1) << "a marker in the middle is neither read nor deleted";

    // A second handshake with nothing left: the list becomes empty and nothing is deleted.
    dm->AdoptSession(host.conn);
    EXPECT_TRUE(d.params().isEmpty());
    EXPECT_EQ(host.count(QStringLiteral("true")), 1);
}

TEST_F(ModuleFixture, SecondHandshakeClosesTheModulesDatasets)
{
    HostConnection host(db.conninfo());
    dm->AdoptSession(host.conn);
    db::Query open;
    open.setSql(QStringLiteral("select 1"));
    open.open();
    HostConnection other(db.conninfo());
    dm->AdoptSession(other.conn);
    EXPECT_FALSE(open.isActive());
    EXPECT_EQ(dm->Database1().handle(), other.conn);
    EXPECT_EQ(PQstatus(host.conn), CONNECTION_OK);
}

TEST_F(ModuleFixture, OwnLoginEnablesTheRoleAndChoosesTheDefaultCompany)
{
    db.exec(QStringLiteral("insert into voran_fis.empresa values (3, 'Três'), (1, 'Um')"));
    struct Case { const char *param; int company; };
    const Case cases[] = {{"DEFAULT COMPANY=3", 3}, {"DEFAULT COMPANY=abc", 1}, {nullptr, 1}};
    for (const Case &c : cases) {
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
