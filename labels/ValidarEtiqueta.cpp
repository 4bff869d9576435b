// Box label validation: every check reads the job record and runs on the job's connection (the
// job binds its alias and Data_Base to it on its thread).
#include "labels/Parametros.h"
#include "labels/RastreioOrigem.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/SharedRoutines.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/NumberPicture.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

namespace {

// The lock belongs to the transaction: PostgreSQL holds it until commit or rollback, and a second
// session asking for the same key waits. The key text is hashed to the 64-bit number the function
// takes; two keys that hash alike would only make stations wait for each other.
const QString kTravaItem = QStringLiteral(" select /*PRG #8214*/ pg_advisory_xact_lock(hashtextextended(:chave, 0))");

// Pieces the order item may still take, from the heads that entered production (deboning
// weighings, or carcasses of the order's slaughter day on a slaughter-floor line) converted by
// the item's factor, less the pieces already boxed for the product, its group and its
// composition.
const QStringList kPecasRestantes{
    QStringLiteral(" select /*PRG# 8214*/ "),
    QStringLiteral("        round(x.quantidade_cabeca_entrada * x.fator "),
    QStringLiteral("              - (x.quantidade_pc_saida_produto + x.quantidade_pc_saida_grupo + x.quantidade_pc_composicao), 2) "),
    QStringLiteral("          quantidade_pc_restante "),
    QStringLiteral("   from (select i.fator_rastreabilidade_desossa fator, "),
    QStringLiteral("                coalesce((select sum(l.quantidade) "),
    QStringLiteral("                            from voran_pcp.lote_entrada l "),
    QStringLiteral("                           where l.id_tabela_pcp = i.id_tabela_pcp "),
    QStringLiteral("                             and l.sequencial_produto = p.sequencial_produto), 0) quantidade_pc_saida_produto, "),
    QStringLiteral("                round(coalesce((select sum(case when coalesce(ii.fator_rastreabilidade_desossa, 1) = 0 "),
    QStringLiteral("                                                then l.quantidade "),
    QStringLiteral("                                                else l.quantidade / coalesce(ii.fator_rastreabilidade_desossa, 1) end) "),
    QStringLiteral("                                  from voran_pcp.lote_entrada l, voran_ven.produto pr, voran_pcp.item_tabela_pcp ii "),
    QStringLiteral("                                 where l.id_tabela_pcp = i.id_tabela_pcp "),
    QStringLiteral("                                   and pr.sequencial_produto = l.sequencial_produto "),
    QStringLiteral("                                   and pr.id_grupo = p.id_grupo "),
    QStringLiteral("                                   and pr.codigo_produto <> p.codigo_produto "),
    QStringLiteral("                                   and ii.id_tabela_pcp = l.id_tabela_pcp "),
    QStringLiteral("                                   and ii.sequencial_produto = l.sequencial_produto "),
    QStringLiteral("                                   and ii.id_item_tabela_pcp = l.id_item_tabela_pcp), 0) "),
    QStringLiteral("                      * i.fator_rastreabilidade_desossa, 2) quantidade_pc_saida_grupo, "),
    QStringLiteral("                coalesce((select max(c.quantidade) "),
    QStringLiteral("                            from (select sum(l.quantidade) quantidade "),
    QStringLiteral("                                    from voran_pcp.lote_entrada l, voran_ven.produto pr, "),
    QStringLiteral("                                         voran_pcp.familia_composicao_produto f "),
    QStringLiteral("                                   where l.id_tabela_pcp = i.id_tabela_pcp "),
    QStringLiteral("                                     and pr.sequencial_produto = l.sequencial_produto "),
    QStringLiteral("                                     and f.sequencial_produto = p.sequencial_produto "),
    QStringLiteral("                                     and f.id_grupo = pr.id_grupo "),
    QStringLiteral("                                   group by l.sequencial_produto) c), 0) "),
    QStringLiteral("              + coalesce((select sum(l.quantidade) "),
    QStringLiteral("                            from voran_pcp.lote_entrada l, voran_pcp.familia_composicao_produto f "),
    QStringLiteral("                           where l.id_tabela_pcp = i.id_tabela_pcp "),
    QStringLiteral("                             and f.id_grupo = p.id_grupo "),
    QStringLiteral("                             and f.sequencial_produto = l.sequencial_produto), 0) quantidade_pc_composicao, "),
    QStringLiteral("                coalesce( "),
    QStringLiteral("                  (select count(*) "),
    QStringLiteral("                     from voran_pcp.ordem_producao op, voran_pec.pesagem_desossa pd "),
    QStringLiteral("                    where op.id_tabela_pcp = t.id_tabela_pcp "),
    QStringLiteral("                      and pd.id_ordem_producao = op.id_ordem_producao "),
    QStringLiteral("                      and lp.tipo_processo = 'D' "),
    QStringLiteral("                      and exists (select 1 from voran_pcp.grupo_materia_prima gm "),
    QStringLiteral("                                   where gm.sequencial_produto = pd.sequencial_produto "),
    QStringLiteral("                                     and gm.id_grupo = p.id_grupo)) "),
    QStringLiteral("                + (select count(*) "),
    QStringLiteral("                     from voran_pcp.ordem_producao op, voran_pec.pesagem_desossa pd "),
    QStringLiteral("                    where op.id_tabela_pcp = t.id_tabela_pcp "),
    QStringLiteral("                      and pd.id_ordem_producao = op.id_ordem_producao "),
    QStringLiteral("                      and lp.tipo_processo = 'D' "),
    QStringLiteral("                      and not exists (select 1 from voran_pcp.grupo_materia_prima gm "),
    QStringLiteral("                                       where gm.sequencial_produto = pd.sequencial_produto "),
    QStringLiteral("                                         and gm.id_grupo = p.id_grupo)) "),
    QStringLiteral("                + (select count(*) "),
    QStringLiteral("                     from voran_pec.ordem_compra_gado o, voran_pec.lote_abate la, "),
    QStringLiteral("                          voran_pec.carcaca_pesagem c, voran_pec.registro_abate r, "),
    QStringLiteral("                          voran_pcp.item_tabela_pcp it, voran_ven.ordem_venda ov, voran_pec.destino_abate da "),
    QStringLiteral("                    where o.data_abate = t.data_programacao "),
    QStringLiteral("                      and o.codigo_empresa = t.codigo_empresa "),
    QStringLiteral("                      and la.id_ordem_compra_gado = o.id_ordem_compra_gado "),
    QStringLiteral("                      and c.id_lote_abate = la.id_lote_abate "),
    QStringLiteral("                      and r.id_lote_abate = la.id_lote_abate "),
    QStringLiteral("                      and r.id_carcaca_pesagem = c.id_carcaca_pesagem "),
    QStringLiteral("                      and lp.tipo_processo = 'M' "),
    QStringLiteral("                      and it.id_tabela_pcp = t.id_tabela_pcp "),
    QStringLiteral("                      and it.id_item_tabela_pcp = i.id_item_tabela_pcp "),
    QStringLiteral("                      and ov.id_ordem_venda = it.id_ordem_venda "),
    QStringLiteral("                      and da.id_destino_abate = ov.id_destino_abate "),
    QStringLiteral("                      and ((da.modelo_rastreabilidade = 'N' and r.resultado_classificacao in ('EX', 'NR')) "),
    QStringLiteral("                        or (da.modelo_rastreabilidade in ('S', 'B') and r.resultado_classificacao = 'EX'))) "),
    QStringLiteral("                + (select count(*) "),
    QStringLiteral("                     from voran_pec.ordem_compra_gado o, voran_pec.lote_abate la, "),
    QStringLiteral("                          voran_pec.carcaca_pesagem c, voran_pec.registro_abate r, "),
    QStringLiteral("                          voran_pcp.item_tabela_pcp it, voran_pec.destino_abate da "),
    QStringLiteral("                    where o.data_abate = t.data_programacao "),
    QStringLiteral("                      and o.codigo_empresa = t.codigo_empresa "),
    QStringLiteral("                      and la.id_ordem_compra_gado = o.id_ordem_compra_gado "),
    QStringLiteral("                      and c.id_lote_abate = la.id_lote_abate "),
    QStringLiteral("                      and r.id_lote_abate = la.id_lote_abate "),
    QStringLiteral("                      and r.id_carcaca_pesagem = c.id_carcaca_pesagem "),
    QStringLiteral("                      and lp.tipo_processo = 'M' "),
    QStringLiteral("                      and it.id_tabela_pcp = t.id_tabela_pcp "),
    QStringLiteral("                      and it.id_item_tabela_pcp = i.id_item_tabela_pcp "),
    QStringLiteral("                      and it.id_ordem_venda is null "),
    QStringLiteral("                      and da.mercado_interno = 1 "),
    QStringLiteral("                      and da.tipo_destino = 'D'), "),
    QStringLiteral("                  0) quantidade_cabeca_entrada "),
    QStringLiteral("           from voran_pcp.item_tabela_pcp i, voran_ven.produto p, "),
    QStringLiteral("                voran_pcp.tabela_pcp t, voran_pcp.linha_producao lp "),
    QStringLiteral("          where i.id_item_tabela_pcp = :ID_ITEM_TABELA_PCP "),
    QStringLiteral("            and i.sequencial_produto = p.sequencial_produto "),
    QStringLiteral("            and p.codigo_produto = :CODIGO_PRODUTO "),
    QStringLiteral("            and t.id_tabela_pcp = i.id_tabela_pcp "),
    QStringLiteral("            and lp.id_linha_producao = t.id_linha_producao) x "),
};

const QStringList kSituacaoItem{
    QStringLiteral(" select /*PRG #8214*/ i.situacao, i.quantidade_produzida "),
    QStringLiteral("   from voran_pcp.item_tabela_pcp i "),
    QStringLiteral("   join voran_ven.produto p on p.sequencial_produto = i.sequencial_produto "),
    QStringLiteral("  where i.id_item_tabela_pcp = :id_item_tabela_pcp "),
    QStringLiteral("    and p.codigo_produto = :codigo_produto "),
};

// Counts the boxes and sums the weight recorded for one order item, beside its plan raised by the
// tolerance percentage: a plan of 100 with tolerance 5 gives 100 + 100 * 5 / 100 = 105, and a null
// tolerance leaves 100. Because of the grouping, an item with nothing recorded yields no row
// rather than a zero count.
const QStringList kQuantidadeProgramada{
    QStringLiteral(" select /*PRG #8214*/ count(1) quantidade, sum(l.peso) peso, i.situacao, "),
    QStringLiteral("        i.quantidade_produzir + ((i.quantidade_produzir * coalesce(i.tolerancia, 0)) / 100) quantidade_produzir "),
    QStringLiteral("   from voran_ven.produto p, voran_pcp.lote_entrada l, voran_pcp.item_tabela_pcp i "),
    QStringLiteral("  where l.id_tabela_pcp = i.id_tabela_pcp "),
    QStringLiteral("    and p.sequencial_produto = l.sequencial_produto "),
    QStringLiteral("    and p.sequencial_produto = i.sequencial_produto "),
    QStringLiteral("    and l.id_tabela_pcp = :id_tabela_pcp "),
    QStringLiteral("    and p.codigo_produto = :codigo_produto "),
    QStringLiteral("    and l.id_item_tabela_pcp = :id_item_tabela_pcp "),
    QStringLiteral("    and i.id_item_tabela_pcp = :id_item_tabela_pcp "),
    QStringLiteral("  group by i.situacao, i.quantidade_produzir, i.tolerancia "),
};

// Sets the state 'C' that validarSituacaoItem refuses, so later labels for the item stop at that
// check.
const QStringList kConcluirItem{
    QStringLiteral(" update /*PRG #8214*/ voran_pcp.item_tabela_pcp "),
    QStringLiteral("    set situacao = 'C' "),
    QStringLiteral("  where id_item_tabela_pcp = :id_item_tabela_pcp "),
    QStringLiteral("    and sequencial_produto = :sequencial_produto "),
};

// Reaches the setting from the product through its warehouse to the warehouse's company. A null
// setting counts as 0, which allows no date past the server's current day; a missing settings row
// gives no result, and validarDataProducao then applies no limit.
const QStringList kDiasFuturosEstoque{
    QStringLiteral(" select /*PRG #8214*/ coalesce(p.dias_futuros_estoque, 0) dias_futuros_estoque "),
    QStringLiteral("   from voran_ven.produto pr, voran_mat.almoxarifado a, voran_mat.parametro_materiais p "),
    QStringLiteral("  where p.codigo_empresa = a.codigo_empresa "),
    QStringLiteral("    and a.codigo_almoxarifado = pr.codigo_almoxarifado "),
    QStringLiteral("    and pr.codigo_produto = :codigo_produto "),
};

// The state comes from a database function as text cut to 30 characters, which leaves room for the
// word "Iniciada" that validarOrdemIniciada looks for.
const QStringList kSituacaoOrdem{
    QStringLiteral("SELECT /*PRG #8214*/ substr(voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(:id_tabela_pcp),1,30) situacao FROM voran.dual"),
};

// Only the presence of a row counts, hence the constant 1 and the limit. The joins walk from the
// product to its group and family, then to a raw material of that family whose material has a
// product of its own; a gap anywhere in the chain gives no row.
const QStringList kParametroRendimento{
    QStringLiteral(" select /*PRG #8214*/ 1 "),
    QStringLiteral("   from voran_ven.produto p, voran_pcp.grupo g, voran_pcp.familia f, "),
    QStringLiteral("        voran_pcp.familia_materia_prima mp, voran_mat.material m, voran_ven.produto pmp "),
    QStringLiteral("  where p.sequencial_produto = :sequencial_produto "),
    QStringLiteral("    and p.id_grupo = g.id_grupo "),
    QStringLiteral("    and g.id_familia = f.id_familia "),
    QStringLiteral("    and f.id_familia = mp.id_familia "),
    QStringLiteral("    and mp.codigo_material = m.codigo_material "),
    QStringLiteral("    and m.codigo_material = pmp.codigo_material "),
    QStringLiteral("  limit 1 "),
};

// Return weight each production order of the table may still give back: what came in as pieces
// the product may be returned from, less what was already returned.
const QStringList kSaldoRetorno{
    QStringLiteral(" select /*PRG #8214*/ op.id_ordem_producao, e.peso_entrada, "),
    QStringLiteral("        e.peso_entrada - coalesce((select sum(edr.peso_retorno) "),
    QStringLiteral("                                     from voran_pec.entrada_desossa_retorno edr "),
    QStringLiteral("                                    where edr.id_ordem_producao = op.id_ordem_producao), 0) saldo_retorno "),
    QStringLiteral("   from voran_pcp.ordem_producao op "),
    QStringLiteral("   join voran_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp "),
    QStringLiteral("  cross join lateral (select sum(pd.peso) peso_entrada "),
    QStringLiteral("                        from voran_pec.pesagem_desossa pd, voran_ven.produto p "),
    QStringLiteral("                       where pd.id_ordem_producao = op.id_ordem_producao "),
    QStringLiteral("                         and p.sequencial_produto = pd.sequencial_produto "),
    QStringLiteral("                         and p.tipo_peca in (select ppr.tipo_peca_retorno "),
    QStringLiteral("                                               from voran_pcp.parametros_produto_retorno ppr, voran_pcp.parametros pr "),
    QStringLiteral("                                              where ppr.sequencial_produto = :sequencial_produto "),
    QStringLiteral("                                                and pr.id_parametros = ppr.id_parametros "),
    QStringLiteral("                                                and pr.codigo_empresa = t.codigo_empresa)) e "),
    QStringLiteral("  where op.id_tabela_pcp = :id_tabela_pcp "),
    QStringLiteral("    and e.peso_entrada is not null "),
    QStringLiteral("  order by saldo_retorno desc "),
};

QString numero(double value) { return db::numberText(value); }

QString data(platform::TDateTime value) { return platform::dateText(platform::fromTDateTime(value).date()); }

// A lookup that fails counts as no value: the check then refuses the label.
QVariant buscarOuNulo(const QString &tabela, const QString &campo, const QString &chave, const QVariant &valor, const QString &condicao)
{
    try {
        return BuscaValorCampo(tabela, campo, chave, valor, condicao);
    } catch (...) {
        return {};
    }
}

} // namespace

