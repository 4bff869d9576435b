#include "platform/db/Database.h"

#include <QCoreApplication>
#include <vector>

#include "platform/db/AliasRegistry.h"
#include "platform/db/Query.h"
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

void Database::adoptHandle(void *pgconn)
{
    if (m_conn == pgconn)
        return;
    close();
    m_conn = static_cast<pg_conn *>(pgconn);
    m_owned = false;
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
    PgConnPtr conn = connectWith(keys, values);
    m_conn = conn.release();
    m_owned = true;
}

void Database::close()
{
    closeDatasets();
    if (m_conn && m_owned)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_owned = false;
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
    return m_conn;
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn);
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void Database::executeDirect(const QString &sql)
{
    PGconn *c = connection();
    PgResultPtr r(PQexec(c, sql.toUtf8().constData()));
    checkResult(c, r.get());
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
    std::vector<QByteArray> keys, values;
    if (PQconninfoOption *opts = PQconninfo(m_conn)) {
        for (PQconninfoOption *o = opts; o->keyword; ++o) {
            if (o->val && *o->val) {
                keys.emplace_back(o->keyword);
                values.emplace_back(o->val);
            }
        }
        PQconninfoFree(opts);
    }
    // A password taken from the environment or a password file does not show in the options.
    if (const char *pass = PQpass(m_conn); pass && *pass) {
        keys.emplace_back("password");
        values.emplace_back(pass);
    }
    auto sibling = std::make_unique<Database>(m_name, Registration::Private);
    sibling->m_params = m_params;
    PgConnPtr conn = connectWith(keys, values);
    sibling->m_conn = conn.release();
    sibling->m_owned = true;
    if (m_siblingSetup)
        m_siblingSetup(const_cast<Database &>(*this), *sibling);
    return sibling;
}

} // namespace db
