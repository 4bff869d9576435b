/*
 * Turns a resolved target into an open output, and offers a one-call send on top of that. File,
 * device, network and queue outputs are built here directly, while the preview output comes from a
 * factory held in a process-wide atomic pointer, empty until one is registered.
 */
#include "platform/print/PortOutput.h"

#include "platform/print/FileOutput.h"
#include "platform/print/PrintError.h"
#include "platform/print/QueueOutput.h"
#include "platform/print/TcpOutput.h"

#include <atomic>

namespace print {

namespace {

// Set once at start, read by every job thread.
std::atomic<VirtualPrinterFactory> g_virtualPrinter{nullptr};

} // namespace

void setVirtualPrinter(VirtualPrinterFactory factory)
{
    g_virtualPrinter.store(factory);
}

std::unique_ptr<PortOutput> openPortOutput(const PortTarget &target, const PrintSettings &settings)
{
    switch (target.kind) {
    case PortTarget::Kind::File:
        return std::make_unique<FileOutput>(target.path, false, settings);
    case PortTarget::Kind::Device:
        return std::make_unique<FileOutput>(target.path, true, settings);
    case PortTarget::Kind::Tcp:
        return std::make_unique<TcpOutput>(target.host, target.port, settings);
    case PortTarget::Kind::Queue:
        return std::make_unique<QueueOutput>(target.queue, settings);
    case PortTarget::Kind::Preview:
        // Loaded once into a local, so the pointer tested is the pointer called even if another
        // thread stores a new one.
        if (const VirtualPrinterFactory open = g_virtualPrinter.load())
            return open(target.path, settings);
        throw PrintError(PrintError::Step::Open, QStringLiteral("the virtual printer is not part of this program"));
    case PortTarget::Kind::GenericPrinter:
    case PortTarget::Kind::TextDevice:
        break;
    }
    throw PrintError(PrintError::Step::Open, QStringLiteral("a spooler printer is not a byte output"));
}

void sendToPort(const PortTarget &target, const QByteArray &data, const PrintSettings &settings)
{
    const auto out = openPortOutput(target, settings);
    // If write throws, close is skipped and the output is destroyed unclosed, so the caller sees
    // the write step's error.
    out->write(data);
    out->close();
}

} // namespace print
