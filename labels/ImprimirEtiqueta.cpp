// The print step of a label: the layout is read and printed by ImpressaoEtiqueta, which acts on
// the operator and the database through this thread's own steps.
#include "labels/ImpressaoEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"

bool TGeraEtiquetaTesteira::ImprimirEtiqueta(int iLayout)
{
    ContextoImpressao contexto{etiqueta, etiquetaImpressa, Impressaodll, quantidadeEtiquetasInternas, dataBaseNameThread};
    contexto.MostrarMensagem = [this](const QString &mensagem, int tamanhoFonte, bool somErro) {
        Relatar(mensagem, tamanhoFonte, somErro);
    };
    contexto.CancelarImpressao = [this](const QString &motivo) { CancelarImpressao(motivo); };
    return ImpressaoEtiqueta(std::move(contexto)).ImprimirEtiqueta(iLayout);
}
