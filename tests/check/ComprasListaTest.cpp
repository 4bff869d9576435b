// The purchase list reads the orders of the unit and range once and shares them between its
// three parts. On a generated plant it must list exactly the rows the list listed when each part
// read the orders by itself: same columns, same rows (duplicates included), same order.
#include "ComprasListaReferencia.h"
#include "ConsoleFixture.h"

#include <QDateTime>
#include <algorithm>

namespace {

// Orders 100000 to 102999 of this year, unit 1 (unit 2 for every 13th), due over the last 37
// days (some at 10:00), every 19th not approved, every redispatch state, none to two checks in
// every pair of check situations (NULL and an unknown code included), with and without closing
// user and date, invoices in every situation or none, and purchase processes of three orders
// (none for every 23rd) whose orders are written off or not, have items still to receive or not,
// and have a registered delivery or not: the partial-receipt rule meets every mix.
const char *const kPlantaGerada = R"SQL(
INSERT INTO voran_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, previsao_entrega, aprovado,
   redespacho, situacao_redespacho, ano_processo, numero_processo, data_baixa, sequencial_local_entrega)
SELECT y, 100000 + i, CASE WHEN i % 13 = 0 THEN 2 ELSE 1 END, 10 + i % 7,
       current_date - i % 37 + CASE WHEN i % 11 = 0 THEN time '10:00' ELSE time '00:00' END,
       CASE WHEN i % 19 = 0 THEN 'N' ELSE 'S' END,
       (ARRAY[0, 0, 1, 1, 1, 1, 1, 1, 0])[1 + i % 9],
       (ARRAY[NULL, NULL, NULL, 'P', 'F', 'A', 'R', 'C', 'A'])[1 + i % 9],
       CASE WHEN i % 23 <> 0 THEN y END, CASE WHEN i % 23 <> 0 THEN 100000 + i / 3 END,
       CASE WHEN i % 5 = 0 THEN current_date END,
       NULLIF(i % 4, 0)
  FROM generate_series(0, 2999) i, extract(year FROM current_date) y;

INSERT INTO voran_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, sequencial_item_compra, codigo_material, quantidade, quantidade_recebida)
SELECT y, 100000 + i, j, 1000 + j, 10, CASE WHEN j = 2 AND i % 6 <> 0 THEN 4 ELSE 10 END
  FROM generate_series(0, 2999) i, generate_series(1, 2) j, extract(year FROM current_date) y
 WHERE i % 29 <> 0;

INSERT INTO voran_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra)
SELECT y, 100000 + i FROM generate_series(0, 2999) i, extract(year FROM current_date) y WHERE i % 2 = 0;

INSERT INTO voran_mat.conferencia_fisica_oc
  (ano_ordem_compra, numero_ordem_compra, situacao, usuario_fechamento, data_fechamento)
SELECT y, 100000 + i,
       (ARRAY[NULL, 'A', 'F', 'C', 'X'])[1 + CASE j WHEN 1 THEN i % 5 ELSE i / 15 % 5 END],
       CASE WHEN (i / 7 + j) % 4 <> 0 THEN 'CONFERENTE' END,
       CASE WHEN (i / 7 + j) % 4 NOT IN (0, 2) THEN localtimestamp(0) END
  FROM generate_series(0, 2999) i, generate_series(1, 2) j, extract(year FROM current_date) y
 WHERE j <= i % 3
 ORDER BY i, j;

INSERT INTO voran_mat.nota_entrada
  (sequencial_nota_entrada, nota_entrada, serie, codigo_fornecedor, codigo_empresa, situacao)
SELECT 900000 + c.id_conferencia_fisica_oc, c.id_conferencia_fisica_oc, '1', 10, 1,
       (ARRAY['A', 'F', 'C', 'D', 'V', 'R', 'X'])[1 + c.id_conferencia_fisica_oc % 7]
  FROM voran_mat.conferencia_fisica_oc c
 WHERE c.numero_ordem_compra >= 100000 AND c.id_conferencia_fisica_oc % 8 <> 0;

