/*
 * Runs the preview's GS1 check on a label's printer bytes and turns its findings into one refusal
 * text.
 */
#include "labels/VerificacaoGs1.h"

#include <QCoreApplication>

#include "module/ModuleSettings.h"
#include "platform/print/preview/LabelPreview.h"

QString recusaGs1(const TEtiqueta &etiqueta, const QByteArray &bytes)
{
    const QString modo = moduleSettings()->value(QStringLiteral("labels/gs1Check"), QStringLiteral("warn")).toString();
    // Case and outer spaces are ignored, so " Refuse " counts; a mistyped value skips the check
    // like "warn".
    if (modo.trimmed().compare(QLatin1String("refuse"), Qt::CaseInsensitive) != 0 || !etiqueta.imprimeTesteira)
        return {};
    const QStringList problemas = print::preview::gs1Problems(bytes);
    if (problemas.isEmpty())
        return {};
    return QCoreApplication::translate("VerificacaoGs1", "Etiqueta não impressa: código GS1 com erro!\r%1")
        .arg(problemas.join(QLatin1Char('\r')));
}
