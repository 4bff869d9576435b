#include "platform/db/internal/PgParams.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/db/Param.h"
#include "platform/db/SqlText.h"
#include "platform/db/internal/ClientText.h"
#include "platform/db/internal/PgTypeOid.h"
#include "platform/db/internal/ReplyWait.h"
#include "platform/db/internal/StatementCache.h"

namespace db::internal {

void checkValue(const QString &name, DataType type, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return;
    switch (type) {
    case DataType::Float:
    case DataType::Currency:
    case DataType::BCD:
        if (!std::isfinite(value.toDouble()))
            throw DbError(QCoreApplication::translate("db", "O valor de '%1' não é um número válido (%2).")
                              .arg(name, value.toString()));
        break;
    default:
        break;
    }
}

namespace {

// The type a value is sent as.
Oid wireType(DataType type, const QVariant &value)
{
    switch (type) {
    case DataType::Smallint: return pgtype::Int2;
    // Integers travel as int4 when they fit (so routines taking an integer are found) and as
    // int8 beyond, never wrapped.
    case DataType::Integer:
    case DataType::Word: {
        const qlonglong v = value.toLongLong();
        const bool fits = v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
        return fits ? pgtype::Int4 : pgtype::Int8;
    }
    // Doubles travel as numeric so that they compare exactly with numeric columns and keep
    // their indexes usable.
    case DataType::Float:
    case DataType::Currency:
    case DataType::BCD: return pgtype::Numeric;
    case DataType::Boolean: return pgtype::Bool;
    case DataType::Date: return pgtype::Date;
    case DataType::Time: return pgtype::Time;
    case DataType::DateTime: return pgtype::Timestamp;
    // Text goes untyped, so the server reads it as the type its context needs.
    case DataType::String:
    case DataType::Unknown: break;
    }
    return InvalidOid;
}

// The values as libpq takes them: their text, or null.
void valuePointers(const std::vector<WireValue> &row, std::vector<const char *> &values)
{
    values.clear();
    for (const WireValue &w : row)
        values.push_back(w.null ? nullptr : w.text.constData());
}

} // namespace

WireValue toWire(DataType type, const QVariant &value, const ClientText &text)
{
    WireValue w;
    w.oid = wireType(type, value);
    if (value.isNull() || !value.isValid())
        return w;
    w.null = false;
    switch (type) {
    case DataType::Smallint:
    case DataType::Integer:
    case DataType::Word:
        w.text = QByteArray::number(value.toLongLong());
        break;
    case DataType::Float:
    case DataType::Currency:
    case DataType::BCD:
        w.text = QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case DataType::Boolean:
        w.text = value.toBool() ? "true" : "false";
        break;
    case DataType::Date:
        w.text = (value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate())
                     .toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        break;
    case DataType::Time:
        w.text = value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        break;
    case DataType::DateTime:
        w.text = (value.metaType().id() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime())
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case DataType::String:
    case DataType::Unknown:
        w.text = text.encode(value.toString());
        break;
    }
    return w;
}

PgParams::PgParams(const ParsedSql &parsed, ParamList &params, const ClientText &text)
{
    m_literal = parsed.isBlock;
    for (const QString &name : parsed.names) {
        const Param &p = params.byName(name);
        checkValue(name, p.dataType(), p.value());
    }
    if (m_literal) {
        QVector<QPair<DataType, QVariant>> values;
        for (const QString &name : parsed.names) {
            const Param &p = params.byName(name);
            values << qMakePair(p.dataType(), p.value());
        }
        m_text = text.encode(parsed.literalText(values));
        return;
    }
    m_text = text.encode(parsed.positionalText());
    for (const QString &name : parsed.names) {
        const Param &p = params.byName(name);
        m_values.push_back(toWire(p.dataType(), p.value(), text));
    }
}

namespace {

PgResultPtr run(PGconn *conn, ReplyWait *wait, const std::function<PGresult *(PGconn *)> &direct,
                const std::function<int(PGconn *)> &send)
{
    return wait ? wait->exec(conn, send) : PgResultPtr(direct(conn));
}

// A preparation that no longer holds: the table under it changed its columns, or the session
// lost its statements.
bool stalePreparation(const PGresult *r)
{
    const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return state && (qstrcmp(state, "0A000") == 0 || qstrcmp(state, "26000") == 0);
}

} // namespace

PgResultPtr PgParams::exec(PGconn *conn, ReplyWait *wait, StatementCache *statements) const
{
    std::vector<Oid> oids;
    for (const WireValue &w : m_values)
        oids.push_back(w.oid);
    std::vector<const char *> values;
    valuePointers(m_values, values);
    const int n = int(values.size());
    // A block may hold COMMIT: the simple protocol runs it at top level.
    if (m_literal)
        return run(conn, wait, [&](PGconn *c) { return PQexec(c, m_text.constData()); },
                   [&](PGconn *c) { return PQsendQuery(c, m_text.constData()); });
    QByteArray key;
    QByteArray name;
    bool fresh = false;
    if (statements) {
        key = m_text + '\0' + QByteArray(reinterpret_cast<const char *>(oids.data()), qsizetype(oids.size() * sizeof(Oid)));
        name = statements->name(conn, key, fresh);
        if (fresh) {
            PgResultPtr prepared =
                run(conn, wait, [&](PGconn *c) { return PQprepare(c, name.constData(), m_text.constData(), n, oids.data()); },
                    [&](PGconn *c) { return PQsendPrepare(c, name.constData(), m_text.constData(), n, oids.data()); });
            if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
                statements->forget(key);
                return prepared;
            }
        }
    }
    if (name.isEmpty())
        return run(conn, wait,
                   [&](PGconn *c) { return PQexecParams(c, m_text.constData(), n, oids.data(), values.data(), nullptr, nullptr, 0); },
                   [&](PGconn *c) { return PQsendQueryParams(c, m_text.constData(), n, oids.data(), values.data(), nullptr, nullptr, 0); });
    PgResultPtr r = run(conn, wait, [&](PGconn *c) { return PQexecPrepared(c, name.constData(), n, values.data(), nullptr, nullptr, 0); },
                        [&](PGconn *c) { return PQsendQueryPrepared(c, name.constData(), n, values.data(), nullptr, nullptr, 0); });
    if (stalePreparation(r.get())) {
        statements->forget(key);
        // Nothing ran: outside a transaction a statement prepared earlier is prepared anew, once.
        // Inside one, the transaction has failed and its owner hears of it.
        if (!fresh && PQtransactionStatus(conn) == PQTRANS_IDLE)
            return exec(conn, wait, statements);
    }
    return r;
}