ResultadoEtiqueta TGeraEtiquetaTesteira::ValidarEtiqueta()
{
    // The lock has to come before the checks: quantities read without it could miss a label
    // another station is about to commit, and both stations would pass.
    travarItemOrdem();
    validarCampos();
    return valida() ? ResultadoEtiqueta::seguir() : ResultadoEtiqueta::rejeitada(m_emCurso.rejeicoes);
}

// The checks of an order item's quantities and the label's insert run one station at a time, until
// the label's transaction ends: two stations never both take the item's last pieces.
void TGeraEtiquetaTesteira::travarItemOrdem()
{
    const bool item = !etiqueta.idItemTabelaPcp.isNull();
    // The item id is preferred because stations working on different items of one order can then
    // go on side by side; without it the whole order is locked. With neither id no lock is taken.
    const QVariant id = item ? etiqueta.idItemTabelaPcp : etiqueta.idTabelaPcp;
    if (id.isNull())
        return;
    db::Query q(dataBaseNameThread);
    q.setSql(kTravaItem);
    // The table name is part of the key, so item 15 and order 15 are two different locks. The id
    // goes through a double so that the same number gives the same text whichever type the
    // QVariant holds; stations meet on one lock only if their texts are identical.
    q.paramByName(QStringLiteral("chave")).setAsString(QLatin1String(item ? "voran_pcp.item_tabela_pcp " : "voran_pcp.tabela_pcp ")
                                                       + db::numberText(id.toDouble()));
    // Opening the query takes the lock, and waits for it if need be; the result is not read. This
    // must happen inside the label's open transaction, because outside one PostgreSQL releases the
    // lock as soon as the statement ends. A failure here is not turned into a rejection but leaves
    // ValidarEtiqueta as an exception.
    q.open();
}

