#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace db {

class Database;

// What a worker thread needs to open a connection like an alias's own and give it the alias's
// session: read on the alias's thread without opening anything, used later on the worker's.
struct SessionRecipe
{
    QString name;       // the alias's name
    QStringList params; // the alias's parameter lines
    // libpq keywords and values, the password among them: the worker logs in as the alias did.
    using Login = std::vector<std::pair<QByteArray, QByteArray>>;
    Login conninfo;
    int lockTimeoutMs = 5000;
    // The session's statement_timeout in milliseconds, 0 for the server's own; the client waits
    // for a reply no longer than that and a margin.
    int statementTimeoutMs = 0;
    // The session state in comparable form: a connection that already holds it is not set again.
    QByteArray state;
    // Gives a connection the session state; runs after every log-in and every reset.
    std::function<void(Database &)> apply;
};

} // namespace db