namespace {

// Pipeline mode for one scope: however the scope ends, the pipeline is synced, every result up to
// the sync is read and the connection is back in ordinary mode for the next statement.
class PipelineScope
{
public:
    PipelineScope(PGconn *conn, ReplyWait *wait) : m_conn(conn), m_wait(wait)
    {
        if (PQenterPipelineMode(conn) != 1)
            throw errorFrom(conn, nullptr);
    }
    ~PipelineScope()
    {
        // With no sync sent there is nothing to read up to (the connection is broken then).
        if (!m_synced && PQpipelineSync(m_conn) != 1)
            m_syncRead = true;
        if (!m_syncRead)
            readToSync();
        PQexitPipelineMode(m_conn);
    }
    PipelineScope(const PipelineScope &) = delete;
    PipelineScope &operator=(const PipelineScope &) = delete;

    void sync()
    {
        if (PQpipelineSync(m_conn) != 1)
            throw errorFrom(m_conn, nullptr);
        m_synced = true;
    }
    // Reads what is left up to the sync's own result.
    void readToSync() noexcept
    {
        while (PQstatus(m_conn) == CONNECTION_OK) {
            if (m_wait) {
                try {
                    m_wait->awaitResult(m_conn);
                } catch (const DbError &) {
                    break; // the connection was given up
                }
            }
            PgResultPtr r(PQgetResult(m_conn));
            if (r && PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC)
                break;
            if (!r && PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF)
                break;
        }
        m_syncRead = true;
    }

private:
    PGconn *m_conn;
    ReplyWait *m_wait;
    bool m_synced = false;
    bool m_syncRead = false;
};

// The results of the statements sent in a pipeline, read in the order they were sent: how many
// rows each touched, and the first failure.
class PipelineResults
{
public:
    PipelineResults(PGconn *conn, ReplyWait *wait) : m_conn(conn), m_wait(wait) {}

