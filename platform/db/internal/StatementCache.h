#pragma once

#include <QByteArray>
#include <QHash>

#include "platform/db/internal/PgHandles.h"

namespace db::internal {

// The statements a connection has prepared on its server session, by text and parameter types,
// so that a worker repeating the same statements (a label job, label after label) has the server
// parse and plan each once per session instead of every time. A new session (a reset connection,
// whose server process is another) starts with none.
class StatementCache
{
public:
    // Enough for every statement a job repeats; past it, statements run unprepared.
    static constexpr int kLimit = 256;

    // The name the statement has on conn's session; fresh when it must be prepared under it
    // first. Empty when the statement is not to be prepared.
    QByteArray name(PGconn *conn, const QByteArray &key, bool &fresh);
    // The statement could not be prepared, or its preparation is no longer good.
    void forget(const QByteArray &key) { m_names.remove(key); }
    // The session was replaced.
    void clear() { m_names.clear(); }

private:
    int m_session = 0;
    int m_next = 0;
    QHash<QByteArray, QByteArray> m_names;
};

} // namespace db::internal