void TGeraEtiquetaTesteira::validarCampos()
{
    // Read once, so the production date and the expiry date are judged against the same moment.
    const QDateTime servidor = GetDataHoraServidor();
    const TEtiqueta &e = etiqueta;

    // Runs first, so it has no earlier rejection to ask about. One found here makes the steps
    // below that ask valida() fall away.
    if (e.validaPcPrdRastreabilidade)
        validarPecasRestantes();

    // Lines of origin 'T' skip the order checks and need only a factory code, when the bar code
    // prints one. The operations 'RE' and 'RP' skip the order checks as well. All of them still
    // meet the date and balance checks below.
    if (e.origemProcessoLinha == QLatin1String("T")) {
        if (valida() && e.imprimeCodigoFabricaCodBar && e.codigoFabricaCodBar.isEmpty())
            rejeitar(tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => %1")
                         .arg(numero(double(e.idLinhaProducao))),
                     20);
    } else if (e.operacaoProcessoTela != QLatin1String("RE") && e.operacaoProcessoTela != QLatin1String("RP")) {
        validarOrdemProducao();
    }

    if (valida() && e.validarDataValidade)
        validarDataProducao(servidor);

    // Date and time are compared together. A value holding only a day stands for midnight, so at
    // 10:00 server time an expiry on the same day has already passed and is refused.
    if (valida() && platform::fromTDateTime(e.dataValidade) < servidor)
        rejeitar(tr("Data de Validade(%1) inválida!!").arg(data(e.dataValidade)), 20);

    if (valida() && e.utilizaRendimento && e.origemProcessoLinha == QLatin1String("D") && e.operacaoProcessoTela != QLatin1String("RE"))
        validarOrdemIniciada();

    if (valida() && e.utilizaRendimento && e.origemProcessoLinha == QLatin1String("D") && e.producao == 1)
        validarParametroRendimento();

    if (valida() && !e.idRastreioOrigem.isNull())
        validarSaldoRastreio();

    // The same check may already have run for yield control above. Asking valida() first keeps an
    // order that is not started from being reported twice.
    if (valida() && e.etiquetaRetornoMateriaPrima)
        validarOrdemIniciada();

    // Runs even after a rejection: the operator learns of the missing return balance too.
    if (e.etiquetaRetornoMateriaPrima)
        validarSaldoRetorno();
}

