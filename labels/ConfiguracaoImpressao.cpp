/*
 * Reads the print settings and remembers, per thread, whether the last logged failure came before
 * sending. Call iniciarEnvioImpressao before each attempt, since a success does not clear the
 * mark.
 */
#include "labels/ConfiguracaoImpressao.h"

#include <QLoggingCategory>

#include "module/ModuleSettings.h"

namespace {
Q_LOGGING_CATEGORY(lcImpressao, "conferencia.labels.print")
thread_local bool t_antesDeEnviar = false;
}

print::PrintSettings configuracaoImpressao()
{
    return print::readPrintSettings(*moduleSettings());
}

void registrarFalhaImpressao(const QString &onde, const print::PrintError &erro)
{
    qCWarning(lcImpressao).noquote() << onde << "failed at step" << erro.stepName()
                                     << "code" << erro.code() << ":" << erro.detail();
    using Step = print::PrintError::Step;
    // A failure at another step sets the mark to false, because data may already have left.
    const Step s = erro.step();
    t_antesDeEnviar = s == Step::Resolve || s == Step::Open || s == Step::OpenPrinter || s == Step::CreateJob;
}

void iniciarEnvioImpressao()
{
    t_antesDeEnviar = false;
}

bool falhaAntesDeEnviar()
{
    return t_antesDeEnviar;
}
