#pragma once

#include <QString>

namespace db {

class Database;

// Process-wide registry of named connections; names match without regard to case.
// A worker thread may bind an alias to a connection of its own: statements it issues on that
// alias then run there, never on the handle of the thread that owns the alias.
namespace aliases {

void add(Database &db);
void remove(Database &db);
Database *find(const QString &name);
// The connection a statement on this alias must use from the calling thread; throws when there
// is none or when it belongs to another thread.
Database &resolve(const QString &name);

// The alias of statements that name none; set by the program that uses the layer.
void setDefaultName(const QString &name);
QString defaultName();

} // namespace aliases

// Binds an alias to a connection for the current thread while it lives. Bindings nest and must
// end in reverse order of their start, as scoped objects do.
class ThreadAliasBinding
{
public:
    ThreadAliasBinding(QString alias, Database &db);
    ~ThreadAliasBinding();
    ThreadAliasBinding(const ThreadAliasBinding &) = delete;
    ThreadAliasBinding &operator=(const ThreadAliasBinding &) = delete;

    // The connection bound to the (upper-cased, trimmed) alias on the calling thread, if any.
    static Database *boundHere(const QString &normalizedAlias);

private:
    QString m_alias;
    Database *m_db;
    const ThreadAliasBinding *m_outer;
};

} // namespace db