UPDATE voran_mat.conferencia_fisica_oc
   SET sequencial_nota_entrada = 900000 + id_conferencia_fisica_oc,
       numero_nota_entrada = id_conferencia_fisica_oc, serie = '1',
       codigo_fornecedor_nota = CASE WHEN id_conferencia_fisica_oc % 3 = 0 THEN 11 END
 WHERE numero_ordem_compra >= 100000 AND id_conferencia_fisica_oc % 8 <> 0;

ANALYZE;
)SQL";

class ComprasListaCompartilhada : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        db.exec(QString::fromUtf8(kPlantaGerada));
        openConsole();
        lista = console->Qr_Compras->sql();
        referencia = QString::fromUtf8(kListaDeReferencia).trimmed().split(QLatin1Char('\n'));
    }

    struct Filtro
    {
        int empresa;
        int desdeDias, ateDias; // days before today
        int situacoes;          // bit 0 AGUARDANDO, 1 CONFERENCIA_FISICA, 2 CONCLUIDO
    };

    static void bind(db::Query &q, const Filtro &f)
    {
        const QDate hoje = QDate::currentDate();
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(f.empresa);
        q.paramByName(QStringLiteral("DATA_INICIO")).setAsDateTime(hoje.addDays(-f.desdeDias).startOfDay());
        q.paramByName(QStringLiteral("DATA_FIM")).setAsDateTime(hoje.addDays(-f.ateDias).startOfDay());
        const char *nomes[] = {"AGUARDANDO", "CONFERENCIA_FISICA", "CONCLUIDO"};
        for (int b = 0; b < 3; ++b)
            q.paramByName(QLatin1String(nomes[b])).setAsString(f.situacoes & (1 << b) ? QStringLiteral("S") : QStringLiteral("N"));
    }

    static QStringList wrapped(const QStringList &sql)
    {
        return QStringList{QStringLiteral("(")} + sql + QStringList{QStringLiteral(")")};
    }

    // Rows the one statement lists that the other does not, counted with their duplicates.
    std::pair<int, int> differences(const Filtro &f)
    {
        db::Query q;
        q.setSql(QStringList{QStringLiteral("SELECT (SELECT count(*) FROM (")} + wrapped(referencia)
                 + QStringList{QStringLiteral("EXCEPT ALL")} + wrapped(lista)
                 + QStringList{QStringLiteral(") a), (SELECT count(*) FROM (")} + wrapped(lista)
                 + QStringList{QStringLiteral("EXCEPT ALL")} + wrapped(referencia) + QStringList{QStringLiteral(") b)")});
        bind(q, f);
        q.open();
        return {q.field(0).asInteger(), q.field(1).asInteger()};
    }

    // Column names and kinds on line 0, then every row as text, in the statement's order.
    static QStringList listed(const QStringList &sql, const Filtro &f)
    {
        db::Query q;
        q.setSql(sql);
        bind(q, f);
        q.open();
        QStringList columns;
        for (int c = 0; c < q.fieldCount(); ++c)
            columns << q.fieldName(c) + QLatin1Char(':') + QString::number(int(q.columnKind(c)));
        QStringList out{columns.join(QLatin1Char('|'))};
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList values;
            for (int c = 0; c < q.fieldCount(); ++c)
                values << db::valueText(q.value(r, c));
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    static void expectSameRows(const QStringList &agora, const QStringList &antes)
    {
        EXPECT_EQ(agora.size(), antes.size());
        const auto parted = std::mismatch(agora.begin(), agora.end(), antes.begin(), antes.end());
        if (parted.first != agora.end() || parted.second != antes.end()) {
            ADD_FAILURE() << "line " << (parted.first - agora.begin()) << " (0: the columns)\n  listed:    "
                          << (parted.first != agora.end() ? parted.first->toStdString() : "(end)") << "\n  reference: "
                          << (parted.second != antes.end() ? parted.second->toStdString() : "(end)");
        }
    }

    QString scalar(const QString &sql, const Filtro &f)
    {
        db::Query q;
        q.setSql(sql.split(QLatin1Char('\n')));
        bind(q, f);
        q.open();
        return q.field(0).asString();
    }

    QStringList lista, referencia;
};