// Compares the label's quantity with the pieces the item may still take. With 20 heads in and a
// factor of 2, 40 pieces are possible; if 30 are boxed for the product, 4 for its group and 2 for
// its composition, 4 remain, so a box of 5 is refused and a box of 4 passes.
void TGeraEtiquetaTesteira::validarPecasRestantes()
{
    const TEtiqueta &e = etiqueta;
    try {
        db::Query q(dataBaseNameThread);
        // The statement brings pieces of other products in the group to this item's scale before
        // subtracting them: 8 pieces at factor 4 are 2 heads, which count as 4 pieces for an item
        // of factor 2. A null or zero factor of the other product is treated as 1, which also
        // avoids a division by zero.
        q.setSql(kPecasRestantes);
        q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(e.codigoProduto);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_ITEM_TABELA_PCP")), e.idItemTabelaPcp);
        q.open();
        // No row means the item, its product or its order could not be matched. That counts as
        // nothing left, so a positive piece count is refused.
        const double restante = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("QUANTIDADE_PC_RESTANTE")).asFloat();
        const QString texto = tr("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (%1) ultrapassou a "
                                 "quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!");
        if (e.etiquetaRetornoMateriaPrima && restante < e.qtdEtiquetas)
            rejeitar(texto.arg(e.qtdEtiquetas).arg(numero(restante)), 18);
        else if (restante < e.qtdPC)
            rejeitar(texto.arg(e.qtdPC).arg(numero(restante)), 18);
    } catch (const std::exception &erro) {
        // A balance that could not be read rejects the label, just as a shortage does.
        rejeitar(platform::messageOf(erro), 12);
    }
}

