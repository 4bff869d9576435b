#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimeZone>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/DateTime.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueText.h"
#include "platform/db/internal/ClientText.h"
#include "platform/db/internal/PgHandles.h"
#include "platform/db/internal/PgParams.h"
#include "platform/db/internal/PgTypeOid.h"
#include "platform/db/internal/ReplyWait.h"

namespace db {
using namespace internal;

namespace {

QString tr(const char *text) { return QCoreApplication::translate("db", text); }

ColumnKind kindOf(Oid oid)
{
    using namespace pgtype;
    switch (oid) {
    case Int8: case Int2: case Int4: case ObjectId: case Float4: case Float8: case Money: case Numeric:
        return ColumnKind::Number;
    case Date: case Time: case Timestamp: case Timestamptz: case Timetz:
        return ColumnKind::DateTime;
    case Char: case Name: case Text: case Bpchar: case Varchar:
        return ColumnKind::Text;
    default:
        return ColumnKind::Other;
    }
}

} // namespace

struct Query::Result
{
    PgResultPtr res;
    int rows = 0;
    QVector<Oid> oids;
    QVector<int> mods;  // type modifiers: a numeric's precision and scale, a varchar's length
    ClientText text;    // as the session was when the result came
    DateStyle style;

    QVariant value(int row, int col) const
    {
        if (PQgetisnull(res.get(), row, col))
            return {};
        const char *s = PQgetvalue(res.get(), row, col);
        const Oid oid = oids[col];
        switch (kindOf(oid)) {
        case ColumnKind::Number:
            if (pgtype::isInteger(oid))
                return qlonglong(strtoll(s, nullptr, 10));
            return QByteArray::fromRawData(s, int(qstrlen(s))).toDouble();
        case ColumnKind::DateTime:
            return parseDateTime(s, oid, style);
        default:
            if (oid == pgtype::Bool)
                return QVariant(s[0] == 't');
            return text.decode(s, PQgetlength(res.get(), row, col));
        }
    }
};

// ---- Field ---------------------------------------------------------------------------------

QString Field::fieldName() const { return m_query->fieldName(m_column); }
ColumnKind Field::kind() const { return m_query->columnKind(m_column); }
QVariant Field::value() const { return m_query->value(m_query->recNo(), m_column); }
QVariant Field::oldValue() const { return m_query->oldValue(m_query->recNo(), m_column); }
bool Field::isNull() const { return value().isNull(); }
QString Field::asString() const { return valueText(value()); }

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0.0;
    if (v.metaType().id() == QMetaType::QDateTime)
        return platform::toTDateTime(v.toDateTime());
    if (v.metaType().id() == QMetaType::QString) {
        double d = 0;
        if (!parseNumber(v.toString(), &d))
            throw DbError(tr("'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    }
    return v.toDouble();
}

qint64 Field::asInteger() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::LongLong)
        return v.toLongLong();
    return qRound64(asFloat());
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::Double)
        return platform::fromTDateTime(v.toDouble());
    const QDateTime dt = platform::parseDateTimeText(v.toString());
    if (!dt.isValid())
        throw DbError(tr("'%1' não é uma data válida").arg(v.toString()));
    return dt;
}

void Field::setValue(const QVariant &v) { m_query->setFieldValue(m_column, v); }

// ---- Query ---------------------------------------------------------------------------------

Query::Query(QString databaseName, QObject *parent)
    : QObject(parent), m_databaseName(databaseName.isEmpty() ? aliases::defaultName() : std::move(databaseName))
{
}

Query::~Query()
{
    if (m_db)
        m_db->detach(this);
}

void Query::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
    m_params.rebuild(parseSql(m_sql.join(QLatin1Char('\n'))).names);
}

Database &Query::database()
{
    return aliases::resolve(m_databaseName);
}

