/*
 * Builds the box number for the job's production line: a sequence value formatted with the
 * company's picture, followed by the factory code where the company asks for it. The line leads to
 * the company and the company to its settings. The factory code read on the way is stored in the
 * job and stays there, even when the result is empty.
 */
#include "labels/PreparacaoJob.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/NumberPicture.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

namespace {

// Every piece starts and ends with a space, so no words run together when they are joined. The
// join with empresa means a company missing there gives no row.
const QStringList kParametroNumero{
    QStringLiteral(" select /*PRG #8214*/ p.*, e.sif, p.imprime_empresa "),
    QStringLiteral("   from voran_pcp.parametro_numero_etiqueta p, voran_fis.empresa e "),
    QStringLiteral("  where p.codigo_empresa = e.codigo_empresa "),
    QStringLiteral("    and e.codigo_empresa = :codigo_empresa "),
};

const QString kNumeroPadrao = QStringLiteral("00000000");

} // namespace

QString TGeraEtiquetaTesteira::GerarNumeroCaixa()
{
    // When the line cannot be read, the factory code the job already had stays.
    if (const std::optional<QString> fabrica = codigoFabricaLinha(dataBaseNameThread, etiqueta.idLinhaProducao))
        etiqueta.codigoFabricaCodBar = *fabrica;
    {
        const QVariant empresa = BuscaValorCampo(QStringLiteral("VORAN_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                                                 QStringLiteral("ID_LINHA_PRODUCAO"), double(etiqueta.idLinhaProducao), QString());
        if (empresa.isNull())
            return {}; // a line without a company has no box-number settings to read
        QString formato;
        // These starting values hold when the company has no settings row: kNumeroPadrao is then
        // the picture and no factory code follows.
        double imprimeEmpresa = 0;
        {
            db::Query q(dataBaseNameThread);
            q.setSql(kParametroNumero);
            q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa.toDouble());
            q.open();
            if (!q.isEmpty()) {
                formato = q.fieldByName(QStringLiteral("formato_numero_caixa")).asString();
                imprimeEmpresa = q.fieldByName(QStringLiteral("imprime_empresa")).asFloat();
            }
        }
        const double sequencia = GetSequencial(QStringLiteral("VORAN_PCP.SQ_NUMERO_CAIXA"));
        QString numero = platform::formatPicture(formato.isEmpty() ? kNumeroPadrao : formato, sequencia);
        if (imprimeEmpresa == 1) {
            double fabrica = 0;
            // A factory code that is not a number stops the job with an error, since the picture
            // below needs a numeric value.
            if (!db::parseNumber(etiqueta.codigoFabricaCodBar.trimmed(), &fabrica))
                throw platform::Error(tr("O código de fábrica da linha (%1) não é um número.").arg(etiqueta.codigoFabricaCodBar.trimmed()));
            numero += platform::formatPicture(QStringLiteral("000"), fabrica);
        }
        return numero;
    }
}
