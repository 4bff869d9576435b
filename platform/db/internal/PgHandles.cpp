/*
 * Holds the lifetime of a connection and the translation of libpq failures into DbError. A
 * PgConnection comes from one of two factories, and the flag they set decides whether its
 * destructor closes the handle. checkResult passes a successful result and hands anything else to
 * errorFrom, which takes the text and SQLSTATE from the result first and falls back on the
 * connection.
 */
#include "platform/db/internal/PgHandles.h"

#include <QCoreApplication>

#include "platform/db/internal/ClientText.h"

namespace db::internal {

std::unique_ptr<PgConnection> PgConnection::owned(PgConnPtr conn)
{
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<PgConnection>(new PgConnection(conn.release(), true));
}

std::unique_ptr<PgConnection> PgConnection::borrowed(PGconn *conn)
{
    return std::unique_ptr<PgConnection>(new PgConnection(conn, false));
}

PgConnection::~PgConnection()
{
    if (m_owned)
        PQfinish(m_conn);
}

DbError errorFrom(PGconn *conn, const PGresult *result)
{
    bool lost = conn == nullptr || PQstatus(conn) == CONNECTION_BAD;
    ClientText text;
    if (conn) {
        // Failing to learn the encoding must not replace the error being reported; the text is
        // then decoded as UTF-8, the default.
        try {
            text = ClientText::of(conn);
        } catch (const DbError &) {
        }
    }
    QString server;
    QString state;
    if (result) {
        const char *primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        if (primary) {
            server = text.decode(primary);
            if (const char *detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL))
                server += QLatin1Char('\n') + text.decode(detail);
        } else {
            // Results that libpq builds itself, such as those from PQmakeEmptyPGresult, carry no
            // separate fields, only a whole message.
            server = text.decode(PQresultErrorMessage(result)).trimmed();
        }
        if (const char *s = PQresultErrorField(result, PG_DIAG_SQLSTATE))
            state = QString::fromLatin1(s);
    }
    if (server.isEmpty() && conn)
        server = text.decode(PQerrorMessage(conn)).trimmed();
    if (server.isEmpty())
        server = QStringLiteral("no connection to the server");
    // A backend told to end (administrator, shutdown) says so before the socket closes; in a
    // pipeline the connection may not look broken yet.
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
        || state == QLatin1String("57P03"))
        lost = true;
    // With neither connection nor result, lost is already true and state empty, so the error
    // carries 08006; a 57P01 from the server is kept.
    if (lost && state.isEmpty())
        state = QStringLiteral("08006");

    const char *sentence = QT_TRANSLATE_NOOP("db", "O banco de dados recusou a operação.");
    // Loss is tested first: a 55P03 read on a connection already bad is reported as a lost
    // connection.
    if (lost)
        sentence = QT_TRANSLATE_NOOP("db", "A conexão com o banco de dados foi perdida. Ela será restabelecida na "
                                           "próxima operação; o que foi digitado continua na tela.");
    else if (state == QLatin1String("55P03"))
        sentence = QT_TRANSLATE_NOOP("db", "O registro está sendo alterado por outro usuário. Tente novamente.");
    const QString message = QCoreApplication::translate("db", sentence) + QLatin1Char('\n') + server;
    return DbError(message, state, lost, server);
}

void checkResult(PGconn *conn, const PGresult *result)
{
    // A null result counts as fatal, so its error text comes from the connection. Empty-query and
    // COPY statuses throw too.
    const ExecStatusType st = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw errorFrom(conn, result);
}

} // namespace db::internal