void Query::open()
{
    if (isActive())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    Database &db = database();
    PGconn *conn = db.connection();
    const ParsedSql parsed = parseSql(m_sql.join(QLatin1Char('\n')));
    auto result = std::make_unique<Result>();
    result->text = ClientText::of(conn);
    result->style = DateStyle::of(conn);
    PgParams p(parsed, m_params, result->text);
    result->res = p.exec(conn, db.replyWait(), db.statementCache());
    checkResult(conn, result->res.get());
    result->rows = PQntuples(result->res.get());
    const int cols = PQnfields(result->res.get());
    Q_EMIT aboutToOpen();
    m_names.clear();
    m_sqlNames.clear();
    m_index.clear();
    m_kinds.clear();
    for (int c = 0; c < cols; ++c) {
        const QString sqlName = result->text.decode(PQfname(result->res.get(), c));
        QString name = sqlName.toUpper();
        // A repeated name gets "_" and a counter (X1, X1_1, X1_2), so every column has a name of
        // its own and the columns of one name stay recognisable.
        for (int k = 1; m_index.contains(name); ++k)
            name = sqlName.toUpper() + QLatin1Char('_') + QString::number(k);
        m_sqlNames << sqlName;
        m_names << name;
        m_index.insert(name, c);
        result->oids << PQftype(result->res.get(), c);
        result->mods << PQfmod(result->res.get(), c);
        m_kinds << kindOf(result->oids.last());
    }
    m_result = std::move(result);
    m_cache.clear();
    m_base.clear();
    m_appended = 0;
    m_buffer.clear();
    m_state = State::Browse;
    m_db = &db;
    db.attach(this);
    m_current = recordCount() > 0 ? 0 : -1;
    m_eof = recordCount() == 0;
    Q_EMIT opened();
    if (afterOpen)
        afterOpen(*this);
}

void Query::close()
{
    if (!isActive())
        return;
    Q_EMIT aboutToClose();
    m_state = State::Inactive;
    m_result.reset();
    m_cache.clear();
    m_base.clear();
    m_buffer.clear();
    m_appended = 0;
    m_current = -1;
    m_eof = true;
    if (m_db)
        m_db->detach(this);
    m_db = nullptr;
    Q_EMIT closed();
}

int Query::execSql()
{
    close();
    Database &db = database();
    PGconn *conn = db.connection();
    const ParsedSql parsed = parseSql(m_sql.join(QLatin1Char('\n')));
    PgParams p(parsed, m_params, ClientText::of(conn));
    PgResultPtr r = p.exec(conn, db.replyWait(), db.statementCache());
    checkResult(conn, r.get());
    const char *n = PQcmdTuples(r.get());
    return n && *n ? atoi(n) : 0;
}

int Query::recordCount() const
{
    return m_result ? m_result->rows + m_appended : 0;
}

int Query::fieldIndex(const QString &name) const
{
    return m_index.value(name.toUpper(), -1);
}

Field Query::fieldByName(const QString &name)
{
    const int c = fieldIndex(name);
    if (c < 0)
        throw DbError(tr("Campo '%1' não encontrado").arg(name));
    return Field(this, c);
}

QVector<QVariant> Query::baseValues(int row) const
{
    if (auto it = m_base.constFind(row); it != m_base.cend())
        return *it;
    QVector<QVariant> v(fieldCount());
    if (m_result && row >= 0 && row < m_result->rows) {
        for (int c = 0; c < fieldCount(); ++c)
            v[c] = m_result->value(row, c);
    }
    return v;
}

QVector<QVariant> Query::rowValues(int row) const
{
    if ((m_state == State::Edit || m_state == State::Insert) && row == m_current)
        return m_buffer;
    if (auto it = m_cache.find(row); it != m_cache.end())
        return it->second.values;
    return baseValues(row);
}

