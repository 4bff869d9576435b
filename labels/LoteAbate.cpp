#include "labels/Parametros.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/Query.h"

namespace {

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

} // namespace

ResultadoEtiqueta TGeraEtiquetaTesteira::AtualizarLoteAbate()
{
    // The list serves the first valid label of the job; later labels find it released and
    // write nothing, as they would for a caller that handed over no list.
    std::shared_ptr<TListaLoteAbate> lista = std::move(etiqueta.listaLoteAbate);
    if (!lista)
        return ResultadoEtiqueta::seguir();
    for (auto &entrada : *lista) {
        const std::unique_ptr<TLoteAbate> lote = std::move(entrada.second);
        if (!lote)
            continue;
        try {
            db::Query q(dataBaseNameThread);
            q.setSql(kSomaLoteAbate);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("QUANTIDADE_PECA")), lote->quantidadePeca);
            q.paramByName(QStringLiteral("ID_LOTE_ENTRADA_LOTE_ABATE"))
                .setAsFloat(GetSequencial(QStringLiteral("VORAN_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE")));
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")), etiqueta.idLoteEntradaGerado);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_LOTE_ABATE")), lote->idLoteAbate);
            q.execSql();
        } catch (const std::exception &e) {
            const QString mensagem = tr("Problemas ao gerar Etiqueta Testeira! \r") + platform::messageOf(e);
            return ResultadoEtiqueta::encerrar(MotivoCancelamento::LoteAbate, mensagem, {mensagem, 12});
        }
    }
    return ResultadoEtiqueta::seguir();
}
