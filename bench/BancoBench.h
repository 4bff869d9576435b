#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <memory>

#include "module/AliasModulo.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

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

// Runs one statement on the module's alias.
inline void exec(const QString &sql)
{
    db::Query q;
    q.setSql(sql);
    q.execSql();
}

// A redispatch of this year's order `numero` for unit 1 with `materiais` generated materials
// (900001 on), 100 of each asked for, and its check rows; kept when it exists already.
inline void prepararRedespacho(int numero, int materiais)
{
    const QString n = QString::number(numero);
    exec(QStringLiteral("INSERT INTO voran_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
                        "  codigo_fornecedor, previsao_entrega, aprovado, redespacho, situacao_redespacho)"
                        " VALUES (extract(year FROM current_date), %1, 1, 900001, current_date, 'S', 1, 'P')"
                        " ON CONFLICT DO NOTHING").arg(n));
    exec(QStringLiteral("INSERT INTO voran_mat.item_compra (ano_ordem_compra, numero_ordem_compra,"
                        "  sequencial_item_compra, codigo_material, quantidade)"
                        " SELECT extract(year FROM current_date), %1, m, 900000 + m, 100"
                        "   FROM generate_series(1, %2) m ON CONFLICT DO NOTHING").arg(n).arg(materiais));
    exec(QStringLiteral("CALL voran_mat.gera_ordem_compra_redespacho(extract(year FROM current_date), %1)").arg(n));
}

} // namespace bench