QVariant Query::value(int row, int column) const
{
    if (!m_result || row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    if ((m_state == State::Edit || m_state == State::Insert) && row == m_current)
        return m_buffer.value(column);
    if (auto it = m_cache.find(row); it != m_cache.end())
        return it->second.values.value(column);
    if (auto it = m_base.constFind(row); it != m_base.cend())
        return it->value(column);
    return row < m_result->rows ? m_result->value(row, column) : QVariant();
}

QVariant Query::oldValue(int row, int column) const
{
    if (!m_result || row < 0 || row >= recordCount())
        return {};
    return baseValues(row).value(column);
}

void Query::moveTo(int row)
{
    checkBrowseMode();
    const int n = recordCount();
    m_eof = n == 0 || row >= n;
    const int target = n == 0 ? -1 : qBound(0, row, n - 1);
    if (target != m_current) {
        m_current = target;
        Q_EMIT currentChanged(m_current);
    }
}

void Query::setRecNo(int row) { moveTo(row); }
void Query::first() { moveTo(0); }
void Query::last() { moveTo(recordCount() - 1); }

void Query::next()
{
    if (m_current + 1 >= recordCount()) {
        checkBrowseMode();
        m_eof = true;
        return;
    }
    moveTo(m_current + 1);
}

bool Query::locate(const QString &fieldName, const QVariant &value)
{
    const int c = fieldIndex(fieldName);
    if (c < 0)
        throw DbError(tr("Campo '%1' não encontrado").arg(fieldName));
    checkBrowseMode();
    for (int r = 0; r < recordCount(); ++r) {
        const QVariant v = this->value(r, c);
        const bool same = (v.isNull() && value.isNull())
                          || (!v.isNull() && !value.isNull()
                              && (columnKind(c) == ColumnKind::Number ? v.toDouble() == value.toDouble()
                                                                      : valueText(v) == valueText(value)));
        if (same) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

void Query::edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (!isActive())
        throw DbError(tr("Operação não permitida em um conjunto de dados fechado"));
    if (recordCount() == 0) {
        append();
        return;
    }
    m_buffer = rowValues(m_current);
    m_state = State::Edit;
}

void Query::append()
{
    if (!isActive())
        throw DbError(tr("Operação não permitida em um conjunto de dados fechado"));
    checkBrowseMode();
    Q_EMIT aboutToInsertRow(recordCount());
    ++m_appended;
    m_current = recordCount() - 1;
    m_buffer = QVector<QVariant>(fieldCount());
    m_state = State::Insert;
    m_eof = false;
    Q_EMIT rowsInserted(m_current);
    Q_EMIT currentChanged(m_current);
}

void Query::setFieldValue(int column, const QVariant &v)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw DbError(tr("O conjunto de dados não está em modo de edição ou inserção"));
    if (column < 0 || column >= m_buffer.size())
        return;
    checkFits(column, v);
    m_buffer[column] = v;
    Q_EMIT rowChanged(m_current);
}

void Query::checkFits(int column, const QVariant &v) const
{
    if (v.isNull() || !v.isValid() || !m_result)
        return;
    const Oid oid = m_result->oids.value(column);
    const int mod = m_result->mods.value(column, -1);
    if (columnKind(column) == ColumnKind::Number) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (v.metaType().id() != QMetaType::QString && (!ok || !std::isfinite(d)))
            throw DbError(tr("O valor informado em %1 não é um número válido.").arg(fieldName(column)));
        if (oid == pgtype::Numeric && mod >= 4 && ok) {
            // numeric(p, s): at most p - s digits before the decimal point, once rounded to s places.
            const int precision = ((mod - 4) >> 16) & 0xFFFF;
            const int scale = (mod - 4) & 0xFFFF;
            const double limit = std::pow(10.0, precision - scale);
            const double rounded = std::round(std::fabs(d) * std::pow(10.0, scale)) / std::pow(10.0, scale);
            if (rounded >= limit)
                throw DbError(tr("O valor %1 é grande demais para %2: são aceitos até %3 dígitos antes da vírgula e %4 "
                                 "casas decimais.")
                                  .arg(numberText(d), fieldName(column))
                                  .arg(precision - scale)
                                  .arg(scale));
        }
        return;
    }
    if ((oid == pgtype::Varchar || oid == pgtype::Bpchar) && mod >= 4) {
        const int length = mod - 4;
        if (v.toString().size() > length)
            throw DbError(tr("O texto informado em %1 é longo demais: são aceitos até %2 caracteres.")
                              .arg(fieldName(column))
                              .arg(length));
    }
}

