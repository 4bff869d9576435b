#pragma once

#include <QString>

#include "platform/print/PrintSettings.h"

namespace print {

// Where a port text sends its data.
struct PortTarget
{
    enum class Kind {
        File,           // an ordinary file, created or emptied
        Device,         // a device under /dev (never created)
        Tcp,            // a raw network printer
        Queue,          // a spooler queue, sent raw
        GenericPrinter, // the spooler printer whose name contains "Generic"
        TextDevice,     // the current spooler printer, printing text as lines
        Preview,        // the virtual printer: text and pictures kept in a folder
    };

    Kind kind = Kind::File;
    QString path;       // File, Device; Preview: the folder
    QString host;       // Tcp
    quint16 port = 0;   // Tcp
    QString queue;      // Queue
};

// Whether the logical name "PRN" means the text device or a port like "LPT1".
enum class PrnMeaning { Port, TextDevice };

// Port texts: "GENERIC" (any case), "TSPRN"; logical names (LPT1, COM1, PRN ...) through the
// settings' port map; "tcp://host[:port]" (9100 when left out); "cups:QUEUE"; "preview:" (the
// settings' preview folder); a device path under
// /dev; any other path is a file. Throws PrintError(Resolve) for an empty text, a logical name
// without a mapping and a network share path, so nothing is ever written to a stray file.
PortTarget resolvePort(const QString &port, const PrintSettings &settings,
                       PrnMeaning prn = PrnMeaning::Port);

} // namespace print