    void sent() { ++m_sent; }
    size_t unread() const { return m_sent - m_read; }
    void fail(DbError error)
    {
        if (!m_failure)
            m_failure = std::move(error);
    }
    // Reads the results of every statement sent so far.
    void readSent()
    {
        while (m_read < m_sent) {
            readOne();
            ++m_read;
        }
    }
    // Throws the first failure; else the rows each statement after the preparation touched.
    std::vector<int> take()
    {
        if (m_failure)
            throw *m_failure;
        m_touched.erase(m_touched.begin());
        return std::move(m_touched);
    }

private:
    // Reads the results of one sent statement (result, then the terminating null).
    void readOne()
    {
        if (m_wait)
            m_wait->awaitResult(m_conn);
        PgResultPtr r(PQgetResult(m_conn));
        if (!r) {
            fail(errorFrom(m_conn, nullptr));
            return;
        }
        const ExecStatusType st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_PIPELINE_ABORTED && !m_failure)
            m_failure = errorFrom(m_conn, r.get());
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
            const char *n = PQcmdTuples(r.get());
            m_touched.push_back(n && *n ? atoi(n) : 0);
        }
        for (;;) {
            if (m_wait)
                m_wait->awaitResult(m_conn);
            PgResultPtr extra{PQgetResult(m_conn)};
            if (!extra)
                break;
        }
    }

    PGconn *m_conn;
    ReplyWait *m_wait;
    size_t m_sent = 0, m_read = 0;
    std::vector<int> m_touched;
    std::optional<DbError> m_failure;
};

// Every value encoded before anything is sent: one the connection's encoding cannot carry is
// refused with nothing of the save started.
std::vector<std::vector<WireValue>> wireRows(const std::vector<std::vector<std::pair<DataType, QVariant>>> &rows,
                                             const ClientText &client)
{
    std::vector<std::vector<WireValue>> wire;
    wire.reserve(rows.size());
    for (const auto &row : rows) {
        std::vector<WireValue> &w = wire.emplace_back();
        w.reserve(row.size());
        for (const auto &[type, value] : row)
            w.push_back(toWire(type, value, client));
    }
    return wire;
}

// Sends the prepared statement once per row; stops at the first row that cannot be sent.
void sendRows(PGconn *conn, const std::vector<std::vector<WireValue>> &wire, PipelineResults &results)
{
    // Results are read in chunks so neither side's socket buffer can fill up and stall.
    constexpr size_t kChunk = 256;
    std::vector<const char *> values;
    for (const auto &row : wire) {
        valuePointers(row, values);
        if (PQsendQueryPrepared(conn, "", int(values.size()), values.data(), nullptr, nullptr, 0) != 1) {
            results.fail(errorFrom(conn, nullptr));
            return;
        }
        results.sent();
        if (results.unread() >= kChunk) {
            PQsendFlushRequest(conn);
            PQflush(conn);
            results.readSent();
        }
    }
}

} // namespace

std::vector<int> execPipelined(PGconn *conn, ReplyWait *wait, const QString &text,
                               const std::vector<std::vector<std::pair<DataType, QVariant>>> &rows)
{
    if (rows.empty())
        return {};
    const ClientText client = ClientText::of(conn);
    const QByteArray sql = client.encode(text);
    std::vector<Oid> oids;
    for (const auto &[type, value] : rows.front())
        oids.push_back(toWire(type, QVariant(), client).oid);
    const std::vector<std::vector<WireValue>> wire = wireRows(rows, client);

    PipelineScope pipeline(conn, wait);
    PipelineResults results(conn, wait);
    if (PQsendPrepare(conn, "", sql.constData(), int(oids.size()), oids.data()) != 1)
        throw errorFrom(conn, nullptr);
    results.sent();
    sendRows(conn, wire, results);
    pipeline.sync();
    results.readSent();
    pipeline.readToSync();
    return results.take();
}

} // namespace db::internal