TEST_F(ComprasListaCompartilhada, ListsWhatEachPartListedWhenItReadTheOrdersItself)
{
    for (int empresa : {1, 2}) {
        for (const auto &[desde, ate] : {std::pair{36, 0}, std::pair{8, 4}, std::pair{0, 0}}) {
            for (int situacoes = 0; situacoes < 8; ++situacoes) {
                const Filtro f{empresa, desde, ate, situacoes};
                SCOPED_TRACE(testing::Message() << "unit " << empresa << ", days " << desde << ".." << ate
                                                << ", situations " << situacoes);
                EXPECT_EQ(differences(f), std::make_pair(0, 0));
                expectSameRows(listed(lista, f), listed(referencia, f));
            }
        }
    }
}

TEST_F(ComprasListaCompartilhada, GeneratedPlantHoldsTheCasesThatMatter)
{
    const Filtro tudo{1, 36, 0, 7};
    const QString rows = QStringLiteral("(%1) r").arg(referencia.join(QLatin1Char('\n')));
    // An order without a check in a process with a partial receipt is listed twice.
    EXPECT_GT(scalar(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 GROUP BY r HAVING count(*) > 1) d").arg(rows), tudo).toInt(), 0);
    // An order whose every check is concluded is awaiting again.
    EXPECT_GT(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE r.id_conferencia_fisica_oc IS NULL"
                                    " AND EXISTS (SELECT 1 FROM voran_mat.conferencia_fisica_oc c"
                                    "  WHERE c.ano_ordem_compra = r.ano_ordem_compra"
                                    "    AND c.numero_ordem_compra = r.numero_ordem_compra)").arg(rows), tudo).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao_compra, ',' ORDER BY situacao_compra) FROM %1").arg(rows), tudo),
              QStringLiteral("Aguardando,Concluído,Conferência Física"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao_descricao_nota, ',' ORDER BY situacao_descricao_nota) FROM %1").arg(rows), tudo),
              QStringLiteral("Aberta,Advertência,Cancelada,Denegada,Divergência,Fechada"));
}

} // namespace

// The purchase list runs with its own planner limits, and the host's session keeps its settings
// and its open transaction whatever the list did.
class ComprasListaLimites : public ConsoleFixture
{
protected:
    QString setting(const char *name) { return sessionRows(QStringLiteral("SELECT current_setting('%1')").arg(QLatin1String(name))).value(0); }

    // Localiza, noting the settings the list opened under.
    QStringList localizaNoting()
    {
        QStringList during;
        auto shown = console->Qr_Compras->afterOpen;
        console->Qr_Compras->afterOpen = [&, shown](db::Query &q) {
            during = {setting("jit"), setting("max_parallel_workers_per_gather"), setting("work_mem")};
            shown(q);
        };
        click("B_Localiza");
        console->Qr_Compras->afterOpen = shown;
        return during;
    }
};

TEST_F(ComprasListaLimites, LimitsHoldForTheListOnlyInsideOrOutsideTheHostsTransaction)
{
    alias.executeDirect(QStringLiteral("SET work_mem = '5MB'"));
    openConsole();
    const QStringList host{setting("jit"), setting("max_parallel_workers_per_gather"), QStringLiteral("5MB")};
    const QStringList limited{QStringLiteral("off"), QStringLiteral("0"), QStringLiteral("32MB")};

    EXPECT_EQ(localizaNoting(), limited);
    EXPECT_FALSE(alias.inTransaction());
    EXPECT_EQ((QStringList{setting("jit"), setting("max_parallel_workers_per_gather"), setting("work_mem")}), host);

    alias.startTransaction();
    alias.executeDirect(QStringLiteral("INSERT INTO voran.clausula_in (chave, numero) VALUES (77, 1)"));
    EXPECT_EQ(localizaNoting(), limited);
    EXPECT_TRUE(alias.inTransaction());
    EXPECT_EQ((QStringList{setting("jit"), setting("max_parallel_workers_per_gather"), setting("work_mem")}), host);
    EXPECT_EQ(sessionRows(QStringLiteral("SELECT numero FROM voran.clausula_in WHERE chave = 77")), QStringList{QStringLiteral("1")});
    alias.rollback();
    EXPECT_FALSE(console->Qr_Compras->isEmpty());
}
