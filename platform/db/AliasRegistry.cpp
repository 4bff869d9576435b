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

thread_local QHash<QString, Database *> t_bindings;

QString key(const QString &name) { return name.trimmed().toUpper(); }

} // namespace

namespace aliases {

void add(Database &db)
{
    QMutexLocker lock(&registryMutex());
    registry().insert(key(db.databaseName()), &db);
}

void remove(Database &db)
{
    QMutexLocker lock(&registryMutex());
    auto it = registry().find(key(db.databaseName()));
    if (it != registry().end() && it.value() == &db)
        registry().erase(it);
}

Database *find(const QString &name)
{
    QMutexLocker lock(&registryMutex());
    return registry().value(key(name), nullptr);
}

Database &resolve(const QString &name)
{
    if (Database *bound = t_bindings.value(key(name), nullptr))
        return *bound;
    Database *db = find(name);
    if (!db)
        throw DbError(QCoreApplication::translate("db", "Banco de dados '%1' não encontrado").arg(name));
    if (db->thread() != QThread::currentThread())
        throw DbError(QCoreApplication::translate("db", "A conexão '%1' pertence a outra thread").arg(name));
    return *db;
}

} // namespace aliases

ThreadAliasBinding::ThreadAliasBinding(QString alias, Database &db)
    : m_alias(key(alias)), m_previous(t_bindings.value(m_alias, nullptr))
{
    db.moveToThread(QThread::currentThread());
    t_bindings.insert(m_alias, &db);
}

ThreadAliasBinding::~ThreadAliasBinding()
{
    if (m_previous)
        t_bindings.insert(m_alias, m_previous);
    else
        t_bindings.remove(m_alias);
}

} // namespace db
