// Picture of a typical 4 x 6 inch box label at 203 dpi (texts, boxes, a Code 128 and a QR code),
// next to the label's size and the time to send it to a network printer on the loopback.
// Target: a median render of 10 ms or less.
// The demo plant's box label with its two GS1-128 symbols, at 203 and 300 dpi, timed in the same
// run as the same label with plain Code 128 symbols of the same digits and as the label with a
// GTIN whose check digit is wrong (its problems are looked for AI by AI). Target: both stay
// within twice the plain label's median.
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/print/PortOutput.h"
#include "platform/print/PortTarget.h"
#include "platform/print/preview/LabelPreview.h"
#include "support/print/RawPrinter.h"

namespace {

QByteArray label;
QByteArray demoGs1Label;
testsupport::RawPrinter *printer = nullptr;

// The demo's templates for other resolutions convert its 200-dot units.
QByteArray atDpi(QByteArray text, int dpi)
{
    return dpi == 203 ? text : text.replace("^XA", "^XA\n^MUd,200," + QByteArray::number(dpi));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_RenderDemoGs1BoxLabel(benchmark::State &state)
{
    const int dpi = int(state.range(0));
    const QByteArray gs1 = atDpi(demoGs1Label, dpi);
    // The same label as the preview drew it before GS1: plain Code 128 of the same digits.
    QByteArray plain = gs1;
    plain.replace(",D^FD", ",N^FD").replace('(', "").replace(')', "");
    const QByteArray wrongGtin = QByteArray(gs1).replace("(01)17891234300017", "(01)17891234300010");
    std::vector<double> plainMs, gs1Ms, wrongMs;
    const auto timed = [](const QByteArray &text, int dpi, std::vector<double> &into) {
        const auto start = std::chrono::steady_clock::now();
        const auto preview = print::preview::renderLabel(text, dpi);
        benchmark::DoNotOptimize(preview.image.constBits());
        into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return preview.gs1Problems.size();
    };
    bool expected = true;
    for (auto _ : state) {
        timed(plain, dpi, plainMs);
        const qsizetype sound = timed(gs1, dpi, gs1Ms);
        const qsizetype wrong = timed(wrongGtin, dpi, wrongMs);
        expected = expected && sound == 0 && wrong == 1;
    }
    if (!expected)
        state.SkipWithError("the demo label's GS1-128 did not give the problems expected");
    state.counters["plain_ms"] = median(plainMs);
    state.counters["gs1_ms"] = median(gs1Ms);
    state.counters["wrong_gtin_ms"] = median(wrongMs);
    state.counters["gs1_vs_plain"] = median(gs1Ms) / median(plainMs);
    state.counters["wrong_gtin_vs_plain"] = median(wrongMs) / median(plainMs);
}
BENCHMARK(BM_RenderDemoGs1BoxLabel)->Arg(203)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(50);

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
    QFile demo(QStringLiteral(CONFERENCIA_BENCH_DEMO_GS1_LABEL));
    if (!demo.open(QIODevice::ReadOnly))
        return 1;
    demoGs1Label = demo.readAll();
    testsupport::RawPrinter zebra;
    printer = &zebra;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
