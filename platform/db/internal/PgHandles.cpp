#include "platform/db/internal/PgHandles.h"

namespace db::internal {

DbError errorFrom(PGconn *conn, const PGresult *result)
{
    const bool lost = conn == nullptr || PQstatus(conn) == CONNECTION_BAD;
    QString message;
    QString state;
    if (result) {
        const char *primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        if (primary) {
            message = QString::fromUtf8(primary);
            if (const char *detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL))
                message += QLatin1Char('\n') + QString::fromUtf8(detail);
        } else {
            message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        }
        if (const char *s = PQresultErrorField(result, PG_DIAG_SQLSTATE))
            state = QString::fromLatin1(s);
    }
    if (message.isEmpty() && conn)
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("no connection to the server");
    if (lost && state.isEmpty())
        state = QStringLiteral("08006");
    return DbError(message, state, lost);
}

void checkResult(PGconn *conn, const PGresult *result)
{
    const ExecStatusType st = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw errorFrom(conn, result);
}

} // namespace db::internal
