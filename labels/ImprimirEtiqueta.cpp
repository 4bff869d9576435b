// The print step of a label. The printing engine (ports, spooler, layouts) fills this in; until
// it is part of the module a label that must be printed fails as an unreachable printer does,
// with the same message and cancellation, so nobody takes an unprinted box for a printed one.
#include <cmath>

#include "labels/TGeraEtiquetaTesteira.h"

bool TGeraEtiquetaTesteira::ImprimirEtiqueta(int iLayout)
{
    if (iLayout == 1 && std::trunc(etiqueta.idLayoutImpressaoSecundaria) <= 0)
        return true;
    if (etiqueta.usaSpoolImpressora)
        Relatar(tr("Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use "
                   "impressão diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!"),
                9, true);
    else
        Relatar(tr("Problemas ao abrir a porta %1 da impressora !").arg(etiqueta.portaImpressora), 20, true);
    CancelarImpressao(QStringLiteral("04-Falha na impressão"));
    etiquetaImpressa = false;
    return false;
}
