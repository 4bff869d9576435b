#include "platform/db/internal/StatementCache.h"

namespace db::internal {

QByteArray StatementCache::name(PGconn *conn, const QByteArray &key, bool &fresh)
{
    fresh = false;
    // The server's process id names the session: a reset gives the connection a new one.
    const int session = PQbackendPID(conn);
    if (session != m_session) {
        m_names.clear();
        m_session = session;
    }
    if (const auto it = m_names.constFind(key); it != m_names.cend())
        return it.value();
    if (m_names.size() >= kLimit)
        return {};
    fresh = true;
    const QByteArray name = "conferencia_" + QByteArray::number(++m_next);
    m_names.insert(key, name);
    return name;
}

} // namespace db::internal
