#include "labels/VisualizacaoEtiqueta.h"

#include <QString>

#include "labels/ConfiguracaoImpressao.h"
#include "labels/ImpressaoEtiqueta.h"
#include "labels/PreparacaoJob.h"
#include "labels/U_EtiquetaZPL.h"

QByteArray textoPrimeiraEtiqueta(const TEtiqueta &etq, bool etqInterna)
{
    TEtiqueta etiqueta = etq;
    const qint32 quantidadeInternas = prepararRegistroJob(etiqueta, etqInterna);
    const QString alias = aliasDoJob(etiqueta);
    // The first label of a job without a number would draw one: only its factory code is read.
    if (etiqueta.numeroCaixa.isEmpty()) {
        if (const std::optional<QString> fabrica = codigoFabricaLinha(alias, etiqueta.idLinhaProducao))
            etiqueta.codigoFabricaCodBar = *fabrica;
    }
    return montarEtiquetaSemEfeitos(std::move(etiqueta), quantidadeInternas, alias);
}

QByteArray montarEtiquetaSemEfeitos(TEtiqueta etiqueta, qint32 quantidadeInternas, const QString &alias)
{
    bool impressa = false;
    bool direto = false;
    // Building a label neither shows nor cancels anything: those two steps stay unset.
    ContextoImpressao contexto{etiqueta, impressa, direto, quantidadeInternas, alias, {}, {}};
    return ImpressaoEtiqueta(std::move(contexto)).montarPrimeiraEtiqueta();
}

int dpiEstacao()
{
    const QString codigo = resolucaoEstacao();
    if (codigo == QLatin1String("1"))
        return 203;
    if (codigo == QLatin1String("2"))
        return 300;
    if (codigo == QLatin1String("3"))
        return 600;
    return configuracaoImpressao().previewDpi;
}
