#include "labels/Prateleira.h"

#include <optional>

#include "labels/PassoEtiqueta.h"

#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/Error.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

// Shelf rows sharing a numero_prateleira form one shelf. Full-shelf test: the last slot of some
// shelf is taken; then gaps are filled at each shelf's lowest free ordem, else the box goes to
// the ordem after the highest one taken.
const QStringList kBlocoPrateleira{
    QStringLiteral("DO $$ /*PRG #8214*/"),
    QStringLiteral("DECLARE"),
    QStringLiteral("  v_tipo      text    ::= :tipo_prateleira;"),
    QStringLiteral("  v_produto   numeric ::= :sequencial_produto;"),
    QStringLiteral("  v_caixa     text    ::= :numero_caixa;"),
    QStringLiteral("  v_cheia     boolean;"),
    QStringLiteral("  v_proxima   numeric;"),
    QStringLiteral("  v_item      numeric;"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  IF v_tipo IN ('P', 'A') THEN"),
    // Stations give the slots of one set of shelves (a product's, or the loose ones) one at a time,
    // until their transaction ends: the slot one picks from what it reads is then never one another
    // has just taken, which would leave its box without a slot while the shelves still have a free one.
    QStringLiteral("    PERFORM pg_advisory_xact_lock(hashtextextended('voran_pcp.item_prateleira '"),
    QStringLiteral("      || CASE WHEN v_tipo = 'P' THEN v_produto::text ELSE 'A' END, 0));"),
    QStringLiteral("    SELECT EXISTS (SELECT 1"),
    QStringLiteral("                     FROM voran_pcp.item_prateleira ip"),
    QStringLiteral("                    WHERE ip.id_lote_entrada IS NOT NULL"),
    QStringLiteral("                      AND ip.id_item_prateleira IN (SELECT max(i.id_item_prateleira)"),
    QStringLiteral("                                                      FROM voran_pcp.item_prateleira i"),
    QStringLiteral("                                                      JOIN voran_pcp.prateleira p ON p.id_prateleira = i.id_prateleira"),
    QStringLiteral("                                                     WHERE (v_tipo = 'P' AND p.sequencial_produto = v_produto)"),
    QStringLiteral("                                                        OR (v_tipo = 'A' AND p.sequencial_produto IS NULL)"),
    QStringLiteral("                                                     GROUP BY p.numero_prateleira))"),
    QStringLiteral("      INTO v_cheia;"),
    QStringLiteral("    IF v_cheia THEN"),
    QStringLiteral("      SELECT i.id_item_prateleira INTO v_item"),
    QStringLiteral("        FROM voran_pcp.item_prateleira i"),
    QStringLiteral("        JOIN voran_pcp.prateleira p ON p.id_prateleira = i.id_prateleira"),
    QStringLiteral("       WHERE ((v_tipo = 'P' AND p.sequencial_produto = v_produto) OR (v_tipo = 'A' AND p.sequencial_produto IS NULL))"),
    QStringLiteral("         AND i.id_lote_entrada IS NULL"),
    QStringLiteral("         AND i.ordem = (SELECT coalesce(min(i2.ordem), 0)"),
    QStringLiteral("                          FROM voran_pcp.item_prateleira i2"),
    QStringLiteral("                          JOIN voran_pcp.prateleira p2 ON p2.id_prateleira = i2.id_prateleira"),
    QStringLiteral("                         WHERE p2.numero_prateleira = p.numero_prateleira"),
    QStringLiteral("                           AND ((v_tipo = 'P' AND p2.sequencial_produto = v_produto) OR (v_tipo = 'A' AND p2.sequencial_produto IS NULL))"),
    QStringLiteral("                           AND i2.id_lote_entrada IS NULL)"),
    QStringLiteral("       ORDER BY p.corredor, p.numero_prateleira, i.id_item_prateleira"),
    QStringLiteral("       LIMIT 1"),
    QStringLiteral("         FOR UPDATE OF i SKIP LOCKED;"),
    QStringLiteral("    ELSE"),
    QStringLiteral("      SELECT coalesce(max(i.ordem), 0) + 1 INTO v_proxima"),
    QStringLiteral("        FROM voran_pcp.item_prateleira i"),
    QStringLiteral("        JOIN voran_pcp.prateleira p ON p.id_prateleira = i.id_prateleira"),
    QStringLiteral("       WHERE ((v_tipo = 'P' AND p.sequencial_produto = v_produto) OR (v_tipo = 'A' AND p.sequencial_produto IS NULL))"),
    QStringLiteral("         AND i.id_lote_entrada IS NOT NULL;"),
    QStringLiteral("      SELECT i.id_item_prateleira INTO v_item"),
    QStringLiteral("        FROM voran_pcp.item_prateleira i"),
    QStringLiteral("        JOIN voran_pcp.prateleira p ON p.id_prateleira = i.id_prateleira"),
    QStringLiteral("       WHERE ((v_tipo = 'P' AND p.sequencial_produto = v_produto) OR (v_tipo = 'A' AND p.sequencial_produto IS NULL))"),
    QStringLiteral("         AND i.id_lote_entrada IS NULL"),
    QStringLiteral("         AND i.ordem = v_proxima"),
    QStringLiteral("       ORDER BY p.corredor, p.numero_prateleira, i.id_item_prateleira"),
    QStringLiteral("       LIMIT 1"),
    QStringLiteral("         FOR UPDATE OF i SKIP LOCKED;"),
    QStringLiteral("    END IF;"),
    // The slot given, for the undo: read back in the same transaction.
    QStringLiteral("    PERFORM set_config('etiqueta.item_prateleira', coalesce(v_item::text, ''), true);"),
    QStringLiteral("    IF v_item IS NOT NULL THEN"),
    QStringLiteral("      UPDATE voran_pcp.item_prateleira"),
    QStringLiteral("         SET id_lote_entrada = (SELECT l.id_lote_entrada FROM voran_pcp.lote_entrada l WHERE l.numero_caixa = v_caixa)"),
    QStringLiteral("       WHERE id_item_prateleira = v_item;"),
    QStringLiteral("    END IF;"),
    QStringLiteral("  END IF;"),
    QStringLiteral("END $$"),
};

const QString kSlotDado = QStringLiteral("SELECT /*PRG #8214*/ current_setting('etiqueta.item_prateleira', true) item");
const QString kLiberaSlot = QStringLiteral(
    " UPDATE /*PRG #8214*/ voran_pcp.item_prateleira SET id_lote_entrada = null WHERE id_item_prateleira = :id_item_prateleira");

} // namespace