bool Query::hasChanges() const
{
    auto differs = [this](int row, const QVector<QVariant> &values) {
        const QVector<QVariant> base = baseValues(row);
        for (int c = 0; c < values.size(); ++c) {
            if (!sameValue(values[c], base.value(c)))
                return true;
        }
        return false;
    };
    if ((m_state == State::Edit || m_state == State::Insert) && differs(m_current, m_buffer))
        return true;
    for (const auto &[row, cached] : m_cache) {
        if (cached.kind == CacheKind::Inserted || differs(row, cached.values))
            return true;
    }
    return false;
}

void Query::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (beforePost)
        beforePost(*this);
    const int row = m_current;
    const CacheKind kind = m_state == State::Insert ? CacheKind::Inserted : CacheKind::Modified;
    if (m_cachedUpdates) {
        auto it = m_cache.find(row);
        if (it == m_cache.end())
            m_cache.emplace(row, CachedRow{kind, m_buffer});
        else
            it->second.values = m_buffer;
    } else {
        if (!m_update)
            throw DbError(tr("O conjunto de dados é somente leitura"));
        m_cache.emplace(row, CachedRow{kind, m_buffer});
        try {
            applyUpdates();
        } catch (...) {
            m_cache.erase(row);
            throw;
        }
        commitUpdates();
    }
    m_buffer.clear();
    m_state = State::Browse;
    Q_EMIT rowChanged(row);
    if (afterPost)
        afterPost(*this);
}

void Query::cancel()
{
    if (m_state == State::Insert) {
        const int row = m_current;
        Q_EMIT aboutToRemoveRows(row, row);
        --m_appended;
        m_buffer.clear();
        m_state = State::Browse;
        m_current = recordCount() > 0 ? qMin(row, recordCount() - 1) : -1;
        Q_EMIT rowsRemoved(row);
        Q_EMIT currentChanged(m_current);
        return;
    }
    if (m_state == State::Edit) {
        m_buffer.clear();
        m_state = State::Browse;
        Q_EMIT rowChanged(m_current);
    }
}

void Query::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

bool Query::sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    const int ta = a.metaType().id(), tb = b.metaType().id();
    const bool numbers = (ta == QMetaType::Double || ta == QMetaType::LongLong || ta == QMetaType::Int)
                         && (tb == QMetaType::Double || tb == QMetaType::LongLong || tb == QMetaType::Int);
    if (numbers)
        return a.toDouble() == b.toDouble();
    return a == b;
}

void Query::applyUpdates()
{
    if (m_cache.empty())
        return;
    std::vector<int> modified, inserted;
    for (const auto &[row, cached] : m_cache) {
        if (cached.kind == CacheKind::Inserted) {
            inserted.push_back(row);
            continue;
        }
        // A row posted as it was read has nothing to write.
        const QVector<QVariant> base = baseValues(row);
        for (int c = 0; c < cached.values.size(); ++c) {
            if (!sameValue(cached.values[c], base.value(c))) {
                modified.push_back(row);
                break;
            }
        }
    }
    if (!m_update || (!modified.empty() && m_update->modifySql.isEmpty())
        || (!inserted.empty() && m_update->insertSql.isEmpty()))
        throw DbError(tr("Não há instrução de atualização para as alterações pendentes"));
    const std::vector<int> conflicts = applyRows(m_update->modifySql, modified);
    if (!conflicts.empty())
        throw UpdateConflict(tr("Outro usuário alterou os registros depois que eles foram lidos; nada foi gravado."),
                             objectName(), conflicts);
    applyRows(m_update->insertSql, inserted);
}

