/*
 * Holds the PostgreSQL texts behind the station's pick lists, the lookup of a box to reprint, and
 * the balance, totals and traceability grids. Choices feed later queries through named parameters:
 * the unit's code filters lines, lots and slaughter lots, the line filters order items and two of
 * the grids, and the chosen order filters the balance. Each query on lote_entrada skips cancelled
 * entries. Days are counted from the server's current_date, not the workstation's clock. The grids
 * quote their column names to keep them in upper case; the lists' unquoted names come back in
 * lower case, so code that reads them must allow for that.
 */
#pragma once

#include <QString>

// Statements of the production station. Lists read what the station offers; the three grids are
// the queries the label jobs reopen after every label.
namespace producao::sql {

// The permission function runs for each company, and a result other than 1, null included, drops
// the row. It takes no parameter, so the answer depends on what the database knows of the current
// session.
inline const QString kUnidades = QStringLiteral(
    "select e.codigo_empresa, e.razao_social, e.sif"
    "  from voran_fis.empresa e"
    " where voran.permissao_empresa(e.codigo_empresa) = 1"
    " order by e.codigo_empresa");

// A null :codigo_empresa matches no row, so without a chosen unit the list comes back empty and
// raises no error. tipo_processo and codigo_fabrica travel with the row, which spares a second
// query once a line is chosen.
inline const QString kLinhas = QStringLiteral(
    "select l.id_linha_producao, l.descricao, l.tipo_processo, l.codigo_fabrica"
    "  from voran_pcp.linha_producao l"
    " where l.codigo_empresa = :codigo_empresa and l.ativo = 1"
    " order by l.id_linha_producao");

// The line's orders of the last week, newest first.
inline const QString kItensOrdem = QStringLiteral(
    "select i.id_item_tabela_pcp, i.id_tabela_pcp, t.descricao descricao_ordem, i.situacao, i.sequencial_produto,"
    "       p.codigo_produto, p.descricao descricao_produto, i.id_ordem_venda, i.fator_rastreabilidade_desossa"
    "  from voran_pcp.item_tabela_pcp i"
    "  join voran_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"
    "  join voran_ven.produto p on p.sequencial_produto = i.sequencial_produto"
    " where t.id_linha_producao = :id_linha_producao"
    "   and t.data_programacao >= current_date - 7"
    " order by t.data_programacao desc, i.id_tabela_pcp, i.id_item_tabela_pcp");

// Takes no parameter: active products are listed whatever the unit. kItensOrdem joins the same
// table without testing ativo, so an order can show a product that this list leaves out; code that
// looks up an order's product here must cope with finding none.
inline const QString kProdutos = QStringLiteral(
    "select p.sequencial_produto, p.codigo_produto, p.descricao, p.codigo_unidade_medida, p.dias_validade"
    "  from voran_ven.produto p"
    " where p.ativo = 1"
    " order by p.codigo_produto");

// Bound to the unit like kLinhas, with the same empty result for a null code, but with no test for
// active rows: each lot parameter of the unit is offered.
inline const QString kLotes = QStringLiteral(
    "select l.id_parametro_lote, l.numero_lote, l.descricao"
    "  from voran_pcp.parametro_lote l"
    " where l.codigo_empresa = :codigo_empresa"
    " order by l.numero_lote");

// The type is compared exactly, so a layout stored as 'Caixa' would not appear. Neither unit nor
// product narrows the list; id_idioma comes along so that the layout's language is known without
// another read.
inline const QString kLayouts = QStringLiteral(
    "select l.id_layout_exp, l.descricao, l.id_idioma"
    "  from voran_ven.layout_exp l"
    " where l.tipo = 'CAIXA' and l.ativo = 1"
    " order by l.id_layout_exp");

// Slaughter lots of the unit's last week, newest first.
inline const QString kLotesAbate = QStringLiteral(
    "select la.id_lote_abate, la.numero_lote, o.data_abate"
    "  from voran_pec.lote_abate la"
    "  join voran_pec.ordem_compra_gado o on o.id_ordem_compra_gado = la.id_ordem_compra_gado"
    " where o.codigo_empresa = :codigo_empresa and o.data_abate >= current_date - 7"
    " order by o.data_abate desc, la.numero_lote");

// The box a second copy reprints: its latest entry.
inline const QString kCaixaSegundaVia = QStringLiteral(
    "select l.id_lote_entrada, l.sequencial_produto"
    "  from voran_pcp.lote_entrada l"
    " where l.numero_caixa = :numero_caixa and l.cancelado = 0"
    " order by l.id_lote_entrada desc"
    " limit 1");

// Per item of the chosen order: plan, boxes and weight produced, what is left.
inline const QString kSaldoProducao = QStringLiteral(
    "select p.codigo_produto \"CODIGO_PRODUTO\", p.descricao \"DESCRICAO\", i.situacao \"SITUACAO\","
    "       i.quantidade_produzir \"PROGRAMADO\", coalesce(s.caixas, 0) \"CAIXAS\", coalesce(s.peso, 0) \"PRODUZIDO\","
    "       i.quantidade_produzir - coalesce(s.peso, 0) \"SALDO\""
    "  from voran_pcp.item_tabela_pcp i"
    "  join voran_ven.produto p on p.sequencial_produto = i.sequencial_produto"
    "  left join lateral (select count(*) caixas, sum(l.peso) peso"
    "                       from voran_pcp.lote_entrada l"
    "                      where l.id_item_tabela_pcp = i.id_item_tabela_pcp and l.cancelado = 0) s on true"
    " where i.id_tabela_pcp = :id_tabela_pcp"
    " order by i.id_item_tabela_pcp");

// Today's totals of the line.
inline const QString kResumo = QStringLiteral(
    "select count(*) \"CAIXAS\", coalesce(sum(l.quantidade), 0) \"PECAS\", coalesce(sum(l.peso), 0) \"PESO\""
    "  from voran_pcp.lote_entrada l"
    " where l.id_linha_producao = :id_linha_producao and l.cancelado = 0"
    "   and l.data_criacao >= current_date");

// Today's boxes of the line, newest first, with where each went and what it came from.
inline const QString kRastreabilidade = QStringLiteral(
    "select l.numero_caixa \"NUMERO_CAIXA\", p.codigo_produto \"CODIGO_PRODUTO\", l.quantidade \"PECAS\","
    "       l.peso \"PESO\", to_char(l.data_criacao, 'HH24:MI:SS') \"HORA\","
    "       (select string_agg(pr.numero_prateleira || '/' || ip.ordem, ', ' order by ip.id_item_prateleira)"
    "          from voran_pcp.item_prateleira ip"
    "          join voran_pcp.prateleira pr on pr.id_prateleira = ip.id_prateleira"
    "         where ip.id_lote_entrada = l.id_lote_entrada) \"PRATELEIRA\","
    "       (select string_agg(la.numero_lote || ' (' || lla.quantidade_peca || ')', ', ' order by la.numero_lote)"
    "          from voran_pcp.lote_entrada_lote_abate lla"
    "          join voran_pec.lote_abate la on la.id_lote_abate = lla.id_lote_abate"
    "         where lla.id_lote_entrada = l.id_lote_entrada) \"LOTES_ABATE\","
    "       (select count(*) from voran_pcp.segunda_via sv where sv.id_lote_entrada = l.id_lote_entrada) \"SEGUNDAS_VIAS\""
    "  from voran_pcp.lote_entrada l"
    "  join voran_ven.produto p on p.sequencial_produto = l.sequencial_produto"
    " where l.id_linha_producao = :id_linha_producao and l.cancelado = 0"
    "   and l.data_criacao >= current_date"
    " order by l.id_lote_entrada desc"
    " limit 200");

} // namespace producao::sql
