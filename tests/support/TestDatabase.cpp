/*
 * Gives each test object its own PostgreSQL database, cloned from a template named in the
 * environment. Construction and destruction go through a short connection to the postgres
 * database, while the query helpers each open a session on the clone and close it on return.
 * Nothing set in a session, such as a temporary table, therefore lasts from one helper call to the
 * next. Failures travel as exceptions, except in the destructor.
 */
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {

struct ResultDeleter { void operator()(PGresult *r) const { PQclear(r); } };
using Conn = PgConnection;
using Result = std::unique_ptr<PGresult, ResultDeleter>;

QByteArray templateName()
{
    const QByteArray t = qgetenv("CONFERENCIA_TEST_TEMPLATE");
    if (t.isEmpty())
        throw std::runtime_error("CONFERENCIA_TEST_TEMPLATE is not set: run the tests through scripts/test.sh");
    return t;
}

Conn connectOrThrow(const QByteArray &conninfo)
{
    Conn c(PQconnectdb(conninfo.constData()));
    // PQconnectdb returns an object even for a failed connection; c owns it, so the throw still
    // frees it after the message is copied.
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(c.get()));
    return c;
}

Result run(PGconn *c, const QString &sql)
{
    Result r(PQexec(c, sql.toUtf8().constData()));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string("SQL failed: ") + PQresultErrorMessage(r.get()) + "\n" + sql.toStdString());
    return r;
}

} // namespace

TestDatabase::TestDatabase()
{
    // Process id and random number keep parallel runs apart. Base 36 yields digits and lower-case
    // letters, so the name needs no quoting in SQL.
    m_name = QStringLiteral("t_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate64(), 0, 36);
    // PostgreSQL cannot drop the database a session is connected to, so administration uses
    // another one.
    Conn admin = connectOrThrow("dbname=postgres");
    run(admin.get(), QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, QString::fromUtf8(templateName())));
}

TestDatabase::~TestDatabase()
{
    // An exception must not leave a destructor, so a failed drop is reported as a test failure.
    try {
        Conn admin = connectOrThrow("dbname=postgres");
        // FORCE ends sessions that a test left open on the clone, which would otherwise block the
        // drop.
        run(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

void PgConnDeleter::operator()(PGconn *c) const
{
    PQfinish(c);
}

QByteArray TestDatabase::conninfo() const
{
    return "dbname=" + m_name.toUtf8();
}

PgConnection TestDatabase::connect() const
{
    return PgConnection(PQconnectdb(conninfo().constData()));
}

void TestDatabase::exec(const QString &sql) const
{
    Conn c = connectOrThrow(conninfo());
    run(c.get(), sql);
}

void TestDatabase::loadDemoPlant() const
{
    QFile demo(QStringLiteral(CONFERENCIA_SOURCE_DIR "/db/demo/demo.sql"));
    if (!demo.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read db/demo/demo.sql");
    // The file goes to the server as one string, so it must be plain SQL without psql's backslash
    // commands.
    exec(QString::fromUtf8(demo.readAll()));
}

QString TestDatabase::scalar(const QString &sql) const
{
    Conn c = connectOrThrow(conninfo());
    Result r = run(c.get(), sql);
    if (PQntuples(r.get()) == 0 || PQgetisnull(r.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
}

QStringList TestDatabase::rows(const QString &sql) const
{
    Conn c = connectOrThrow(conninfo());
    Result r = run(c.get(), sql);
    QStringList out;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        QStringList cols;
        // PQgetvalue gives an empty string for NULL, so NULL and empty text look alike here: 1,
        // NULL, x becomes "1||x".
        for (int j = 0; j < PQnfields(r.get()); ++j)
            cols << QString::fromUtf8(PQgetvalue(r.get(), i, j));
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace testsupport
