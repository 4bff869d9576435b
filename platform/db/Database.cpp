#include "platform/db/Database.h"

#include <QCoreApplication>
#include <algorithm>
#include <poll.h>
#include <utility>
#include <vector>

#include "platform/db/AliasRegistry.h"
#include "platform/db/Query.h"
#include "platform/db/internal/ClientText.h"
#include "platform/db/internal/PgHandles.h"
#include "platform/db/internal/ReplyWait.h"
#include "platform/db/internal/StatementCache.h"

namespace db {
using namespace internal;

namespace {

QString tr(const char *text) { return QCoreApplication::translate("db", text); }

// Parameter names of the login list and the libpq keywords they stand for.
struct LoginKey { const char *param; const char *keyword; };
constexpr LoginKey kLoginKeys[] = {
    {"SERVER NAME", "dbname"}, // a database name or a whole libpq connection string
    {"USER NAME", "user"},
    {"PASSWORD", "password"},
    {"HOST", "host"},
    {"PORT", "port"},
    {"DBNAME", "dbname"},
    {"SSLMODE", "sslmode"},
    {"APPLICATION_NAME", "application_name"},
};

using KeyValues = std::vector<std::pair<QByteArray, QByteArray>>;

PgConnPtr connectWith(const KeyValues &keyValues)
{
    std::vector<const char *> k, v;
    for (const auto &[key, value] : keyValues) {
        k.push_back(key.constData());
        v.push_back(value.constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PgConnPtr conn(PQconnectdbParams(k.data(), v.data(), 1));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw DbError(tr("Não foi possível conectar ao banco de dados: %1")
                          .arg(QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()),
                      QStringLiteral("08001"), true);
    // Our own connections speak UTF-8; an adopted one keeps whatever its owner chose.
    PQsetClientEncoding(conn.get(), "UTF8");
    return conn;
}

// A statement through the connection's own waits when it has them, else through libpq's.
PgResultPtr execute(PGconn *c, ReplyWait *wait, const char *sql, int nParams = 0, const char *const *values = nullptr)
{
    if (!wait)
        return PgResultPtr(nParams ? PQexecParams(c, sql, nParams, nullptr, values, nullptr, nullptr, 0) : PQexec(c, sql));
    return wait->exec(c, [&](PGconn *conn) {
        return nParams ? PQsendQueryParams(conn, sql, nParams, nullptr, values, nullptr, nullptr, 0) : PQsendQuery(conn, sql);
    });
}

// The server's answer to a statement that has hung comes well before the client gives up: the
// statement timeout plus a quarter of it, at least a second.
std::chrono::milliseconds replyLimit(int statementTimeoutMs)
{
    if (statementTimeoutMs <= 0)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(statementTimeoutMs + std::max(1000, statementTimeoutMs / 4));
}

std::chrono::milliseconds connectLimit(const SessionRecipe::Login &login)
{
    for (const auto &[key, value] : login) {
        if (key == "connect_timeout") {
            // libpq itself waits at least two seconds.
            const int s = value.toInt();
            return std::chrono::milliseconds(s > 0 ? std::max(2, s) * 1000 : 0);
        }
    }
    return std::chrono::milliseconds(0);
}

} // namespace

Database::Database(QString databaseName, Registration reg)
    : m_name(std::move(databaseName)), m_registration(reg), m_thread(QThread::currentThread()),
      m_wait(std::make_unique<ReplyWait>())
{
    if (m_registration == Registration::Global)
        aliases::add(*this);
}

Database::~Database()
{
    close();
    if (m_registration == Registration::Global)
        aliases::remove(*this);
}

void Database::setParams(const QStringList &lines)
{
    if (isConnected())
        throw DbError(tr("Não é possível alterar os parâmetros de uma conexão aberta"));
    m_params = lines;
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : m_params) {
        const int eq = line.indexOf(QLatin1Char('='));
        const QString n = eq < 0 ? line : line.left(eq);
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

bool Database::hasParam(const QString &name) const
{
    for (const QString &line : m_params) {
        const int eq = line.indexOf(QLatin1Char('='));
        if ((eq < 0 ? line : line.left(eq)).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Database::adoptHandle(pg_conn *conn)
{
    if (handle() == conn)
        return;
    close();
    if (conn)
        m_conn = PgConnection::borrowed(conn);
}

pg_conn *Database::handle() const
{
    return m_conn ? m_conn->get() : nullptr;
}

bool Database::ownsConnection() const
{
    return m_conn && m_conn->isOwned();
}

void Database::open()
{
    if (isConnected())
        return;
    login();
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::login()
{
    KeyValues login;
    for (const LoginKey &lk : kLoginKeys) {
        if (hasParam(QLatin1String(lk.param)) && !paramValue(QLatin1String(lk.param)).isEmpty())
            login.emplace_back(lk.keyword, paramValue(QLatin1String(lk.param)).toUtf8());
    }
    m_conn = PgConnection::owned(connectWith(login));
    m_wait->setConnectLimit(connectLimit(login));
    m_wait->setCancelRoute(login);
    armInterrupt();
}

void Database::close()
{
    closeDatasets();
    disarmInterrupt();
    m_conn.reset();
    m_sessionState.clear();
}

void Database::armInterrupt()
{
    PGconn *c = handle();
    if (!c || !ownsConnection()) {
        m_wait->disarm();
        return;
    }
    // Sent without waiting for the socket: a large statement goes in parts between the waits.
    PQsetnonblocking(c, 1);
    m_wait->arm(PQsocket(c));
}

void Database::disarmInterrupt()
{
    m_wait->disarm();
}

ReplyWait *Database::replyWait() const
{
    return ownsConnection() ? m_wait.get() : nullptr;
}

// libpq's PQcancel connects to the server and waits for it to close that connection, with no
// limit at all: against a server that stopped answering it would hold the calling thread, the
// interface's at shutdown, for as long as the network lets it. The owner's wait is woken instead,
// and the owner has the statement cancelled within limits of its own.
void Database::cancelRunning()
{
    m_wait->interrupt();
}

void Database::breakConnection()
{
    m_wait->breakLink();
}

void Database::closeDatasets()
{
    // Closing detaches, so walk over a copy.
    const std::set<Query *> open = m_datasets;
    for (Query *q : open)
        q->close();
    m_datasets.clear();
}

void Database::checkUsable() const
{
    if (QThread::currentThread() != m_thread)
        throw DbError(tr("A conexão '%1' pertence a outra thread").arg(m_name));
}

pg_conn *Database::connection()
{
    checkUsable();
    if (!m_conn)
        open();
    else if (PQstatus(m_conn->get()) != CONNECTION_OK) // bad, or a reconnection given up halfway
        reset();
    return m_conn->get();
}

void Database::noticeLoss()
{
    // Only between transactions: a transaction the server lost must fail, not go on in a new one.
    PGconn *c = m_conn->get();
    if (PQstatus(c) != CONNECTION_OK || PQtransactionStatus(c) != PQTRANS_IDLE)
        return;
    // An idle session has nothing to hear from the server but notices and notifications; what a
    // backend that was ended sends (its last error, then the end of the stream) is read here.
    for (int reads = 0; reads < 3 && PQstatus(c) == CONNECTION_OK; ++reads) {
        pollfd p{PQsocket(c), POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || PQconsumeInput(c) != 1)
            return;
    }
}

void Database::reset()
{
    PGconn *c = m_conn->get();
    // What the server reported of the session before it was lost; the new backend starts from
    // the connection's defaults, so these go back as they were.
    static const char *const kReported[] = {"client_encoding", "DateStyle", "IntervalStyle", "TimeZone"};
    std::vector<std::pair<QByteArray, QByteArray>> settings;
    for (const char *name : kReported) {
        if (const char *value = PQparameterStatus(c, name))
            settings.emplace_back(name, value);
    }
    disarmInterrupt();
    // The new backend has none of the old one's prepared statements.
    if (m_statements)
        m_statements->clear();
    if (ownsConnection())
        m_wait->reset(c); // within the connection limit, and ended at once by an interruption
    else
        PQreset(c);
    if (PQstatus(c) != CONNECTION_OK) {
        const QString why = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        throw DbError(tr("Não foi possível restabelecer a conexão com o banco de dados.") + QLatin1Char('\n') + why,
                      QStringLiteral("08001"), true, why);
    }
    armInterrupt();
    applyLimits();
    for (const auto &[name, value] : settings) {
        if (value == PQparameterStatus(c, name.constData()))
            continue;
        const char *values[] = {name.constData(), value.constData()};
        PgResultPtr r = execute(c, replyWait(), "SELECT set_config($1, $2, false)", 2, values);
        checkResult(c, r.get());
    }
    if (m_sessionRestore)
        m_sessionRestore(*this);
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn->get());
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void Database::executeDirect(const QString &sql)
{
    PGconn *c = connection();
    PgResultPtr r = execute(c, replyWait(), ClientText::of(c).encode(sql).constData());
    checkResult(c, r.get());
}

void Database::whenWorkEnds(std::function<void()> committed, std::function<void()> undone)
{
    if (m_units == 0) {
        if (committed)
            committed();
        return;
    }
    if (committed)
        m_onCommit.push_back(std::move(committed));
    if (undone)
        m_onUndo.push_back(std::move(undone));
}

void Database::unitEnded(bool committed)
{
    if (m_units > 0)
        --m_units;
    if (m_units > 0)
        return;
    const auto run = std::exchange(committed ? m_onCommit : m_onUndo, {});
    m_onCommit.clear();
    m_onUndo.clear();
    for (const auto &fn : run)
        fn();
}

QString Database::setLocalSetting(const QString &name, const QString &value)
{
    PGconn *c = connection();
    const ClientText text = ClientText::of(c);
    const QByteArray n = text.encode(name), v = text.encode(value);
    const char *values[] = {n.constData(), v.constData()};
    PgResultPtr r = execute(c, replyWait(), "SELECT current_setting($1), set_config($1, $2, true)", 2, values);
    checkResult(c, r.get());
    return text.decode(PQgetvalue(r.get(), 0, 0));
}

void Database::startTransaction()
{
    if (inTransaction())
        throw DbError(tr("Já existe uma transação ativa na conexão '%1'").arg(m_name));
    executeDirect(QStringLiteral("BEGIN"));
}

void Database::startTransaction(int lockTimeoutMs)
{
    if (inTransaction())
        throw DbError(tr("Já existe uma transação ativa na conexão '%1'").arg(m_name));
    executeDirect(QStringLiteral("BEGIN; SET LOCAL lock_timeout = '%1ms'").arg(lockTimeoutMs));
}

void Database::commit()
{
    executeDirect(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    executeDirect(QStringLiteral("ROLLBACK"));
}

SessionRecipe Database::recipe() const
{
    if (!m_conn)
        throw DbError(tr("A conexão '%1' não está aberta").arg(m_name));
    PGconn *origin = m_conn->get();
    SessionRecipe r;
    r.name = m_name;
    r.params = m_params;
    r.lockTimeoutMs = m_lockTimeoutMs;
    if (PQconninfoOption *opts = PQconninfo(origin)) {
        for (PQconninfoOption *o = opts; o->keyword; ++o) {
            if (o->val && *o->val)
                r.conninfo.emplace_back(o->keyword, o->val);
        }
        PQconninfoFree(opts);
    }
    // A password taken from the environment or a password file does not show in the options.
    if (const char *pass = PQpass(origin); pass && *pass) {
        bool listed = false;
        for (const auto &[key, value] : r.conninfo)
            listed = listed || key == "password";
        if (!listed)
            r.conninfo.emplace_back("password", pass);
    }
    if (m_recipeSetup)
        m_recipeSetup(*this, r);
    return r;
}

std::unique_ptr<Database> Database::fromRecipe(const SessionRecipe &recipe)
{
    auto conexao = std::make_unique<Database>(recipe.name, Registration::Private);
    conexao->m_params = recipe.params;
    conexao->m_conn = PgConnection::owned(connectWith(recipe.conninfo));
    conexao->m_statements = std::make_unique<StatementCache>();
    conexao->m_wait->setConnectLimit(connectLimit(recipe.conninfo));
    conexao->m_wait->setCancelRoute(recipe.conninfo);
    conexao->armInterrupt();
    conexao->takeSession(recipe);
    return conexao;
}

void Database::takeSession(const SessionRecipe &recipe)
{
    // A break was meant for the connection's earlier user.
    m_wait->reopen();
    // Its new user's first statement must not be the one that finds the session gone.
    if (m_conn)
        noticeLoss();
    m_lockTimeoutMs = recipe.lockTimeoutMs;
    m_sessionRestore = recipe.apply;
    if (m_statementTimeoutMs != recipe.statementTimeoutMs) {
        m_statementTimeoutMs = recipe.statementTimeoutMs;
        applyLimits();
    }
    if (m_sessionState == recipe.state && !m_sessionState.isNull())
        return;
    m_sessionState.clear();
    if (recipe.apply)
        recipe.apply(*this);
    m_sessionState = recipe.state.isNull() ? QByteArray("") : recipe.state;
}

void Database::applyLimits()
{
    m_wait->setReplyLimit(replyLimit(m_statementTimeoutMs));
    if (!ownsConnection() || m_statementTimeoutMs <= 0)
        return;
    PGconn *c = connection();
    const QByteArray timeout = QByteArray::number(m_statementTimeoutMs);
    const char *values[] = {timeout.constData()};
    // A backend whose client has gone (a statement given up) ends that statement within a
    // second instead of holding its locks until the statement ends by itself.
    const char *sql = PQserverVersion(c) >= 140000
                          ? "SELECT set_config('statement_timeout', $1, false),"
                            " set_config('client_connection_check_interval', '1000', false)"
                          : "SELECT set_config('statement_timeout', $1, false)";
    PgResultPtr r = execute(c, m_wait.get(), sql, 1, values);
    checkResult(c, r.get());
}

} // namespace db
