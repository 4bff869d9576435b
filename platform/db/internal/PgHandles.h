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

// The error of a failed result (or of the connection when there is no result).
DbError errorFrom(PGconn *conn, const PGresult *result);

// Throws unless the result is one of the successful statuses.
void checkResult(PGconn *conn, const PGresult *result);

} // namespace db::internal