void TGeraEtiquetaTesteira::validarDataProducao(const QDateTime &servidor)
{
    const TEtiqueta &e = etiqueta;
    try {
        db::Query q(dataBaseNameThread);
        q.setSql(kDiasFuturosEstoque);
        q.paramByName(QStringLiteral("codigo_produto")).setAsString(e.codigoProduto);
        q.open();
        if (!q.isEmpty()) {
            // The latest allowed day is the server's day plus the configured number of days, and
            // that day itself is allowed: on 10 May with 2 days, 12 May passes and 13 May is
            // refused. The time of day plays no part.
            const QDate limite = servidor.date().addDays(q.fieldByName(QStringLiteral("dias_futuros_estoque")).asInteger());
            if (platform::fromTDateTime(e.dataProducao).date() > limite)
                rejeitar(tr("Data de Produção(%1) inválida!!\rA maior data possível setada nos parâmetros de Materiais "
                            "(parâmetro \"Dias Futuro Estoque\") é %2.\rAltere o parâmetro ou modifique a data de "
                            "produção na Ordem de Produção.")
                             .arg(data(e.dataProducao), platform::dateText(limite)),
                         20);
        }
    } catch (const std::exception &erro) {
        // A check that cannot run does not let the label through.
        rejeitar(platform::messageOf(erro), 12);
    }
}

