// Every statement the label engine runs per label reaches its rows through an index: at realistic
// volumes, with sequential scans and whole-table joins priced out, each table of the plan must be
// read by an index condition. A missing index shows up as a sequential scan or as an index read
// without a condition (a full walk of some other index).
#include "db/PgSession.h"
#include "db/ProductionVolume.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>

using dbtest::PgSession;

namespace {

// One entry per statement to be explained. EXPLAIN only plans, so the UPDATE and DELETE entries
// change no rows, and entries can be added or moved without affecting one another.
struct Statement
{
    // Goes at the front of the failure message, so it should tell the entry apart from its
    // neighbours.
    const char *what;
    // Must be a single statement with its keys written out. A second statement after a semicolon
    // would be executed rather than explained, and a $1 would fail because no parameters are sent.
    // The text is read as Latin-1, so it must stay plain ASCII.
    const char *sql;
};

// The shapes of the per-label statements, with literal keys.
const Statement kStatements[] = {
    {"factory code of the line", "SELECT lp.codigo_fabrica, lp.codigo_empresa FROM voran_pcp.linha_producao lp WHERE lp.id_linha_producao = 1"},
    {"box-number settings",
     "SELECT p.*, e.sif, p.imprime_empresa FROM voran_pcp.parametro_numero_etiqueta p, voran_fis.empresa e "
     "WHERE p.codigo_empresa = e.codigo_empresa AND e.codigo_empresa = 1"},
    {"order lookup", "SELECT ID_TABELA_PCP FROM VORAN_PCP.TABELA_PCP WHERE ID_TABELA_PCP = '1'"},
    {"lot lookup", "SELECT Numero_Lote FROM VORAN_PCP.PARAMETRO_LOTE WHERE Numero_Lote = '101'"},
    {"item state",
     "SELECT i.situacao, i.quantidade_produzida FROM voran_pcp.item_tabela_pcp i JOIN voran_ven.produto p "
     "ON p.sequencial_produto = i.sequencial_produto WHERE i.id_item_tabela_pcp = 1 AND p.codigo_produto = '10001'"},
    {"planned quantity",
     "SELECT count(1) quantidade, sum(l.peso) peso, i.situacao FROM voran_ven.produto p, voran_pcp.lote_entrada l, "
     "voran_pcp.item_tabela_pcp i WHERE l.id_tabela_pcp = i.id_tabela_pcp AND p.sequencial_produto = l.sequencial_produto "
     "AND p.sequencial_produto = i.sequencial_produto AND l.id_tabela_pcp = 1 AND p.codigo_produto = '10001' "
     "AND l.id_item_tabela_pcp = 1 AND i.id_item_tabela_pcp = 1 GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia"},
    {"close a generic item", "UPDATE voran_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 1 AND sequencial_produto = 1"},
    {"description in the label language", "SELECT DESCRICAO FROM VORAN_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO = '1' AND (ID_IDIOMA = 2)"},
    {"future-stock days",
     "SELECT coalesce(dias_futuros_estoque, 0) FROM voran_ven.produto pr, voran_mat.almoxarifado a, voran_mat.parametro_materiais p "
     "WHERE p.codigo_empresa = a.codigo_empresa AND a.codigo_almoxarifado = pr.codigo_almoxarifado AND pr.codigo_produto = '10001'"},
    {"order state",
     "SELECT h.evento FROM voran_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = 1 "
     "ORDER BY h.data_hora DESC, h.id_historico_horas_tabela_pcp DESC LIMIT 1"},
    {"yield parameter",
     "SELECT 1 FROM voran_ven.produto p, voran_pcp.grupo g, voran_pcp.familia f, voran_pcp.familia_materia_prima mp, "
     "voran_mat.material m, voran_ven.produto pmp WHERE p.sequencial_produto = 1 AND p.id_grupo = g.id_grupo "
     "AND g.id_familia = f.id_familia AND f.id_familia = mp.id_familia AND mp.codigo_material = m.codigo_material "
     "AND m.codigo_material = pmp.codigo_material"},
    {"return balance",
     "SELECT op.id_ordem_producao, sum(pd.peso) - coalesce((SELECT sum(edr.peso_retorno) FROM voran_pec.entrada_desossa_retorno edr "
     "WHERE edr.id_ordem_producao = op.id_ordem_producao), 0) saldo_retorno FROM voran_pcp.ordem_producao op "
     "JOIN voran_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp JOIN voran_pec.pesagem_desossa pd "
     "ON pd.id_ordem_producao = op.id_ordem_producao JOIN voran_ven.produto p ON p.sequencial_produto = pd.sequencial_produto "
     "JOIN voran_pcp.parametros_produto_retorno ppr ON ppr.tipo_peca_retorno = p.tipo_peca AND ppr.sequencial_produto = 1 "
     "JOIN voran_pcp.parametros pr ON pr.id_parametros = ppr.id_parametros AND pr.codigo_empresa = t.codigo_empresa "
     "WHERE op.id_tabela_pcp = 1 GROUP BY op.id_ordem_producao"},
    {"traceable origin",
     "SELECT i.id_recepcao_item_rastreado, r.id_recepcao_produto, r.data_recepcao, pr.codigo_unidade_medida, "
     "sum(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso END) recepcionado, "
     "sum(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL AND l.id_item_lote_devolucao IS NULL "
     "THEN l.peso END) produzido FROM voran_pcp.recepcao_item_rastreado i, voran_ven.recepcao_produto r, voran_ven.produto pr, "
     "voran_pcp.lote_entrada l WHERE r.id_recepcao_produto = i.id_recepcao_produto AND pr.sequencial_produto = i.sequencial_produto "
     "AND l.id_rastreio_origem = i.id_recepcao_item_rastreado AND coalesce(i.ignorar_recepcao, 0) = 0 "
     "AND i.id_recepcao_item_rastreado = 1 GROUP BY i.id_recepcao_item_rastreado, r.id_recepcao_produto, r.data_recepcao, "
     "pr.codigo_unidade_medida"},
    {"traceable pieces: boxes of the product and of its group",
     "SELECT sum(l.quantidade) FROM voran_pcp.item_tabela_pcp i JOIN voran_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
     "JOIN voran_pcp.lote_entrada l ON l.id_tabela_pcp = i.id_tabela_pcp JOIN voran_ven.produto pr "
     "ON pr.sequencial_produto = l.sequencial_produto AND pr.id_grupo = p.id_grupo JOIN voran_pcp.item_tabela_pcp ii "
     "ON ii.id_item_tabela_pcp = l.id_item_tabela_pcp WHERE i.id_item_tabela_pcp = 1 AND p.codigo_produto = '10001'"},
    {"traceable pieces: composition",
     "SELECT sum(l.quantidade) FROM voran_pcp.lote_entrada l JOIN voran_pcp.familia_composicao_produto f "
     "ON f.id_grupo = 1 AND f.sequencial_produto = l.sequencial_produto WHERE l.id_tabela_pcp = 1"},
    {"traceable pieces: deboning heads",
     "SELECT count(*) FROM voran_pcp.tabela_pcp t JOIN voran_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao "
     "JOIN voran_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp JOIN voran_pec.pesagem_desossa pd "
     "ON pd.id_ordem_producao = op.id_ordem_producao WHERE t.id_tabela_pcp = 1 AND lp.tipo_processo = 'D' "
     "AND EXISTS (SELECT 1 FROM voran_pcp.grupo_materia_prima gm WHERE gm.sequencial_produto = pd.sequencial_produto AND gm.id_grupo = 1)"},
    {"traceable pieces: slaughter heads",
     "SELECT count(*) FROM voran_pcp.tabela_pcp t JOIN voran_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao "
     "JOIN voran_pec.ordem_compra_gado o ON o.data_abate = t.data_programacao AND o.codigo_empresa = t.codigo_empresa "
     "JOIN voran_pec.lote_abate la ON la.id_ordem_compra_gado = o.id_ordem_compra_gado JOIN voran_pec.carcaca_pesagem c "
     "ON c.id_lote_abate = la.id_lote_abate JOIN voran_pec.registro_abate r ON r.id_lote_abate = la.id_lote_abate "
     "AND r.id_carcaca_pesagem = c.id_carcaca_pesagem JOIN voran_pcp.item_tabela_pcp it ON it.id_tabela_pcp = t.id_tabela_pcp "
     "JOIN voran_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda JOIN voran_pec.destino_abate da "
     "ON da.id_destino_abate = ov.id_destino_abate WHERE t.id_tabela_pcp = 3 AND it.id_item_tabela_pcp = 7 "
     "AND lp.tipo_processo = 'M' AND r.resultado_classificacao = 'EX'"},
    {"shelves of a product",
     "SELECT i.id_item_prateleira, i.ordem, i.id_lote_entrada, p.numero_prateleira, p.corredor FROM voran_pcp.prateleira p "
     "JOIN voran_pcp.item_prateleira i ON i.id_prateleira = p.id_prateleira WHERE p.sequencial_produto = 1"},
    {"loose shelves",
     "SELECT i.id_item_prateleira, i.ordem FROM voran_pcp.prateleira p JOIN voran_pcp.item_prateleira i "
     "ON i.id_prateleira = p.id_prateleira WHERE p.sequencial_produto IS NULL"},
    {"box by number", "SELECT id_lote_entrada FROM voran_pcp.lote_entrada WHERE numero_caixa = '0000901007'"},
    {"second-copy mark", "UPDATE voran_pcp.lote_entrada SET segunda_via = 1 WHERE numero_caixa = '0000901007'"},
    {"slaughter-lot pieces",
     "UPDATE voran_pcp.lote_entrada_lote_abate SET quantidade_peca = quantidade_peca + 1 WHERE id_lote_entrada = 10 AND id_lote_abate = 1"},
    {"free the box's slot", "UPDATE voran_pcp.item_prateleira SET id_lote_entrada = NULL WHERE id_lote_entrada = 1"},
    {"internal labels of the box", "SELECT id_etiqueta_interna FROM voran_pcp.etiqueta_interna WHERE id_lote_entrada = 1"},
    {"restore a reprocessed box", "UPDATE voran_pcp.lote_entrada SET reprocessamento = 0, cancelado = 0 WHERE id_lote_entrada = 1"},
    {"last movement of the day",
     "DELETE FROM voran_pcp.conta_corrente_lote WHERE id_conta_corrente_lote = (SELECT max(c.id_conta_corrente_lote) "
     "FROM voran_pcp.conta_corrente_lote c WHERE c.id_lote_entrada = 1 AND c.data_criacao BETWEEN date_trunc('day', LOCALTIMESTAMP) "
     "AND date_trunc('day', LOCALTIMESTAMP) + interval '86399 seconds')"},
    {"reprocessed entry",
     "SELECT l.id_lote_entrada, l.sequencial_produto, coalesce(l.codigo_almoxarifado, m.codigo_almoxarifado) FROM voran_pcp.lote_entrada l "
     "JOIN voran_ven.produto p ON p.sequencial_produto = l.sequencial_produto JOIN voran_mat.material m "
     "ON m.codigo_material = p.codigo_material WHERE l.id_lote_entrada = 8"},
    {"tie an internal label", "UPDATE voran_pcp.etiqueta_interna SET id_lote_entrada = 1 WHERE id_etiqueta_interna = 1"},
    {"printer resolution of the station",
     "SELECT b.resolucao_impressora_zebra FROM voran_pcp.parametro_balanca b WHERE b.codigo_empresa = 1 AND b.estacao = 'ESTACAO01'"},
    {"scale of the station", "SELECT ID_PARAMETRO_BALANCA FROM VORAN_PCP.PARAMETRO_BALANCA WHERE upper(ESTACAO) = 'ESTACAO01'"},
    {"layout header", "SELECT l.sql, l.novo_layout, l.layout_etiqueta FROM voran_ven.layout_exp l WHERE l.id_layout_exp = 10"},
    {"layout fields",
     "SELECT r.ordem, l.ordem, l.tipo, l.conteudo FROM voran_ven.layout_exp_campo l, voran_ven.layout_exp_registro r "
     "WHERE l.id_layout_exp_registro = r.id_layout_exp_registro AND r.id_layout_exp = 11 ORDER BY r.ordem, l.ordem"},
    {"carcasses of the printed tag",
     "UPDATE voran_pec.registro_abate SET imprimiu = 1 WHERE substr(cracha, 1, 4) = substr('0001-1', 1, 4) "
     "AND data_abate = current_date AND codigo_empresa = 1"},
};

// Scan nodes of a text plan and whether each one reads by an index condition.
QStringList scansWithoutCondition(const QStringList &plan)
{
    // For "->  Index Scan using produto_pkey on produto p" this captures "Index Scan" and
    // "produto". The pattern is not anchored, so "Parallel Seq Scan" is found too, and "Bitmap
    // Index Scan on some_index" matches as an Index Scan with the index name in place of the
    // table. Schema names are absent because EXPLAIN prints them only with VERBOSE; with them, the
    // capture would stop at the schema.
    static const QRegularExpression scan(QStringLiteral("(Seq Scan|Index Scan|Index Only Scan|Bitmap Heap Scan)\\b.* on (\\w+)"));
    // Holds the table names of the offending scans in plan order. A table that is read badly twice
    // is listed twice.
    QStringList bad;
    for (int i = 0; i < plan.size(); ++i) {
        const QRegularExpressionMatch m = scan.match(plan.at(i));
        // Joins, sorts, aggregates and the detail lines of a node do not name a scan and are
        // passed over; the detail lines are read below, together with the node they belong to.
        if (!m.hasMatch())
            continue;
        // Starts out false, so an index scan with no detail lines, such as a walk of a whole index
        // for its order, counts as bad.
        bool condition = false;
        // A text plan prints a node's details directly below it, and the next node begins with
        // "->", so the loop stops there and does not credit one scan with the condition of
        // another. Recheck Cond is accepted because a Bitmap Heap Scan carries that line itself,
        // while its Index Cond stands under the child Bitmap Index Scan, beyond the next arrow. A
        // line with only "Filter:" does not count: the rows were read first and thrown away
        // afterwards.
        for (int j = i + 1; j < plan.size() && !plan.at(j).trimmed().startsWith(QLatin1String("->")); ++j)
            condition = condition || plan.at(j).contains(QLatin1String("Index Cond:"))
                        || plan.at(j).contains(QLatin1String("Recheck Cond:"));
        // Two ways to fail: a sequential scan, or an index scan that was given no key to search
        // by. In a nested loop the key may come from the outer table, as in "Index Cond: (id_grupo
        // = p.id_grupo)", and that counts as a condition like a literal does.
        if (m.captured(1) == QLatin1String("Seq Scan") || !condition)
            bad << m.captured(2);
    }
    return bad;
}

// Adds nothing to the base fixture; the data is loaded in the test, through the same session that
// reads the plans.
class LabelStatementIndex : public testsupport::DatabaseTest
{
};

} // namespace

