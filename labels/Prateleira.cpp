/*
 * Gives a box its shelf slot through a database function and frees that slot when the label is
 * undone. AtualizarPrateleira runs the assignment on the job's connection and notes the slot's id
 * in the journal; desfazerPrateleira reads the id back from that note. Both sides must keep using
 * the key id_item_prateleira, or slots of labels already journaled would not be freed.
 */
#include "labels/Prateleira.h"

#include "labels/PassoEtiqueta.h"

#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/Error.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

// The slot's rules and how stations printing one product share its shelves live in the database
// function, where its statements keep their plans across labels.
const QString kDaSlot = QStringLiteral(
    "SELECT /*PRG #8214*/ voran_pcp.etiqueta_prateleira(:tipo_prateleira, :sequencial_produto, :numero_caixa)::text item");
// The slot's row stays; only its link to the lot entry is cleared.
const QString kLiberaSlot = QStringLiteral(
    " UPDATE /*PRG #8214*/ voran_pcp.item_prateleira SET id_lote_entrada = null WHERE id_item_prateleira = :id_item_prateleira");

} // namespace

QVariant executarBlocoPrateleira(const QString &alias, const QString &tipoPrateleira, double sequencialProduto,
                                 const QString &numeroCaixa)
{
    // The label's transaction holds the slot until it ends; alone, the slot is given at once.
    db::JoinedTransaction transacao(db::aliases::resolve(alias));
    db::Query q(alias);
    q.setSql(kDaSlot);
    q.paramByName(QStringLiteral("tipo_prateleira")).setAsString(tipoPrateleira);
    q.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
    q.paramByName(QStringLiteral("numero_caixa")).setAsString(numeroCaixa);
    q.open();
    const QString item = q.fieldByName(QStringLiteral("item")).asString();
    transacao.commit();
    return item.isEmpty() ? QVariant() : QVariant(item.toDouble());
}

ResultadoEtiqueta TGeraEtiquetaTesteira::AtualizarPrateleira()
{
    try {
        const QVariant slot = executarBlocoPrateleira(dataBaseNameThread, etiqueta.tipoPrateleira, etiqueta.sequencialProduto, etiqueta.numeroCaixa);
        // Noted only when a slot was given; the missing key is how the undo knows there is nothing
        // to free.
        if (!slot.isNull())
            anotar({{QStringLiteral("id_item_prateleira"), slot.toDouble()}});
        return ResultadoEtiqueta::seguir();
    } catch (const std::exception &e) {
        // The exception stops here and becomes a result, so a failing slot undoes this label
        // without ending the job. The reason reads "01-" followed by the database's text.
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
