#include "labels/VisualizacaoEtiqueta.h"

#include <QString>

#include "labels/ConfiguracaoImpressao.h"
#include "labels/ImpressaoEtiqueta.h"
#include "labels/PreparacaoJob.h"
#include "labels/U_EtiquetaZPL.h"

QByteArray TextoPrimeiraEtiqueta(const TEtiqueta &etq, bool etqInterna)
{
    TEtiqueta etiqueta = etq;
    const qint32 quantidadeInternas = PrepararRegistroJob(etiqueta, etqInterna);
    const QString alias = AliasDoJob(etiqueta);
    // The first label of a job without a number would draw one: only its factory code is read.
    if (etiqueta.numeroCaixa.isEmpty()) {
        if (const std::optional<QString> fabrica = CodigoFabricaLinha(alias, etiqueta.idLinhaProducao))
            etiqueta.codigoFabricaCodBar = *fabrica;
    }
    return MontarEtiquetaSemEfeitos(std::move(etiqueta), quantidadeInternas, alias);
}

QByteArray MontarEtiquetaSemEfeitos(TEtiqueta etiqueta, qint32 quantidadeInternas, const QString &alias)
{
    bool impressa = false;
    bool direto = false;
    // Building a label neither shows nor cancels anything: those two steps stay unset.
    ContextoImpressao contexto{etiqueta, impressa, direto, quantidadeInternas, alias, {}, {}};
    return ImpressaoEtiqueta(std::move(contexto)).MontarPrimeiraEtiqueta();
}

int DpiEstacao()
{
    const QString codigo = ResolucaoEstacao();
    if (codigo == QLatin1String("1"))
        return 203;
    if (codigo == QLatin1String("2"))
        return 300;
    if (codigo == QLatin1String("3"))
        return 600;
    return ConfiguracaoImpressao().previewDpi;
}