std::vector<int> Query::applyRows(const QStringList &sql, const std::vector<int> &rows)
{
    if (rows.empty())
        return {};
    const ParsedSql parsed = parseSql(sql.join(QLatin1Char('\n')));
    // Each parameter is a field of the row, or OLD_<field> for its value as read.
    struct Source { int column; bool old; DataType type; };
    std::vector<Source> sources;
    for (const QString &name : parsed.names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const int c = fieldIndex(old ? name.mid(4) : name);
        if (c < 0)
            throw DbError(tr("Campo '%1' não encontrado").arg(old ? name.mid(4) : name));
        const DataType type = columnKind(c) == ColumnKind::Number     ? DataType::Float
                              : columnKind(c) == ColumnKind::DateTime ? DataType::DateTime
                                                                      : DataType::String;
        sources.push_back({c, old, type});
    }
    std::vector<std::vector<std::pair<DataType, QVariant>>> values;
    values.reserve(rows.size());
    for (int row : rows) {
        const QVector<QVariant> now = m_cache.at(row).values;
        const QVector<QVariant> before = baseValues(row);
        std::vector<std::pair<DataType, QVariant>> v;
        for (size_t k = 0; k < sources.size(); ++k) {
            const Source &s = sources[k];
            const QVariant value = (s.old ? before : now).value(s.column);
            checkValue(parsed.names[int(k)], s.type, value);
            v.emplace_back(s.type, value);
        }
        values.push_back(std::move(v));
    }
    PGconn *conn = database().connection();
    ReplyWait *wait = database().replyWait();
    if (parsed.isBlock) {
        const ClientText text = ClientText::of(conn);
        for (const auto &v : values) {
            QVector<QPair<DataType, QVariant>> lit;
            for (const auto &[t, val] : v)
                lit << qMakePair(t, val);
            const QByteArray block = text.encode(parsed.literalText(lit));
            PgResultPtr r = wait ? wait->exec(conn, [&](PGconn *c) { return PQsendQuery(c, block.constData()); })
                                 : PgResultPtr(PQexec(conn, block.constData()));
            checkResult(conn, r.get());
        }
        return {};
    }
    // A modify statement finds its row by the values read; touching none, the row has changed.
    const std::vector<int> touched = execPipelined(conn, wait, parsed.positionalText(), values);
    std::vector<int> conflicts;
    for (size_t i = 0; i < rows.size() && i < touched.size(); ++i) {
        if (touched[i] == 0)
            conflicts.push_back(rows[i]);
    }
    return conflicts;
}

void Query::commitUpdates()
{
    for (auto &[row, cached] : m_cache)
        m_base.insert(row, cached.values);
    m_cache.clear();
}

void Query::cancelUpdates()
{
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    int dropped = 0;
    for (const auto &[row, cached] : m_cache) {
        if (cached.kind == CacheKind::Inserted)
            ++dropped;
    }
    const int firstDropped = recordCount() - dropped;
    if (dropped > 0)
        Q_EMIT aboutToRemoveRows(firstDropped, recordCount() - 1);
    const QList<int> rows = [this] { QList<int> r; for (const auto &e : m_cache) r << e.first; return r; }();
    m_cache.clear();
    m_appended -= dropped;
    if (m_current >= recordCount())
        m_current = recordCount() - 1;
    if (dropped > 0)
        Q_EMIT rowsRemoved(firstDropped);
    for (int r : rows) {
        if (r < firstDropped)
            Q_EMIT rowChanged(r);
    }
}

void saveCachedUpdates(Query &q)
{
    Database &db = aliases::resolve(q.databaseName());
    QPointer<Query> query(&q);
    try {
        TransactionGuard work(db);
        q.post();
        q.applyUpdates();
        // Inside a larger unit of work the rows are saved only once that one commits; undone, it
        // gives them back to the user as typed.
        db.whenWorkEnds([query] { if (query) query->commitUpdates(); },
                        [query] { if (query && query->isActive() && !query->isEmpty()) query->edit(); });
        work.commit();
    } catch (...) {
        if (q.isActive() && !q.isEmpty())
            q.edit();
        throw;
    }
}

} // namespace db
