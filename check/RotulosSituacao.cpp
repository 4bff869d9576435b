/*
 * Translates the situation labels that come out of the statements, looking them up at run time
 * under a fixed context.
 */
#include "check/RotulosSituacao.h"

#include <QCoreApplication>

namespace check {

namespace {

// The statements write these labels in Portuguese; they are translated where they are shown.
constexpr const char *kLabelContext = "check::Labels";
// Read by lupdate, not by the program: a label missing here is not collected for translation and
// would show in Portuguese.
[[maybe_unused]] constexpr const char *kLabels[] = {
    QT_TRANSLATE_NOOP("check::Labels", "Aguardando"),
    QT_TRANSLATE_NOOP("check::Labels", "Conferência Física"),
    QT_TRANSLATE_NOOP("check::Labels", "Aceito"),
    QT_TRANSLATE_NOOP("check::Labels", "Recusado"),
    QT_TRANSLATE_NOOP("check::Labels", "Concluído"),
    QT_TRANSLATE_NOOP("check::Labels", "Aberta"),
    QT_TRANSLATE_NOOP("check::Labels", "Fechada"),
    QT_TRANSLATE_NOOP("check::Labels", "Cancelada"),
    QT_TRANSLATE_NOOP("check::Labels", "Divergência"),
    QT_TRANSLATE_NOOP("check::Labels", "Advertência"),
    QT_TRANSLATE_NOOP("check::Labels", "Denegada"),
};

} // namespace

QString rotuloTraduzido(const QString &label)
{
    if (label.isEmpty())
        return label;
    // A text without a translation comes back unchanged.
    return QCoreApplication::translate(kLabelContext, label.toUtf8().constData());
}

} // namespace check
