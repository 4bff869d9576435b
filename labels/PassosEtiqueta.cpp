/*
 * Keeps the ordered table of per-label steps and walks a label's journal backwards to undo it. A
 * row's name is what links a saved note to its undo, so the same table serves the running job and
 * a recovery that only has the stored journal.
 */
#include "labels/PassoEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"

const std::vector<PassoEtiqueta> &passosEtiqueta()
{
    using G = TGeraEtiquetaTesteira;
    static const std::vector<PassoEtiqueta> passos{
        {"loteEntrada", MotivoCancelamento::LoteEntrada, [](const TEtiqueta &e) { return e.geraLoteEntrada; }, &G::GerarLoteEntrada, &desfazerLoteEntrada},
        {"loteAbate", MotivoCancelamento::LoteAbate, [](const TEtiqueta &e) { return e.atualizaLoteAbate == 1; }, &G::AtualizarLoteAbate, &desfazerLoteAbate},
        {"prateleira", MotivoCancelamento::Prateleira, [](const TEtiqueta &e) { return e.atualizaPrateleira; }, &G::AtualizarPrateleira, &desfazerPrateleira},
        {"segundaVia", MotivoCancelamento::LoteEntrada, [](const TEtiqueta &e) { return e.imprimeTesteira && e.seta2ViaImpressa; }, &G::registrarSegundaVia,
         &desfazerSegundaVia},
        {"impressao", MotivoCancelamento::Layout, [](const TEtiqueta &e) { return e.imprimeTesteira; }, &G::montarImpressao, &desfazerImpressao},
    };
    return passos;
}

void desfazerPassos(const QString &alias, const QJsonArray &passos, const QString &motivo)
{
    // Later steps may build on earlier ones, so they are taken back first: three notes are undone
    // as 2, 1, 0, and an empty journal does nothing.
    for (qsizetype i = passos.size(); i-- > 0;) {
        const QJsonObject feito = passos.at(i).toObject();
        const QString nome = feito.value(QStringLiteral("passo")).toString();
        // A name with no row in the table is passed over without error, so renaming a step cuts
        // pending records already written under the old name off from their undo.
        for (const PassoEtiqueta &passo : passosEtiqueta())
            if (nome == QLatin1String(passo.nome))
                passo.desfazer(alias, feito, motivo);
    }
}
