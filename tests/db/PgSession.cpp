/*
 * Runs SQL over one libpq connection that opens with the object and closes with it. exec and
 * scalar go through rows, which turns a result into lines of text and records a test failure on
 * error. failure sends its statement by itself and hands the error back without failing the test.
 * Settings and open transactions last from one call to the next, since they all share the
 * connection.
 */
#include "db/PgSession.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <stdexcept>
#include <vector>

namespace dbtest {
namespace {

struct ResultDeleter
{
    void operator()(PGresult *r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

Result run(PGconn *c, const QString &sql, const QStringList &params)
{
    // Without parameters the simple protocol, which also runs several statements at once.
    if (params.isEmpty())
        return Result(PQexec(c, sql.toUtf8().constData()));
    // Owns the bytes that the pointers below refer to, so it must be complete before they are
    // taken and must outlive the call.
    std::vector<QByteArray> values;
    values.reserve(params.size());
    for (const QString &p : params)
        values.push_back(p.toUtf8());
    std::vector<const char *> pointers;
    for (const QByteArray &v : values)
        pointers.push_back(v.constData());
    return Result(PQexecParams(c, sql.toUtf8().constData(), int(pointers.size()), nullptr,
                               pointers.data(), nullptr, nullptr, 0));
}

bool succeeded(const PGresult *r)
{
    const auto st = PQresultStatus(r);
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}

QString cell(const PGresult *r, int row, int col)
{
    return PQgetisnull(r, row, col) ? QStringLiteral("<null>") : QString::fromUtf8(PQgetvalue(r, row, col));
}

} // namespace

void PgSession::Deleter::operator()(pg_conn *c) const
{
    PQfinish(c);
}

PgSession::PgSession(const QByteArray &conninfo)
    : m_conn(PQconnectdb(conninfo.constData()))
{
    // A failed connect still yields a handle. m_conn already owns it, so it is released when the
    // constructor throws.
    if (PQstatus(m_conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(m_conn.get()));
}

PgSession::~PgSession() = default;

void PgSession::exec(const QString &sql, const QStringList &params)
{
    rows(sql, params);
}

QString PgSession::scalar(const QString &sql, const QStringList &params)
{
    const QStringList all = rows(sql, params);
    // rows has joined the columns by then, so a first value that itself contains '|' is cut there.
    return all.isEmpty() ? QString() : all.first().section(QLatin1Char('|'), 0, 0);
}

QStringList PgSession::rows(const QString &sql, const QStringList &params)
{
    Result r = run(m_conn.get(), sql, params);
    if (!succeeded(r.get())) {
        ADD_FAILURE() << "SQL failed: " << PQresultErrorMessage(r.get()) << sql.toStdString();
        return {};
    }
    QStringList out;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        QStringList cols;
        for (int j = 0; j < PQnfields(r.get()); ++j)
            cols << cell(r.get(), i, j);
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

PgSession::Failure PgSession::failure(const QString &sql)
{
    Result r(PQexec(m_conn.get(), sql.toUtf8().constData()));
    if (r && succeeded(r.get()))
        return {};
    Failure f;
    f.full = QString::fromUtf8(r ? PQresultErrorMessage(r.get()) : PQerrorMessage(m_conn.get()));
    if (f.full.isEmpty())
        f.full = QString::fromUtf8(PQerrorMessage(m_conn.get()));
    // Errors raised by the client library, such as a lost connection, may have no such field; the
    // whole text then serves as the primary line.
    const char *primary = r ? PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    f.primary = primary ? QString::fromUtf8(primary) : f.full;
    return f;
}

int PgSession::backendPid() const
{
    return PQbackendPID(m_conn.get());
}

} // namespace dbtest
