#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/print/PrintSettings.h"

namespace print {

// The print spooler (CUPS). Every call opens its own connection, so worker threads may use it.
// Failures throw PrintError with the spooler step that failed and libcups' last error as code.
namespace spooler {

// Installed printers in the spooler's own order.
QStringList printers(const PrintSettings &settings);

// The process-wide current printer: the one last selected, else the default destination.
// Empty when nothing was selected and there is no default.
QString currentPrinter(const PrintSettings &settings);
// Empty goes back to following the default destination.
void setCurrentPrinter(const QString &name);
// The first installed printer whose name, in upper case, contains the fragment in upper case;
// empty when none does. Nothing is selected: callers name it in their own job.
QString printerContaining(const QString &fragment, const PrintSettings &settings);
// That printer becomes the current printer; with none the selection stays. True when one matched.
bool selectPrinterContaining(const QString &fragment, const PrintSettings &settings);

enum class Format {
    Raw,  // bytes go to the printer unchanged (label languages)
    Text, // UTF-8 text the spooler lays out as lines on pages
};

// Submits one job and waits until the spooler has completed it. A job that has not completed
// within the spool timeout (a printer that is off keeps it "processing") is cancelled and fails
// with step Schedule, as does one whose thread is asked to stop (QThread::requestInterruption)
// while it waits. An empty printer name means the current printer.
void printJob(const QString &printer, const QByteArray &data, Format format, const QString &title,
              const PrintSettings &settings);

} // namespace spooler
} // namespace print
