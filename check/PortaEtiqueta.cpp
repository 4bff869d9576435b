/*
 * Turns a failed port lookup into one sentence for the user, telling an unmapped logical port from
 * a malformed address.
 */
#include "check/PortaEtiqueta.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "labels/ConfiguracaoImpressao.h"
#include "platform/print/PortTarget.h"

namespace check {

QString problemaPorta(const QString &porta)
{
    const print::PrintSettings config = configuracaoImpressao();
    try {
        // Only whether this throws matters; the resolved target is discarded.
        print::resolvePort(porta, config);
        return {};
    } catch (const print::PrintError &erro) {
        // Normalised for the pattern below: " lpt1: " becomes "LPT1", the name shown after ports/.
        QString nome = porta.trimmed().toUpper();
        if (nome.endsWith(QLatin1Char(':')))
            nome.chop(1);
        static const QRegularExpression logico(QStringLiteral("^(LPT\\d+|COM\\d+|PRN|AUX|NUL)$"));
        const QString causa
            = logico.match(nome).hasMatch()
                  ? QCoreApplication::translate("check::PortaEtiqueta",
                                                "ela não está ligada a nenhuma impressora nas configurações (ports/%1)")
                        .arg(nome)
                  : QCoreApplication::translate("check::PortaEtiqueta", "o endereço não é válido (%1)").arg(erro.detail());
        // Both values go into one arg call, so a "%2" typed in the port text is not itself
        // replaced.
        return QCoreApplication::translate("check::PortaEtiqueta",
                                           "A porta %1 não pode ser usada: %2. Nenhuma etiqueta foi enviada.")
            .arg(porta.trimmed(), causa);
    }
}

} // namespace check
