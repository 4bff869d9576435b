// The print step of a label: the layout is read and printed by ImpressaoEtiqueta; what it would
// tell the operator and undo becomes this step's outcome.
#include <QCoreApplication>

#include "labels/ImpressaoEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"

ResultadoEtiqueta TGeraEtiquetaTesteira::ImprimirEtiqueta(int iLayout)
{
    bool impressa = false;
    ResultadoEtiqueta resultado;
    ContextoImpressao contexto{etiqueta, impressa, Impressaodll, quantidadeEtiquetasInternas, dataBaseNameThread};
    contexto.MostrarMensagem = [&resultado](const QString &mensagem, int tamanhoFonte, bool) {
        resultado.avisos.push_back({mensagem, tamanhoFonte});
    };
    contexto.CancelarImpressao = [&resultado](const QString &motivo) {
        if (resultado.motivo.isEmpty())
            resultado.motivo = motivo;
    };
    if (ImpressaoEtiqueta(std::move(contexto)).ImprimirEtiqueta(iLayout) && resultado.motivo.isEmpty())
        return ResultadoEtiqueta::seguir();
    // Whatever way it failed, a label that did not print is undone and the operator hears of it.
    resultado.tipo = ResultadoEtiqueta::Tipo::Desfazer;
    if (resultado.motivo.isEmpty())
        resultado.motivo = textoMotivo(MotivoCancelamento::Impressao);
    if (resultado.avisos.empty())
        resultado.avisos.push_back({QCoreApplication::translate("TGeraEtiquetaTesteira", "Etiqueta não impressa: falha na impressão!"), 20});
    return resultado;
}
