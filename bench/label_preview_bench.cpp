// Picture of a typical 4 x 6 inch box label at 203 dpi (texts, boxes, a Code 128 and a QR code),
// next to the label's size and the time to send it to a network printer on the loopback.
// Target: a median render of 10 ms or less.
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "platform/print/PortOutput.h"
#include "platform/print/PortTarget.h"
#include "platform/print/preview/LabelPreview.h"
#include "support/print/RawPrinter.h"

namespace {

QByteArray label;
testsupport::RawPrinter *printer = nullptr;

void BM_RenderBoxLabel203(benchmark::State &state)
{
    for (auto _ : state) {
        const auto preview = print::preview::renderLabel(label, 203);
        benchmark::DoNotOptimize(preview.image.constBits());
    }
    state.counters["label_bytes"] = double(label.size());
}
BENCHMARK(BM_RenderBoxLabel203)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true)->Iterations(50);

void BM_SendBoxLabelToLoopbackPrinter(benchmark::State &state)
{
    print::PrintSettings settings;
    const print::PortTarget target = print::resolvePort(QString::fromLatin1(printer->url()), settings);
    int sent = 0;
    for (auto _ : state) {
        print::sendToPort(target, label, settings);
        ++sent;
    }
    printer->waitForJobs(sent);
    state.counters["label_bytes"] = double(label.size());
}
BENCHMARK(BM_SendBoxLabelToLoopbackPrinter)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile f(QStringLiteral(CONFERENCIA_BENCH_LABEL));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    label = f.readAll();
    testsupport::RawPrinter zebra;
    printer = &zebra;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