void TGeraEtiquetaTesteira::validarOrdemIniciada()
{
    try {
        db::Query q(dataBaseNameThread);
        q.setSql(kSituacaoOrdem);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_tabela_pcp")), etiqueta.idTabelaPcp);
        q.open();
        // The match is exact, letter case included, so any other state, an empty one too, refuses
        // the label.
        if (q.fieldByName(QStringLiteral("situacao")).asString() != QLatin1String("Iniciada"))
            rejeitar(tr("Ordem de Produção não Iniciada pelo Controle de Produção!"), 25);
    } catch (const std::exception &erro) {
        // A check that cannot run does not let the label through.
        rejeitar(platform::messageOf(erro), 12);
    }
}

void TGeraEtiquetaTesteira::validarParametroRendimento()
{
    const TEtiqueta &e = etiqueta;
    try {
        db::Query q(dataBaseNameThread);
        q.setSql(kParametroRendimento);
        q.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(e.sequencialProduto);
        q.open();
        // An empty result is the failure here, the reverse of validarDataProducao and
        // validarSaldoRetorno, where an empty result adds no rejection.
        if (q.isEmpty())
            rejeitar(tr("Rendimento ativado!!!\rProduto %1 não possui \"parâmetro de rendimento\" cadastrado.\rProcesso abortado!")
                         .arg(e.codigoProduto.trimmed()),
                     25);
    } catch (const std::exception &erro) {
        // A check that cannot run does not let the label through.
        rejeitar(platform::messageOf(erro), 12);
    }
}

void TGeraEtiquetaTesteira::validarSaldoRastreio()
{
    const TEtiqueta &e = etiqueta;
    const TRastreioOrigem origem = BuscarRastreioOrigem(e.idRastreioOrigem);
    // A return label draws its return weight from the balance, other labels their net weight. A
    // draw equal to the balance passes: with 12.5 left, 12.5 is accepted and 12.6 is not.
    const bool insuficiente = e.etiquetaRetornoMateriaPrima ? origem.saldoProduzir < e.pesoRetornoMateriaPrima
                                                             : double(e.pesoLiquido) > origem.saldoProduzir;
    // Only a balance kept in KG can be set against a weight, so for other units the comparison has
    // no effect. The unit is raised to upper case so that "Kg" and "kg" count too.
    if (origem.unidadeMedida.toUpper() == QLatin1String("KG") && insuficiente)
        rejeitar(tr("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. "
                    "Ordem de Recebimento %3 de %4 ID. Rastreio: %5")
                     .arg(platform::formatPicture(QStringLiteral("#####0.00"), origem.pesoRecepcionado),
                          platform::formatPicture(QStringLiteral("#####0.00"), origem.pesoProduzido),
                          numero(origem.idOrdemRecebimento), data(origem.dataRecebimento), numero(origem.idRastreioOrigem)),
                 18);
}

void TGeraEtiquetaTesteira::validarSaldoRetorno()
{
    const TEtiqueta &e = etiqueta;
    try {
        db::Query q(dataBaseNameThread);
        // The statement gives one row for each production order with entry weight in a piece type
        // the product may be returned from. An order without such weight has a null sum and is
        // left out; one with no returns yet keeps its full weight.
        q.setSql(kSaldoRetorno);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_TABELA_PCP")), e.idTabelaPcp);
        q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(e.sequencialProduto);
        q.open();
        if (!q.isEmpty()) {
            // Only the first row is read, and the statement sorts by balance downwards, so this is
            // the largest balance of a single production order. Balances are not added up: two
            // orders with 10 kg each do not cover a return of 15 kg. Changing the sort order would
            // change the outcome.
            const double saldo = q.fieldByName(QStringLiteral("saldo_retorno")).asFloat();
            // The message shows the shortfall, not the weight asked for: returning 12.5 kg against
            // a balance of 10 shows 2.500. Using the balance up exactly is allowed.
            if (saldo - e.pesoRetornoMateriaPrima < 0)
                rejeitar(tr("Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que "
                            "exista ao menos %1Kg lançados na Entrada da Produção !")
                             .arg(platform::formatPicture(QStringLiteral("#,##0.000"), e.pesoRetornoMateriaPrima - saldo)),
                         25);
        }
    } catch (const std::exception &erro) {
        // A check that cannot run does not let the label through.
        rejeitar(platform::messageOf(erro), 12);
    }
}

