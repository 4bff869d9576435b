// Box label validation. The checks of the order, lot, product, pieces, weights, yield and
// traceability come with the validation work; the ones here need only the job and the clock.
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/SharedRoutines.h"
#include "platform/DateTime.h"

void TGeraEtiquetaTesteira::ValidarEtiqueta()
{
    const QDateTime servidor = GetDataHoraServidor();
    auto rejeitar = [this](const QString &mensagem, int fonte) {
        validouEtq = false;
        Relatar(mensagem, fonte, true);
    };

    if (etiqueta.origemProcessoLinha == QLatin1String("T")) {
        if (validouEtq && etiqueta.imprimeCodigoFabricaCodBar && etiqueta.codigoFabricaCodBar.isEmpty())
            rejeitar(tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => %1")
                         .arg(QString::number(double(etiqueta.idLinhaProducao), 'g', 15)),
                     20);
    }

    if (validouEtq && platform::fromTDateTime(etiqueta.dataValidade) < servidor)
        rejeitar(tr("Data de Validade(%1) inválida!!").arg(platform::dateText(platform::fromTDateTime(etiqueta.dataValidade).date())),
                 20);
}
