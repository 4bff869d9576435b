#pragma once
// libpq stays inside the layer: only its sources include this header.

#include <libpq-fe.h>
#include <memory>

#include "platform/db/DbError.h"

namespace db::internal {

struct ResultDeleter { void operator()(PGresult *r) const noexcept { PQclear(r); } };
struct ConnDeleter { void operator()(PGconn *c) const noexcept { PQfinish(c); } };

using PgResultPtr = std::unique_ptr<PGresult, ResultDeleter>;
using PgConnPtr = std::unique_ptr<PGconn, ConnDeleter>;

// A connection the layer works on: one it opened (ended with this object) or one it borrowed
// from the host (only forgotten: the host ends it).
class PgConnection
{
public:
    static std::unique_ptr<PgConnection> owned(PgConnPtr conn);
    static std::unique_ptr<PgConnection> borrowed(PGconn *conn);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    PGconn *get() const { return m_conn; }
    bool isOwned() const { return m_owned; }

private:
    PgConnection(PGconn *conn, bool owned) : m_conn(conn), m_owned(owned) {}

    PGconn *m_conn;
    bool m_owned;
};

// The error of a failed result (or of the connection when there is no result): the server's
// own text below a Portuguese sentence saying what kind of failure it is.
DbError errorFrom(PGconn *conn, const PGresult *result);

// Throws unless the result is one of the successful statuses.
void checkResult(PGconn *conn, const PGresult *result);

} // namespace db::internal