void TGeraEtiquetaTesteira::validarOrdemProducao()
{
    const TEtiqueta &e = etiqueta;
    // Presence is checked first because the later steps query by item and product. Each of them
    // runs only while nothing has been rejected.
    validarCamposInformados();

    if (valida())
        validarSituacaoItem();

    // Comes after validarSituacaoItem, so paused and closed items are already refused. Besides
    // rejecting, this step can set a flag that asks for the item to be closed.
    if (valida() && e.OrdemProducaoGenerica)
        concluirItemProgramado();

    if (valida() && e.validaIdiomaProduto)
        validarIdiomaProduto();

    // Both limits are allowed weights: with a range of 10 to 25 kg, 10.000 and 25.000 pass and
    // 9.999 is refused.
    if (valida() && e.validaPesoMinimoMaximo && (e.pesoLiquido > e.pesoMaximo || e.pesoLiquido < e.pesoMinimo))
        rejeitar(tr("Peso inválido!\rDeve estar entre %1 e %2")
                     .arg(platform::formatPicture(QStringLiteral("0.000 Kg"), double(e.pesoMinimo)),
                          platform::formatPicture(QStringLiteral("0.000 Kg"), double(e.pesoMaximo))),
                 23);
}

void TGeraEtiquetaTesteira::validarCamposInformados()
{
    const TEtiqueta &e = etiqueta;
    // The lookups ask for the key field itself, so a result shows that the order or lot exists,
    // not merely that the label carries a number. An unknown number and a missing one therefore
    // get the same message.
    const QVariant ordem = buscarOuNulo(QStringLiteral("VORAN_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"),
                                        QStringLiteral("ID_TABELA_PCP"), e.idTabelaPcp, QString());
    const QVariant lote = buscarOuNulo(QStringLiteral("VORAN_PCP.PARAMETRO_LOTE"), QStringLiteral("Numero_Lote"),
                                       QStringLiteral("Numero_Lote"), e.numeroLote, QString());
    // Each test asks valida() first, so the operator sees only the first problem, in the order of
    // these lines.
    if (valida() && ordem.isNull())
        rejeitar(tr("Ordem de Produção não informada!\rÉ necessário Informar!"), 24);
    if (valida() && lote.isNull())
        rejeitar(tr("Informe o Lote!"), 35);
    if (valida() && e.codigoProduto.trimmed().isEmpty())
        rejeitar(tr("Informe o Produto!"), 35);
    if (valida() && e.qtdPC == 0)
        rejeitar(tr("Informe a Quantidade de Peças!"), 35);
    // A tare of 0 is accepted. Tare, weight and box limits are tested only when their own flag is
    // set, while order, lot, product and piece count have no flag to switch them off.
    if (valida() && e.validaTara && e.tara < 0)
        rejeitar(tr("Tara inválida, não pode ser negativa!"), 30);
    if (valida() && e.validaPeso && e.pesoLiquido == 0)
        rejeitar(tr("Peso inválido!\rPeso 0(zerado)!"), 30);
    // The box limits are inclusive: with a minimum of 6 and a maximum of 12, both 6 and 12 pieces
    // pass.
    if (valida() && e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
        rejeitar(tr("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: %1 )").arg(e.qtdPcMinima), 20);
    if (valida() && e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
        rejeitar(tr("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )").arg(e.qtdPcMaxima), 20);
}

void TGeraEtiquetaTesteira::validarSituacaoItem()
{
    const TEtiqueta &e = etiqueta;
    try {
        db::Query q(dataBaseNameThread);
        q.setSql(kSituacaoItem);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_item_tabela_pcp")), e.idItemTabelaPcp);
        q.paramByName(QStringLiteral("codigo_produto")).setAsString(e.codigoProduto);
        q.open();
        // The statement needs both the item id and its product code to match. When they do not
        // there is no state to judge, and this check adds no rejection.
        if (!q.isEmpty()) {
            const QString situacao = q.fieldByName(QStringLiteral("situacao")).asString();
            // The order of the tests decides the message: a paused or closed item is reported as
            // such even when it also has manual production.
            if (situacao == QLatin1String("P"))
                rejeitar(tr("Item em Pausa!"), 35);
            else if (situacao == QLatin1String("C"))
                rejeitar(tr("Item já concluído!"), 35);
            else if (q.fieldByName(QStringLiteral("quantidade_produzida")).asFloat() > 0)
                rejeitar(tr("Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !")
                             .arg(e.codigoProduto, db::valueText(e.idTabelaPcp)),
                         18);
        }
    } catch (const std::exception &erro) {
        rejeitar(QString::fromUtf8(erro.what()), 12);
    }
}

void TGeraEtiquetaTesteira::validarIdiomaProduto()
{
    const TEtiqueta &e = etiqueta;
    // Only a number goes into the condition; anything else finds no description.
    bool ehNumero = false;
    const double idIdioma = e.idIdioma.toDouble(&ehNumero);
    // The id is written into the condition as text: "3" gives ID_IDIOMA = 3, while "abc" gives
    // ID_IDIOMA = NULL, which is true for no row. The null test is needed because a typed null
    // QVariant can convert to 0 and report success. Format 'f' without decimals keeps 1000000 from
    // being written as 1e+06.
    const QString idioma = ehNumero && !e.idIdioma.isNull() ? QString::number(idIdioma, 'f', 0) : QStringLiteral("NULL");
    const QVariant descricao = buscarOuNulo(QStringLiteral("VORAN_VEN.PRODUTO_PCP"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("SEQUENCIAL_PRODUTO"), e.sequencialProduto,
                                            QStringLiteral("ID_IDIOMA = ") + idioma);
    // A missing description and a lookup that failed both arrive as null and get the same message.
    if (descricao.isNull())
        rejeitar(tr("Idioma não cadastrado para o produto selecionado!"), 20);
}

// A generic order item takes labels until its plan plus tolerance is passed; the label that
// passes it closes the item.
void TGeraEtiquetaTesteira::concluirItemProgramado()
{
    const TEtiqueta &e = etiqueta;
    try {
        db::Query q(dataBaseNameThread);
        q.setSql(kQuantidadeProgramada);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_tabela_pcp")), e.idTabelaPcp);
        q.paramByName(QStringLiteral("codigo_produto")).setAsString(e.codigoProduto);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_item_tabela_pcp")), e.idItemTabelaPcp);
        q.open();
        // Only an item in state 'A' is measured against its plan. No row means nothing is recorded
        // for the item yet, so its first label is not compared.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("situacao")).asString() != QLatin1String("A"))
            return;
        double total = 0;
        // Products measured in 'U' count boxes, others add up weight. The label at hand is not
        // recorded yet, so its own share is added: 1 box for a normal label, qtdEtiquetas for a
        // return, or the matching weight.
        if (e.unidadeMedidaProduto == QLatin1String("U"))
            total = q.fieldByName(QStringLiteral("quantidade")).asFloat() + (e.etiquetaRetornoMateriaPrima ? e.qtdEtiquetas : 1);
        else
            total = q.fieldByName(QStringLiteral("peso")).asFloat()
                    + (e.etiquetaRetornoMateriaPrima ? e.pesoRetornoMateriaPrima : double(e.pesoLiquido));
        // Reaching the limit exactly leaves the item open. With a limit of 105 boxes and 104
        // recorded, 104 + 1 = 105 returns here; with 105 recorded, 106 is over the limit and the
        // item is marked for closing.
        if (total <= q.fieldByName(QStringLiteral("quantidade_produzir")).asFloat())
            return;
        // A normal label that goes over the limit is not rejected for it; the item closes behind
        // it. A return label in the same position is refused below.
        if (!e.etiquetaRetornoMateriaPrima) {
            // Closed once this label is printed: a later step may still undo it.
            m_emCurso.concluirItem = true;
            return;
        }
        // Closed although the label is refused, once the label's transaction is over.
        m_emCurso.fecharItem = true;
        rejeitar(tr("Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!"), 35);
    } catch (const std::exception &erro) {
        // A check that cannot run does not let the label through.
        rejeitar(platform::messageOf(erro), 12);
    }
}

void TGeraEtiquetaTesteira::fecharItemProgramado()
{
    // Holds the closing update that the checks leave undone, since concluirItemProgramado only
    // sets flags. The item id and the product must both match, so a mismatched pair changes
    // nothing. Errors are not caught here and reach the caller.
    db::Query u(dataBaseNameThread);
    u.setSql(kConcluirItem);
    atribuirNumeroOuNulo(u.paramByName(QStringLiteral("id_item_tabela_pcp")), etiqueta.idItemTabelaPcp);
    u.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(etiqueta.sequencialProduto);
    u.execSql();
}

void TGeraEtiquetaTesteira::rejeitar(const QString &mensagem, int tamanhoFonte)
{
    // Adds to the list without throwing, so a check that runs later can add a second entry, and
    // the entries keep the order in which they were found. The font size travels with its message:
    // a short text such as the missing lot passes 35, the text of a caught error 12.
    m_emCurso.rejeicoes.push_back({mensagem, tamanhoFonte});
}