QVariant executarBlocoPrateleira(const QString &alias, const QString &tipoPrateleira, double sequencialProduto,
                                 const QString &numeroCaixa)
{
    // The slot is read back in the block's transaction: the label's, else one of its own.
    db::Database &conexao = db::aliases::resolve(alias);
    std::optional<db::TransactionGuard> transacao;
    if (!conexao.inTransaction())
        transacao.emplace(conexao);
    {
        db::Query q(alias);
        q.setSql(kBlocoPrateleira);
        q.paramByName(QStringLiteral("tipo_prateleira")).setAsString(tipoPrateleira);
        q.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
        q.paramByName(QStringLiteral("numero_caixa")).setAsString(numeroCaixa);
        q.execSql();
    }
    db::Query q(alias);
    q.setSql(kSlotDado);
    q.open();
    const QString item = q.fieldByName(QStringLiteral("item")).asString();
    if (transacao)
        transacao->commit();
    return item.isEmpty() ? QVariant() : QVariant(item.toDouble());
}

ResultadoEtiqueta TGeraEtiquetaTesteira::AtualizarPrateleira()
{
    try {
        const QVariant slot = executarBlocoPrateleira(dataBaseNameThread, etiqueta.tipoPrateleira, etiqueta.sequencialProduto, etiqueta.numeroCaixa);
        if (!slot.isNull())
            anotar({{QStringLiteral("id_item_prateleira"), slot.toDouble()}});
        return ResultadoEtiqueta::seguir();
    } catch (const std::exception &e) {
        const QString texto = platform::messageOf(e);
        return ResultadoEtiqueta::desfazer(MotivoCancelamento::Prateleira, texto, {tr("Problemas ao gerar Etiqueta Testeira! \r") + texto, 12});
    }
}

void desfazerPrateleira(const QString &alias, const QJsonObject &feito, const QString &)
{
    if (!feito.contains(QStringLiteral("id_item_prateleira")))
        return;
    db::Query q(alias);
    q.setSql(kLiberaSlot);
    q.paramByName(QStringLiteral("id_item_prateleira")).setAsFloat(feito.value(QStringLiteral("id_item_prateleira")).toDouble());
    q.execSql();
}
