#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

struct pg_conn;

namespace dbtest {

// A database session of its own, kept open for as long as the object lives: the per-session
// behaviour of the scratch tables needs two of them side by side, which the fixture's
// one-connection-per-call helpers cannot give.
class PgSession
{
public:
    explicit PgSession(const QByteArray &conninfo);
    ~PgSession();
    PgSession(const PgSession &) = delete;
    PgSession &operator=(const PgSession &) = delete;

    // Runs SQL (parameters $1.. as text; without parameters it may hold several statements);
    // fails the test on error.
    void exec(const QString &sql, const QStringList &params = {});
    // First column of the first row; "<null>" for NULL, empty for no row.
    QString scalar(const QString &sql, const QStringList &params = {});
    // Every row, columns joined by '|', NULL as "<null>".
    QStringList rows(const QString &sql, const QStringList &params = {});

    // What the client gets back from a statement that must fail: the whole message ("ERROR:  "
    // prefix, DETAIL lines) and its primary line alone. Both empty when it did not fail.
    struct Failure
    {
        QString full;
        QString primary;
    };
    Failure failure(const QString &sql);

    int backendPid() const;

private:
    struct Deleter
    {
        void operator()(pg_conn *c) const;
    };
    std::unique_ptr<pg_conn, Deleter> m_conn;
};

} // namespace dbtest
