#pragma once

#include "platform/print/PrintError.h"
#include "platform/print/PrintSettings.h"

// The workstation's printing settings (port map, timeouts, spooler, code page), read from the
// module's settings file on every call so a changed mapping applies to the next label.
print::PrintSettings configuracaoImpressao();

// Puts a printing failure's technical detail in the log; the operator sees the wording of the
// step that failed.
void registrarFalhaImpressao(const QString &onde, const print::PrintError &erro);

// Whether the last printing failure of this thread stopped before any byte could reach the printer
// (the port or the spooler's printer could not be found or opened); cleared by the next call of
// iniciarEnvioImpressao.
void iniciarEnvioImpressao();
bool falhaAntesDeEnviar();
