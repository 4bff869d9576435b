/*
 * Holds one libpq connection, runs statements on it and sets up the session's role, company and
 * parameter rows. A failed statement throws with the server's message, leaving the earlier ones
 * done. Call prepare before writeSessionParameters, which writes the company chosen there, or 1
 * without it.
 */
#include "host/HostSession.h"

#include <stdexcept>
#include <vector>

namespace {
struct Clear { void operator()(PGresult *r) const { PQclear(r); } };
using Result = std::unique_ptr<PGresult, Clear>;
}

HostSession::HostSession(const QString &conninfo)
    : m_conn(PQconnectdb(conninfo.toUtf8().constData()))
{
    // A failed connect still yields an object carrying the message; m_conn frees it when this
    // throws.
    if (PQstatus(m_conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(m_conn.get()));
    PQsetClientEncoding(m_conn.get(), "UTF8");
}

QString HostSession::describe() const
{
    return QStringLiteral("%1@%2").arg(QString::fromUtf8(PQuser(m_conn.get())), QString::fromUtf8(PQdb(m_conn.get())));
}

void HostSession::exec(const QString &sql, const QStringList &params)
{
    std::vector<QByteArray> values;
    std::vector<const char *> raw;
    for (const QString &p : params) {
        values.push_back(p.toUtf8());
        // The pointer stays valid when the vector grows, because moving a QByteArray leaves its
        // buffer in place.
        raw.push_back(values.back().constData());
    }
    Result r(PQexecParams(m_conn.get(), sql.toUtf8().constData(), int(raw.size()), nullptr, raw.data(), nullptr,
                          nullptr, 0));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
}

// Gives an empty string both for no row and for SQL NULL.
QString HostSession::scalar(const QString &sql)
{
    Result r(PQexec(m_conn.get(), sql.toUtf8().constData()));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
    return PQntuples(r.get()) && !PQgetisnull(r.get(), 0, 0) ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) : QString();
}

void HostSession::prepare(int empresa)
{
    exec(QStringLiteral("SET ROLE voran_user"));
    exec(QStringLiteral("CALL voran.set_nls_parameters()"));
    // Zero or less asks for a default. min() gives NULL when no company is permitted, which falls
    // back to 1.
    if (empresa <= 0) {
        const QString first = scalar(QStringLiteral(
            "select min(codigo_empresa) from voran_fis.empresa where voran.permissao_empresa(codigo_empresa) = 1"));
        empresa = first.isEmpty() ? 1 : first.toInt();
    }
    m_empresa = empresa;
    exec(QStringLiteral("CALL voran.pkg_voran__set_empresa($1)"), {QString::number(empresa)});
}

void HostSession::writeSessionParameters(int language)
{
    // Clears the rows of an earlier call, so repeated calls do not pile up duplicates.
    exec(QStringLiteral("delete from voran.voran_session where name like '*BDE*%'"));
    const QStringList names{QStringLiteral("LANGUAGE"), QStringLiteral("DEFAULT COMPANY"), QStringLiteral("USER NAME")};
    // PQuser is the login name, which SET ROLE does not change.
    const QStringList values{QString::number(language), QString::number(m_empresa), QString::fromUtf8(PQuser(m_conn.get()))};
    // Language 2, for example, is stored as name *BDE*LANGUAGE, c_value 2, n_value 1; n_value is
    // just the position in the list.
    for (int i = 0; i < names.size(); ++i)
        exec(QStringLiteral("insert into voran.voran_session(name, c_value, n_value) values ($1, $2, $3)"),
             {QStringLiteral("*BDE*") + names[i], values[i], QString::number(i + 1)});
}
