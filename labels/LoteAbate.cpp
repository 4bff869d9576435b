/*
 * Adds the pieces a label takes from each slaughter lot to the table that ties production entries
 * to slaughter lots, and takes them back when the label is undone. The forward step works through
 * the label's list and notes, for each row, the drawn id, both keys and the quantity. The undo
 * works from that note alone, so the two must agree on its keys. The production entry's id must
 * already be in the label, since each row is written under it.
 */
#include <QJsonArray>

#include "labels/PassoEtiqueta.h"
#include "labels/Parametros.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/Query.h"

namespace {

// Tries the update first and inserts only when the pair of entry and slaughter lot has no row yet,
// so repeated pairs add up in one row.
const QStringList kSomaLoteAbate{
    QStringLiteral("DO $$ /*prg #8214*/"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  UPDATE voran_pcp.lote_entrada_lote_abate"),
    QStringLiteral("     SET quantidade_peca = quantidade_peca + :quantidade_peca"),
    QStringLiteral("   WHERE id_lote_entrada = :id_lote_entrada"),
    QStringLiteral("     AND id_lote_abate = :id_lote_abate;"),
    QStringLiteral("  IF NOT FOUND THEN"),
    QStringLiteral("    INSERT INTO voran_pcp.lote_entrada_lote_abate"),
    QStringLiteral("           (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)"),
    QStringLiteral("    VALUES (:quantidade_peca, :id_lote_entrada_lote_abate, :id_lote_entrada, :id_lote_abate);"),
    QStringLiteral("  END IF;"),
    QStringLiteral("END $$"),
};

// Takes the label's pieces back: a row the label added goes, a row it added to loses them.
const QStringList kSubtraiLoteAbate{
    QStringLiteral(" UPDATE /*PRG #8214*/ voran_pcp.lote_entrada_lote_abate"),
    QStringLiteral("    SET quantidade_peca = quantidade_peca - coalesce(:quantidade_peca, 0)"),
    QStringLiteral("  WHERE id_lote_entrada = :id_lote_entrada AND id_lote_abate = :id_lote_abate"),
    QStringLiteral("    AND id_lote_entrada_lote_abate <> :id_nova"),
};

// Matches only when the label's own insert used the drawn id; after a plain update no row has it
// and nothing is deleted.
const QString kExcluiLoteAbate =
    QStringLiteral(" DELETE /*PRG #8214*/ FROM voran_pcp.lote_entrada_lote_abate WHERE id_lote_entrada_lote_abate = :id_nova");

} // namespace

ResultadoEtiqueta TGeraEtiquetaTesteira::AtualizarLoteAbate()
{
    // The list serves the first label of the job that prints; the generator lets it go then, and
    // later labels find it released and write nothing, as they would for a caller that handed
    // over no list.
    const std::shared_ptr<TListaLoteAbate> &lista = etiqueta.listaLoteAbate;
    if (!lista)
        return ResultadoEtiqueta::seguir();
    QJsonArray linhas;
    for (const auto &entrada : *lista) {
        const TLoteAbate *lote = entrada.second.get();
        // An empty slot in the list is passed over and leaves no line in the note.
        if (!lote)
            continue;
        try {
            // The id is drawn before it is known whether the insert will need it. Noting it either
            // way lets the undo tell the two cases apart.
            const double idNova = GetSequencial(QStringLiteral("VORAN_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE"));
            db::Query q(dataBaseNameThread);
            q.setSql(kSomaLoteAbate);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("QUANTIDADE_PECA")), lote->quantidadePeca);
            q.paramByName(QStringLiteral("ID_LOTE_ENTRADA_LOTE_ABATE")).setAsFloat(idNova);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")), etiqueta.idLoteEntradaGerado);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_LOTE_ABATE")), lote->idLoteAbate);
            q.execSql();
            // Added only after the statement ran, so the note holds no row that was not written.
            linhas.append(QJsonObject{{QStringLiteral("id_nova"), idNova},
                                      {QStringLiteral("id_lote_entrada"), QJsonValue::fromVariant(etiqueta.idLoteEntradaGerado)},
                                      {QStringLiteral("id_lote_abate"), QJsonValue::fromVariant(lote->idLoteAbate)},
                                      {QStringLiteral("quantidade"), QJsonValue::fromVariant(lote->quantidadePeca)}});
        } catch (const std::exception &e) {
            const QString mensagem = tr("Problemas ao gerar Etiqueta Testeira! \r") + platform::messageOf(e);
            return ResultadoEtiqueta::encerrar(MotivoCancelamento::LoteAbate, mensagem, {mensagem, 12});
        }
    }
    // Reached only when the whole list went through; an empty list notes an empty array, over
    // which the undo does nothing.
    anotar({{QStringLiteral("linhas"), linhas}});
    return ResultadoEtiqueta::seguir();
}

// Runs both statements for each noted line, and the drawn id decides which one acts. Say 4 pieces
// were noted with id 900: if the pair already had 10, it went to 14 and the update brings it back
// to 10; if row 900 was inserted, the update skips it and the delete removes it.
void desfazerLoteAbate(const QString &alias, const QJsonObject &feito, const QString &)
{
    for (const QJsonValue &v : feito.value(QStringLiteral("linhas")).toArray()) {
        const QJsonObject linha = v.toObject();
        const double idNova = linha.value(QStringLiteral("id_nova")).toDouble();
        db::Query q(alias);
        q.setSql(kSubtraiLoteAbate);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("quantidade_peca")), linha.value(QStringLiteral("quantidade")).toVariant());
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), linha.value(QStringLiteral("id_lote_entrada")).toVariant());
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_abate")), linha.value(QStringLiteral("id_lote_abate")).toVariant());
        q.paramByName(QStringLiteral("id_nova")).setAsFloat(idNova);
        q.execSql();
        db::Query d(alias);
        d.setSql(kExcluiLoteAbate);
        d.paramByName(QStringLiteral("id_nova")).setAsFloat(idNova);
        d.execSql();
    }
}
