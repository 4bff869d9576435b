/*
 * Works out, in one query, how many kilos of a received item came in, how many production drew and
 * what remains. The join yields one row per lot entry of the item; conditional sums sort each
 * entry into the received or the produced side, and the grouping folds them back into a single
 * row, which is copied into the result. Nothing is written or kept between calls.
 */
#include "labels/RastreioOrigem.h"

#include "platform/db/Query.h"
#include "module/AliasModulo.h"

namespace {

// Received weight is what the reception's own entries carry; produced weight is what production
// entries (not returns) drew from it. A side with no entries counts as 0 kg.
const QStringList kRastreioOrigem{
    QStringLiteral(" select /*PRG #8214*/ i.id_recepcao_item_rastreado, "),
    QStringLiteral("        r.id_recepcao_produto id_ordemRecebimento, "),
    QStringLiteral("        r.data_recepcao, "),
    QStringLiteral("        pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida, "),
    QStringLiteral("        i.codigo_inspecao, i.tipo_documento, i.numero_documento, "),
    QStringLiteral("        i.data_producao, i.data_validade, i.lote, "),
    QStringLiteral("        coalesce(sum(case when l.id_item_recepcao_produto is not null then l.peso end), 0) Recepcionado, "),
    QStringLiteral("        coalesce(sum(case when l.id_item_recepcao_produto is null "),
    QStringLiteral("                           and l.id_tabela_pcp is not null "),
    QStringLiteral("                           and l.id_item_lote_devolucao is null then l.peso end), 0) Produzido, "),
    QStringLiteral("        coalesce(sum(case when l.id_item_recepcao_produto is not null then l.peso end), 0) "),
    QStringLiteral("      - coalesce(sum(case when l.id_item_recepcao_produto is null "),
    QStringLiteral("                           and l.id_tabela_pcp is not null "),
    QStringLiteral("                           and l.id_item_lote_devolucao is null then l.peso end), 0) Saldo "),
    QStringLiteral("   from voran_pcp.recepcao_item_rastreado i, "),
    QStringLiteral("        voran_ven.recepcao_produto r, "),
    QStringLiteral("        voran_ven.produto pr, "),
    QStringLiteral("        voran_pcp.lote_entrada l "),
    QStringLiteral("  where r.id_recepcao_produto = i.id_recepcao_produto "),
    QStringLiteral("    and pr.sequencial_produto = i.sequencial_produto "),
    QStringLiteral("    and l.id_rastreio_origem = i.id_recepcao_item_rastreado "),
    QStringLiteral("    and coalesce(i.ignorar_recepcao, 0) = 0 "),
    QStringLiteral("    and i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado "),
    QStringLiteral("  group by i.id_recepcao_item_rastreado, r.id_recepcao_produto, r.data_recepcao, "),
    QStringLiteral("        pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida, i.codigo_inspecao, "),
    QStringLiteral("        i.tipo_documento, i.numero_documento, i.data_producao, i.data_validade, i.lote "),
};

} // namespace

TRastreioOrigem BuscarRastreioOrigem(const QVariant &idRastreioOrigem)
{
    db::Query q(aliasModulo());
    q.setSql(kRastreioOrigem);
    // Kept as a reference because the value may be set and then cleared on the same parameter.
    db::Param &id = q.paramByName(QStringLiteral("id_recepcao_item_rastreado"));
    id.setAsFloat(idRastreioOrigem.toDouble());
    if (idRastreioOrigem.isNull())
        id.clear();
    q.open();
    TRastreioOrigem r;
    // Besides an unknown id, this is also the way out for an item flagged in ignorar_recepcao and
    // for one with no lot entry at all, as lote_entrada is inner joined. A caller can tell by
    // idRastreioOrigem still being 0.
    if (q.isEmpty())
        return r;
    r.idOrdemRecebimento = q.fieldByName(QStringLiteral("id_ordemRecebimento")).asFloat();
    r.idRastreioOrigem = q.fieldByName(QStringLiteral("id_recepcao_item_rastreado")).asFloat();
    r.dataRecebimento = platform::toTDateTime(q.fieldByName(QStringLiteral("data_recepcao")).asDateTime());
    // Example: reception entries of 100 and 50, a production entry of 30 and a returned production
    // entry of 10 give 150 received, 30 produced and a balance of 120; the return counts on
    // neither side.
    r.pesoRecepcionado = q.fieldByName(QStringLiteral("Recepcionado")).asFloat();
    r.pesoProduzido = q.fieldByName(QStringLiteral("Produzido")).asFloat();
    // Computed by the statement from the same two sums and not held at zero: 150 received and 160
    // produced give -10.
    r.saldoProduzir = q.fieldByName(QStringLiteral("Saldo")).asFloat();
    r.unidadeMedida = q.fieldByName(QStringLiteral("codigo_unidade_medida")).asString();
    return r;
}
