// The print step of a label: the layout is read and built by ImpressaoEtiqueta inside the label's
// transaction; what it would tell the operator and undo becomes this step's outcome. The label's
// parts go to the printer only once its records are committed (enviarEtiqueta).
#include <QCoreApplication>

#include "labels/ConfiguracaoImpressao.h"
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
    contexto.envios = &m_registro.envios;
    contexto.feito = &m_feito;
    ImpressaoEtiqueta impressao(std::move(contexto));
    if (impressao.ImprimirEtiqueta(iLayout) && resultado.motivo.isEmpty())
        return ResultadoEtiqueta::seguir();
    // Whatever way it failed, a label that cannot print is undone and the operator hears of it.
    resultado.tipo = impressao.encerrarJob() ? ResultadoEtiqueta::Tipo::Encerrar : ResultadoEtiqueta::Tipo::Desfazer;
    if (resultado.motivo.isEmpty())
        resultado.motivo = textoMotivo(MotivoCancelamento::Impressao);
    if (resultado.avisos.empty())
        resultado.avisos.push_back({QCoreApplication::translate("TGeraEtiquetaTesteira", "Etiqueta não impressa: falha na impressão!"), 20});
    return resultado;
}

ResultadoEtiqueta TGeraEtiquetaTesteira::montarImpressao()
{
    ResultadoEtiqueta primaria = ImprimirEtiqueta(0);
    if (!primaria.segue())
        return primaria;
    return ImprimirEtiqueta(1);
}

bool TGeraEtiquetaTesteira::enviarEtiqueta(std::vector<AvisoEtiqueta> &avisos, bool &nadaSaiu)
{
    nadaSaiu = false;
    bool impressa = false;
    ContextoImpressao contexto{etiqueta, impressa, Impressaodll, quantidadeEtiquetasInternas, dataBaseNameThread};
    contexto.MostrarMensagem = [&avisos](const QString &mensagem, int tamanhoFonte, bool) {
        avisos.push_back({mensagem, tamanhoFonte});
    };
    contexto.CancelarImpressao = [](const QString &) {};
    ImpressaoEtiqueta impressao(std::move(contexto));
    for (size_t i = 0; i < m_registro.envios.size(); ++i) {
        iniciarEnvioImpressao();
        if (!impressao.enviar(m_registro.envios[i])) {
            nadaSaiu = i == 0 && falhaAntesDeEnviar();
            return false;
        }
    }
    return true;
}