TEST_F(LabelStatementIndex, EveryPerLabelStatementReadsByAnIndex)
{
    // One session for the whole test, because the SET values below hold only for the connection
    // that sets them. The fixture's own helpers open a connection per call and would plan with the
    // defaults again.
    PgSession s(db.conninfo());
    // Loaded before the planner settings change, so the load itself still runs under the ordinary
    // ones.
    s.exec(dbtest::productionVolumeSql());
    // These settings do not forbid a plan, they only make it look very expensive, so a sequential
    // scan is left just where the planner has no index path to take. With hash and merge joins
    // also priced out, nested loops remain, and they can look up the inner table by the join key.
    // The join columns are thereby tested along with the literal keys. Without this, a small table
    // could be read whole simply because that is cheaper, and the test would fail although its
    // index exists.
    s.exec(QStringLiteral("SET enable_seqscan = off; SET enable_hashjoin = off; SET enable_mergejoin = off"));
    // Indexes have to fit the expression as written: the scale lookup compares upper(ESTACAO),
    // which a plain index on ESTACAO cannot serve as a condition. The loose shelves ask for IS
    // NULL, which a B-tree index can.
    for (const Statement &st : kStatements) {
        // Without ANALYZE the statement is planned but not run. COSTS OFF leaves out the
        // estimates, so the output holds just the nodes and their details. Each plan line arrives
        // as one row, in order. If EXPLAIN itself fails, rows() records a test failure and returns
        // an empty list, so the entry cannot pass unnoticed.
        const QStringList plan = s.rows(QStringLiteral("EXPLAIN (COSTS OFF) %1").arg(QLatin1String(st.sql)));
        const QStringList bad = scansWithoutCondition(plan);
        // EXPECT lets the loop go on, so one run reports each statement that lacks an index. The
        // message gives the tables at fault and then the whole plan, where the missing condition
        // can be looked up.
        EXPECT_TRUE(bad.isEmpty()) << st.what << ": " << bad.join(QLatin1Char(',')).toStdString() << "\n"
                                   << plan.join(QLatin1Char('\n')).toStdString();
    }
}
