#pragma once

#include <QByteArray>
#include <memory>

#include "platform/print/PortTarget.h"
#include "platform/print/PrintSettings.h"

namespace print {

// An opened printer output. Each step throws PrintError with its own step, so callers can say
// whether opening, writing or closing failed. Dropping an output that was not closed releases it
// without the closing handshake.
class PortOutput
{
public:
    virtual ~PortOutput() = default;
    virtual void write(const QByteArray &data) = 0;
    virtual void close() = 0;
};

// Files, devices, network printers and spooler queues. The spooler printers of GenericPrinter
// and TextDevice are not byte outputs: see Spooler. Throws PrintError(Open).
std::unique_ptr<PortOutput> openPortOutput(const PortTarget &target, const PrintSettings &settings);

// The virtual printer (port "preview:") draws its pictures with Qt Gui and zint, which no other
// port needs: it lives with the preview renderer (platform_print_preview), and a program that
// links that registers it here at start (print::preview::registerVirtualPrinter). Until then a
// "preview:" port does not open.
using VirtualPrinterFactory = std::unique_ptr<PortOutput> (*)(const QString &folder, const PrintSettings &settings);
void setVirtualPrinter(VirtualPrinterFactory factory);

// Opens, writes everything and closes.
void sendToPort(const PortTarget &target, const QByteArray &data, const PrintSettings &settings);

} // namespace print
