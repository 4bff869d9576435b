/*
 * Finds the connection a statement should use from its alias. A mutex guards the shared map and
 * the default name, while bindings form a chain per thread, linked through the binding objects
 * themselves, and need no lock. Resolving looks at the calling thread's chain first and at the map
 * afterwards. The map does not own its connections, so each must be removed before it is
 * destroyed.
 */
#include "platform/db/AliasRegistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace db {
namespace {

QMutex &registryMutex()
{
    static QMutex m;
    return m;
}

QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> r;
    return r;
}

// Innermost binding of the calling thread. A plain pointer: a thread-local with a destructor
// would keep the module from being unloaded while any thread that touched it lives.
thread_local const ThreadAliasBinding *t_innermost = nullptr;

QString key(const QString &name) { return name.trimmed().toUpper(); }

QString &defaultAlias()
{
    static QString name;
    return name;
}

} // namespace

namespace aliases {

void add(Database &db)
{
    QMutexLocker lock(&registryMutex());
    // Replaces an earlier connection of the same name.
    registry().insert(key(db.databaseName()), &db);
}

void remove(Database &db)
{
    QMutexLocker lock(&registryMutex());
    auto it = registry().find(key(db.databaseName()));
    // The name may since have been taken by another connection, whose entry has to stay.
    if (it != registry().end() && it.value() == &db)
        registry().erase(it);
}

void setDefaultName(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    defaultAlias() = name;
}

QString defaultName()
{
    QMutexLocker lock(&registryMutex());
    return defaultAlias();
}

Database *find(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    return registry().value(key(name), nullptr);
}

Database &resolve(const QString &name)
{
    if (Database *bound = ThreadAliasBinding::boundHere(key(name)))
        return *bound;
    Database *db = find(name);
    if (!db)
        throw DbError(QCoreApplication::translate("db", "Banco de dados '%1' não encontrado").arg(name));
    // Only connections from the map are checked; a bound one was moved to its thread when the
    // binding began.
    if (db->thread() != QThread::currentThread())
        throw DbError(QCoreApplication::translate("db", "A conexão '%1' pertence a outra thread").arg(name));
    return *db;
}

} // namespace aliases

ThreadAliasBinding::ThreadAliasBinding(QString alias, Database &db)
    : m_alias(key(alias)), m_db(&db), m_outer(t_innermost)
{
    // The connection stays with this thread when the binding ends; the destructor only unlinks it.
    db.moveToThread(QThread::currentThread());
    t_innermost = this;
}

ThreadAliasBinding::~ThreadAliasBinding()
{
    t_innermost = m_outer;
}

Database *ThreadAliasBinding::boundHere(const QString &normalizedAlias)
{
    // Innermost first, so a nested binding hides an outer one of the same alias.
    for (const ThreadAliasBinding *b = t_innermost; b; b = b->m_outer) {
        if (b->m_alias == normalizedAlias)
            return b->m_db;
    }
    return nullptr;
}

} // namespace db
