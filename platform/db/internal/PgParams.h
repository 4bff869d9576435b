#pragma once

#include <QByteArray>
#include <QVariant>
#include <vector>

#include "platform/db/DataType.h"
#include "platform/db/internal/PgHandles.h"

namespace db {
struct ParsedSql;
class ParamList;
}

namespace db::internal {

// A parameter value as libpq takes it: text form and type.
struct WireValue
{
    Oid oid = InvalidOid;
    bool null = true;
    QByteArray text;
};

class ClientText;
class ReplyWait;
class StatementCache;

// Refuses a value the database would store as something else: NaN and infinities (a numeric
// column takes them as values of their own).
void checkValue(const QString &name, DataType type, const QVariant &value);

WireValue toWire(DataType type, const QVariant &value, const ClientText &text);

// A statement and its values ready to send: $n parameters, or literals for a block.
class PgParams
{
public:
    PgParams(const ParsedSql &parsed, ParamList &params, const ClientText &text);
    // Sends the statement and returns its result (never null); through the connection's own
    // waits when it has them, prepared on the session when the connection keeps statements.
    PgResultPtr exec(PGconn *conn, ReplyWait *wait, StatementCache *statements = nullptr) const;

private:
    QByteArray m_text;
    bool m_literal = false;
    std::vector<WireValue> m_values;
};

// Runs one statement once per row of values in a single pipeline: one round trip for all rows.
// Stops at the first failure and throws it; the later rows are not run.
// Returns the number of rows each one touched.
std::vector<int> execPipelined(PGconn *conn, ReplyWait *wait, const QString &text,
                               const std::vector<std::vector<std::pair<DataType, QVariant>>> &rows);

} // namespace db::internal
