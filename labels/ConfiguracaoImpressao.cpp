#include "labels/ConfiguracaoImpressao.h"

#include <QLoggingCategory>

#include "module/ModuleSettings.h"

namespace {
Q_LOGGING_CATEGORY(lcImpressao, "conferencia.labels.print")
}

print::PrintSettings configuracaoImpressao()
{
    return print::readPrintSettings(*moduleSettings());
}

void registrarFalhaImpressao(const QString &onde, const print::PrintError &erro)
{
    qCWarning(lcImpressao).noquote() << onde << "failed at step" << erro.stepName()
                                     << "code" << erro.code() << ":" << erro.detail();
}
