#include "platform/db/Database.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "platform/db/AliasRegistry.h"
#include "platform/db/Query.h"
#include "platform/db/internal/ClientText.h"
#include "platform/db/internal/PgHandles.h"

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

PgConnPtr connectWith(const std::vector<QByteArray> &keys, const std::vector<QByteArray> &values)
{
    std::vector<const char *> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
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

} // namespace

Database::Database(QString databaseName, Registration reg)
    : m_name(std::move(databaseName)), m_registration(reg), m_thread(QThread::currentThread())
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
    std::vector<QByteArray> keys, values;
    for (const LoginKey &lk : kLoginKeys) {
        if (hasParam(QLatin1String(lk.param)) && !paramValue(QLatin1String(lk.param)).isEmpty()) {
            keys.emplace_back(lk.keyword);
            values.push_back(paramValue(QLatin1String(lk.param)).toUtf8());
        }
    }
    m_conn = PgConnection::owned(connectWith(keys, values));
}

void Database::close()
{
    closeDatasets();
    m_conn.reset();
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
    else if (PQstatus(m_conn->get()) == CONNECTION_BAD)
        reset();
    return m_conn->get();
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
    PQreset(c);
    if (PQstatus(c) != CONNECTION_OK)
        throw DbError(tr("Não foi possível restabelecer a conexão com o banco de dados.") + QLatin1Char('\n')
                          + QString::fromUtf8(PQerrorMessage(c)).trimmed(),
                      QStringLiteral("08001"), true, QString::fromUtf8(PQerrorMessage(c)).trimmed());
    for (const auto &[name, value] : settings) {
        if (value == PQparameterStatus(c, name.constData()))
            continue;
        const char *values[] = {name.constData(), value.constData()};
        PgResultPtr r(PQexecParams(c, "SELECT set_config($1, $2, false)", 2, nullptr, values, nullptr, nullptr, 0));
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
    PgResultPtr r(PQexec(c, ClientText::of(c).encode(sql).constData()));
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
    PgResultPtr r(PQexecParams(c, "SELECT current_setting($1), set_config($1, $2, true)", 2, nullptr, values,
                               nullptr, nullptr, 0));
    checkResult(c, r.get());
    return text.decode(PQgetvalue(r.get(), 0, 0));
}

void Database::startTransaction()
{
    if (inTransaction())
        throw DbError(tr("Já existe uma transação ativa na conexão '%1'").arg(m_name));
    executeDirect(QStringLiteral("BEGIN"));
}

void Database::commit()
{
    executeDirect(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    executeDirect(QStringLiteral("ROLLBACK"));
}

std::unique_ptr<Database> Database::openSibling() const
{
    if (!m_conn)
        throw DbError(tr("A conexão '%1' não está aberta").arg(m_name));
    PGconn *origin = m_conn->get();
    std::vector<QByteArray> keys, values;
    if (PQconninfoOption *opts = PQconninfo(origin)) {
        for (PQconninfoOption *o = opts; o->keyword; ++o) {
            if (o->val && *o->val) {
                keys.emplace_back(o->keyword);
                values.emplace_back(o->val);
            }
        }
        PQconninfoFree(opts);
    }
    // A password taken from the environment or a password file does not show in the options.
    if (const char *pass = PQpass(origin); pass && *pass) {
        keys.emplace_back("password");
        values.emplace_back(pass);
    }
    auto sibling = std::make_unique<Database>(m_name, Registration::Private);
    sibling->m_params = m_params;
    sibling->m_conn = PgConnection::owned(connectWith(keys, values));
    if (m_siblingSetup)
        m_siblingSetup(*this, *sibling);
    return sibling;
}

} // namespace db
