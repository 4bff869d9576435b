/*
 * Builds the reason kept for an undone label: LoteEntrada with "sem saldo" gives "05-sem saldo".
 */
#include "labels/ResultadoEtiqueta.h"

QString textoMotivo(MotivoCancelamento motivo, const QString &texto)
{
    if (motivo == MotivoCancelamento::Impressao)
        return QStringLiteral("04-Falha na impressão");
    // The text is joined after arg(), so a "%1" inside it stays as written.
    return QStringLiteral("%1-").arg(int(motivo), 2, 10, QLatin1Char('0')) + texto;
}
