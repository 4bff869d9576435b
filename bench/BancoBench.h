#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <memory>

#include "module/AliasModulo.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"

namespace bench {

// scripts/bench.sh names the generated plant's database in the environment.
inline QByteArray conninfo() { return qgetenv("CONFERENCIA_BENCH_DB"); }

// The module's alias on the bench database, opened as the load step arranges it: statements that
// name no alias run on it. Null (and the reason printed) when no database was named.
inline std::unique_ptr<db::Database> abrirAliasModulo()
{
    if (conninfo().isEmpty()) {
        fprintf(stderr, "set CONFERENCIA_BENCH_DB to a libpq connection string (scripts/bench.sh does)\n");
        return nullptr;
    }
    db::aliases::setDefaultName(aliasModulo());
    auto alias = std::make_unique<db::Database>(aliasModulo());
    alias->setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(conninfo())});
    alias->open();
    return alias;
}

} // namespace bench
