#pragma once

#include <QHash>
#include <QString>

class QSettings;

namespace print {

// How printer ports are reached. Read from the settings file; tests build it directly.
struct PrintSettings
{
    // Logical port names (upper case: "LPT1", "COM1", "PRN") to a port text of a real target.
    QHash<QString, QString> ports;
    int connectTimeoutMs = 5000;
    // Bound of every write to a device or a network printer, and of its closing handshake.
    int ioTimeoutMs = 10000;
    // A network printer has taken all the data only once it closes its end after ours; a
    // printer that keeps connections open needs this off.
    bool waitPrinterClose = true;
    // How long a spooler job may take to complete before it is cancelled as failed.
    int spoolTimeoutMs = 30000;
    // The spooler's server: a socket path or host[:port]; empty = the library's default.
    QString cupsServer;
    // 8-bit code page of text files and port output that is not UTF-8.
    QString codePage = QStringLiteral("windows-1252");
    // The virtual printer of port "preview:": its folder and the resolution its pictures are
    // drawn at (0: from the label's own ^MU, else 203 dpi).
    QString previewFolder;
    int previewDpi = 0;
};

// Reads section [ports] (LPT1=/dev/usb/lp0, COM1=tcp://10.0.0.5) and section [print]
// (connectTimeoutMs, ioTimeoutMs, waitPrinterClose, spoolTimeoutMs,
// cupsServer, codePage, previewFolder, previewDpi). The environment variable
// CONFERENCIA_LABEL_PREVIEW_DIR names the preview folder before the file does.
PrintSettings readPrintSettings(QSettings &settings);

} // namespace print
