/*
 * Keeps the module's database connection and prepares the sessions that run on it. adoptSession
 * and adoptConnection take over an open handle, and lembrarSessao then records the role and
 * company found there, which restaurarSessao writes into a session that has to be set up again.
 * Database1AfterConnect sets role, national settings and company itself. Database1RecipeSetup
 * packs the same things, with the lock wait, into a recipe that can be applied to another
 * connection.
 */
#include "module/TDataModule_Library.h"

#include "module/ModuleSettings.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Query.h"

// Starts null and is not set by the constructor, so code that uses it must run after it has been
// assigned.
TDataModule_Library *DataModule_Library = nullptr;

namespace {

// Seconds a statement of the module's own transactions waits for a row another session holds.
constexpr double kLockTimeoutPadrao = 5;

// Changes the company in the database session only; m_empresa is kept in step by SetEmpresa and
// lembrarSessao.
void runSetEmpresa(const QString &alias, double empresa)
{
    db::Query q(alias);
    q.setSql(QStringLiteral("CALL VORAN.PKG_VORAN__SET_EMPRESA(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}

// A worker's session in one round trip: role, national-language settings, company, lock waits.
const QStringList kSessaoTrabalho{
    QStringLiteral("DO $$"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  IF :papel <> '' THEN"),
    QStringLiteral("    PERFORM set_config('role', :papel, false);"),
    QStringLiteral("  END IF;"),
    QStringLiteral("  CALL VORAN.SET_NLS_PARAMETERS();"),
    QStringLiteral("  CALL VORAN.PKG_VORAN__SET_EMPRESA(:empresa);"),
    QStringLiteral("  PERFORM set_config('lock_timeout', :espera, false);"),
    QStringLiteral("END $$"),
};

} // namespace

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    m_dispatcher.setObjectName(QStringLiteral("siLangDispatcher_Main"));
    m_database1.setParams(designTimeParams());
    // The callbacks are set here, before anything opens the connection, so that its first session
    // is covered too.
    m_database1.setAfterConnect([this](db::Database &d) { Database1AfterConnect(d); });
    m_database1.setRecipeSetup([this](const db::Database &origin, db::SessionRecipe &r) { Database1RecipeSetup(origin, r); });
    m_database1.setSessionRestore([this](db::Database &d) { restaurarSessao(d); });
    bool ok = false;
    const double segundos =
        moduleSettings()->value(QStringLiteral("database/lockTimeout"), kLockTimeoutPadrao).toDouble(&ok);
    // Seconds become milliseconds: 2.5 gives 2500. A negative number, or text that is no number,
    // falls back to 5 seconds. Zero is kept, which PostgreSQL takes as waiting without limit.
    m_database1.setLockTimeout(int((ok && segundos >= 0 ? segundos : kLockTimeoutPadrao) * 1000));
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

// Builds NAME=value lines. Server and user come from the settings and are empty when the key is
// absent; Database1AfterConnect reads DEFAULT COMPANY back.
QStringList TDataModule_Library::designTimeParams()
{
    const auto settings = moduleSettings();
    // No password here: an own log-in takes it from libpq's password file or PGPASSWORD.
    return {
        QStringLiteral("SERVER NAME=") + settings->value(QStringLiteral("database/serverName")).toString(),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + settings->value(QStringLiteral("database/userName")).toString(),
        QStringLiteral("PASSWORD="),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate()
{
    // Nothing to load: every widget of the module translates through the dispatcher.
}

// Adopts the same handle twice. The first time serves only to read the host's parameters, which
// needs a working connection; the second starts with those parameters in place. This relies on
// close() leaving an adopted connection open.
void TDataModule_Library::adoptSession(void *hostHandle)
{
    m_database1.closeDatasets();
    m_database1.close();
    m_database1.adoptHandle(static_cast<pg_conn *>(hostHandle));
    const QString text = LeParametrosSessao();
    m_database1.close();
    // Each line ends with a break, so two lines split into three pieces, the last one empty and
    // dropped. With no rows at all, the parameter list becomes empty.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    m_database1.setParams(lines);
    m_database1.adoptHandle(static_cast<pg_conn *>(hostHandle));
    lembrarSessao();
}

void TDataModule_Library::adoptConnection(void *handle)
{
    m_database1.closeDatasets();
    m_database1.adoptHandle(static_cast<pg_conn *>(handle));
    lembrarSessao();
}

// Asks the session itself, so the values hold whoever set them. current_user gives the role in
// force, not the login, and that is what has to be put back.
void TDataModule_Library::lembrarSessao()
{
    db::Query q(m_database1.databaseName());
    q.setSql(QStringLiteral("select current_user papel, voran.pkg_voran__get_empresa() empresa"));
    q.open();
    m_papel = q.fieldByName(QStringLiteral("papel")).asString();
    m_empresa = q.fieldByName(QStringLiteral("empresa")).asFloat();
}

// The role goes first, so that the company call already runs under it. The false in set_config
// makes the role last for the session, not just the transaction. With no role recorded, that
// statement is not run.
void TDataModule_Library::restaurarSessao(db::Database &d)
{
    db::Query q(d.databaseName());
    q.setSql(QStringLiteral("select set_config('role', :papel, false)"));
    q.paramByName(QStringLiteral("papel")).setAsString(m_papel);
    if (!m_papel.isEmpty())
        q.open();
    runSetEmpresa(d.databaseName(), m_empresa);
}

// A row named '*BDE*USER NAME' with the value X gives the line 'USER NAME=X', and n_value sets the
// order of the lines. The rows are gone afterwards, so a second call returns an empty text unless
// new ones were written.
QString TDataModule_Library::LeParametrosSessao()
{
    const QString alias = m_database1.databaseName();
    QString text;
    {
        // The inner scope ends this query before the delete runs on the same alias.
        db::Query q(alias);
        q.setSql(QStringLiteral("select * from voran.voran_session where name like '*BDE*%' order by n_value"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QString name = q.fieldByName(QStringLiteral("name")).asString();
            name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
            text += name + QLatin1Char('=') + q.fieldByName(QStringLiteral("c_value")).asString() + QLatin1Char('\n');
        }
    }
    db::Query del(alias);
    del.setSql(QStringLiteral("delete from voran.voran_session where name like '*BDE*%'"));
    del.execSql();
    return text;
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    runSetEmpresa(m_database1.databaseName(), codigo_empresa);
    // Stored after the call, so if that throws, the company remembered for a restored session is
    // still the old one.
    m_empresa = codigo_empresa;
}

void TDataModule_Library::Database1AfterConnect(db::Database &d)
{
    // The application role is enabled by membership on this server; no password is involved.
    d.executeDirect(QStringLiteral("SET ROLE VORAN_USER"));
    // Comes after SET ROLE, so that this call and the company call are made under the application
    // role.
    d.executeDirect(QStringLiteral("CALL VORAN.SET_NLS_PARAMETERS()"));
    bool ok = false;
    // ' 2 ' gives company 2; text that is not a number gives company 1.
    double empresa = d.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    runSetEmpresa(d.databaseName(), empresa);
    // Must stay last, to record the role and company that were just set.
    lembrarSessao();
}

void TDataModule_Library::Database1RecipeSetup(const db::Database &origin, db::SessionRecipe &recipe)
{
    // The session as the host left it: the role its statements run under and the company unit.
    QString papel;
    double empresa = 1;
    {
        // Asked afresh, without m_papel and m_empresa, so that a change made in the session since
        // they were stored reaches the workers.
        db::Query q(origin.databaseName());
        q.setSql(QStringLiteral("select current_user papel, voran.pkg_voran__get_empresa() empresa"));
        q.open();
        papel = q.fieldByName(QStringLiteral("papel")).asString();
        empresa = q.fieldByName(QStringLiteral("empresa")).asFloat();
    }
    // The connection is the module's own, so its lock waits are bounded for the whole session.
    const QString espera = QStringLiteral("%1ms").arg(origin.lockTimeout());
    // The state holds as text the same three values that apply sets: role VORAN_USER, company 1
    // and 5000 ms give the lines VORAN_USER, 1 and 5000ms. With 17 digits a double can be read
    // back unchanged.
    recipe.state = QStringList{papel, QString::number(empresa, 'g', 17), espera}.join(QLatin1Char('\n')).toUtf8();
    // Captures copies, not this object or origin, so a worker can run it without touching the data
    // module's members.
    recipe.apply = [papel, empresa, espera](db::Database &d) {
        // Statements on the alias reach this connection while it is bound here.
        db::ThreadAliasBinding bind(d.databaseName(), d);
        db::Query q(d.databaseName());
        q.setSql(kSessaoTrabalho);
        q.paramByName(QStringLiteral("papel")).setAsString(papel);
        q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
        q.paramByName(QStringLiteral("espera")).setAsString(espera);
        q.execSql();
    };
}
