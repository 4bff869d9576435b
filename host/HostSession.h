#pragma once

#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <memory>

// The ERP's own connection, as the real host program would hold it: role enabled, national
// settings and company chosen, and the session parameters left for the module.
class HostSession
{
public:
    // Connects with a libpq connection string (empty: the usual PG* variables). Throws on failure.
    explicit HostSession(const QString &conninfo);

    PGconn *handle() const { return m_conn.get(); }
    QString describe() const;

    // Chooses the session's company: the given one, or the first the user may work on.
    void prepare(int empresa);
    int empresa() const { return m_empresa; }
    // Writes the rows the module reads on its next handshake (at least LANGUAGE).
    void writeSessionParameters(int language);

private:
    void exec(const QString &sql, const QStringList &params = {});
    QString scalar(const QString &sql);

    struct Finish { void operator()(PGconn *c) const { PQfinish(c); } };
    std::unique_ptr<PGconn, Finish> m_conn;
    int m_empresa = 1;
};
