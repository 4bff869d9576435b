// What asking a printer its state costs a job: one "~HS" question to a network printer on the
// loopback, beside sending one label to it, and one question to a spooler queue of a private
// CUPS daemon (when one can start here).
#include <benchmark/benchmark.h>

#include "platform/print/PortOutput.h"
#include "platform/print/PrinterStatus.h"
#include "support/print/PrivateCups.h"
#include "support/print/RawPrinter.h"

namespace {

print::PortTarget network(quint16 port)
{
    print::PortTarget t;
    t.kind = print::PortTarget::Kind::Tcp;
    t.host = QStringLiteral("127.0.0.1");
    t.port = port;
    return t;
}

void BM_StatusQueryNetworkPrinter(benchmark::State &state)
{
    testsupport::RawPrinter printer;
    const print::PrintSettings settings;
    for (auto _ : state) {
        const print::PrinterStatus s = print::queryStatus(network(printer.port()), settings);
        if (s.state != print::PrinterStatus::State::Ready)
            state.SkipWithError("the printer did not say it is ready");
    }
}
BENCHMARK(BM_StatusQueryNetworkPrinter)->Unit(benchmark::kMillisecond);

void BM_SendOneLabelNetworkPrinter(benchmark::State &state)
{
    testsupport::RawPrinter printer;
    const print::PrintSettings settings;
    const QByteArray label = QByteArray("^XA^FO40,40^A0N,40,40^FDCaixa 0001001007^FS^XZ\r\n").repeated(20);
    for (auto _ : state)
        print::sendToPort(network(printer.port()), label, settings);
}
BENCHMARK(BM_SendOneLabelNetworkPrinter)->Unit(benchmark::kMillisecond);

void BM_StatusQuerySpoolerQueue(benchmark::State &state)
{
    testsupport::PrivateCups cups;
    testsupport::RawPrinter printer;
    if (!cups.available() || !cups.addRawQueue(QStringLiteral("Expedicao"), printer.port())) {
        state.SkipWithError("no private CUPS daemon here");
        return;
    }
    print::PortTarget queue;
    queue.kind = print::PortTarget::Kind::Queue;
    queue.queue = QStringLiteral("Expedicao");
    const print::PrintSettings settings = cups.settings();
    for (auto _ : state)
        benchmark::DoNotOptimize(print::queryStatus(queue, settings));
}
BENCHMARK(BM_StatusQuerySpoolerQueue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
