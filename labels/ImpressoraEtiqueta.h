#pragma once

#include <QString>

#include "platform/print/PrinterStatus.h"

// What the label screens ask of a printer before, between and after jobs, and how they word it.

// Why label jobs could not print to a port text, in the user's words; empty when the port
// resolves. Asked before any job starts, so a wrong port is named once, not by every label.
QString problemaPorta(const QString &porta);

// The state of the printer behind a port (or, through the spooler, of its current printer),
// bounded by print/connectTimeoutMs; a port that does not resolve is Unknown. Never throws;
// call it off the user-interface thread when the screen must not wait.
print::PrinterStatus estadoImpressora(const QString &porta, bool spooler);

// The state in a few words, for an indicator ("Impressora sem papel").
QString textoEstadoImpressora(print::PrinterStatus::State estado);

// Empty when a job may print in this state; else the state and what the operator does about it.
QString impedimentoImpressora(const print::PrinterStatus &estado);

// Before a job: empty when it may start; else why it does not, and that nothing was printed.
QString impedimentoAntesDoJob(const print::PrinterStatus &estado);
