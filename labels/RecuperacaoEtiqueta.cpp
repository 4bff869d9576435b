/*
 * Settles labels left pending, either by sending their stored output again or by undoing their
 * journaled steps. Both paths work from the print record alone, so no layout is filled again and
 * no step is rerun.
 */
#include "labels/RecuperacaoEtiqueta.h"

#include "labels/ImpressaoEtiqueta.h"
#include "labels/PassoEtiqueta.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Transaction.h"

std::vector<EtiquetaPendente> etiquetasPendentes(const QString &estacao, const QString &alias)
{
    return lerEtiquetasPendentes(alias, estacao);
}

bool reimprimirEtiquetaPendente(const EtiquetaPendente &pendente, QString &mensagem, const QString &alias)
{
    TEtiqueta etiqueta;
    etiqueta.numeroCaixa = pendente.numeroCaixa;
    bool impressa = false;
    bool direto = false;
    QStringList avisos;
    ContextoImpressao contexto{etiqueta, impressa, direto, 0, alias};
    // Messages are collected here instead of shown, and become the caller's mensagem on failure.
    // The closure refers to avisos, which therefore has to outlive impressao.
    contexto.MostrarMensagem = [&avisos](const QString &texto, int, bool) { avisos << texto; };
    contexto.CancelarImpressao = [](const QString &) {};
    ImpressaoEtiqueta impressao(std::move(contexto));
    // The first refused send ends the attempt with the record still pending; another attempt
    // starts again from the first send.
    for (const EnvioEtiqueta &envio : pendente.envios) {
        if (!impressao.enviar(envio)) {
            mensagem = avisos.join(QStringLiteral("\r"));
            return false;
        }
    }
    marcarEtiquetaImpressa(alias, pendente.id, pendente.passos);
    return true;
}

bool desfazerEtiquetaPendente(qint64 id, const QString &alias)
{
    db::TransactionGuard transacao(db::aliases::resolve(alias));
    // The row is locked before anything is undone, so of two callers the second waits, finds the
    // label no longer pending and returns false.
    const std::optional<EtiquetaPendente> pendente = travarEtiquetaPendente(alias, id);
    if (!pendente)
        return false;
    const QString motivo = textoMotivo(MotivoCancelamento::Recuperacao, QStringLiteral("Desfeita pelo operador ao reabrir a estação"));
    desfazerPassos(alias, pendente->passos, motivo);
    marcarEtiquetaDesfeita(alias, id, motivo);
    transacao.commit();
    return true;
}
