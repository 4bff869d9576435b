// Carton scans into a check: 1,000 GS1-128 labels (GTIN, a net weight for the materials counted
// in KG, a serial each) read key by key into the scan box of a redispatch detail with 200
// materials. Timed: from the Enter that ends a scan to the count shown (the scan handled, the
// screen repainted). Reports p50_ms, p99_ms and max_ms of the 1,000, and read_p50_ms and
// read_p99_ms up to the scan handled, before the repaint.
// Connection: CONFERENCIA_BENCH_DB (a libpq connection string); scripts/bench.sh sets it.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/BancoBench.h"
#include "check/LeituraCodigo.h"
#include "check/U_ConferenciaFisicaRedespacho.h"
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "module/AliasModulo.h"
#include "platform/Gs1Table.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace {

using bench::exec;

// Order 9,000,001 of this year: a redispatch of unit 1 with 200 generated materials.
constexpr int kNumero = 9000001;
constexpr int kMateriais = 200;
constexpr int kLeituras = 1000;

// The carton GTIN of a generated material: indicator 1, 789 and the code, check digit.
QString gtin(int material)
{
    const QString sem = QStringLiteral("1789%1").arg(material, 9, 10, QLatin1Char('0')) + QLatin1Char('0');
    return sem.left(13) + gs1::expectedCheckDigit(sem);
}

void preparar()
{
    bench::prepararRedespacho(kNumero, kMateriais);
    for (int m = 1; m <= kMateriais; ++m)
        exec(QStringLiteral("INSERT INTO voran_mat.material_codigo_barras (codigo_barras, codigo_material, quantidade_embalagem)"
                            " VALUES ('%1', %2, 12) ON CONFLICT DO NOTHING").arg(gtin(900000 + m)).arg(900000 + m));
}

void tecla(QWidget *alvo, int key, const QString &texto)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &release);
}

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_LeituraCaixas1000(benchmark::State &state)
{
    preparar();
    for (auto _ : state) {
        state.PauseTiming();
        TF_ConferenciaFisicaRedespachoDetalhe detalhe;
        detalhe.ano_ordem_compra = QDate::currentDate().year();
        detalhe.numero_ordem_compra = kNumero;
        detalhe.situacao_fechamento_redespacho = QStringLiteral("P");
        detalhe.show();
        QApplication::processEvents();
        auto *caixa = detalhe.findChild<QLineEdit *>(QStringLiteral("Edt_Leitura"));
        auto *leitura = detalhe.findChild<check::LeituraCodigo *>(QStringLiteral("pnlLeitura"));
        auto *itens = detalhe.findChild<db::Query *>(QStringLiteral("Q_ItemOrdemCompra"));
        QList<int> kg;
        for (int r = 0; r < itens->recordCount(); ++r)
            if (itens->value(r, itens->fieldIndex(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))).toString() == QLatin1String("KG"))
                kg << int(itens->value(r, itens->fieldIndex(QStringLiteral("CODIGO_MATERIAL"))).toDouble());
        caixa->setFocus();
        std::vector<double> ms, lido;
        ms.reserve(kLeituras);
        lido.reserve(kLeituras);
        int recusadas = 0;
        state.ResumeTiming();
        for (int i = 0; i < kLeituras; ++i) {
            const int material = 900001 + i % kMateriais;
            QString burst = QStringLiteral("]C101") + gtin(material);
            if (kg.contains(material))
                burst += QStringLiteral("3102001250");
            burst += QStringLiteral("21S%1").arg(i);
            state.PauseTiming();
            for (const QChar c : burst)
                tecla(caixa, 0, QString(c));
            state.ResumeTiming();
            QElapsedTimer t;
            t.start();
            tecla(caixa, Qt::Key_Return, QStringLiteral("\r"));
            lido.push_back(double(t.nsecsElapsed()) / 1e6);
            QApplication::processEvents();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            recusadas += leitura->recusada() ? 1 : 0;
        }
        state.PauseTiming();
        state.counters["p50_ms"] = percentil(ms, 0.50);
        state.counters["p99_ms"] = percentil(ms, 0.99);
        state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
        // The scan handled, before the screen repaints.
        state.counters["read_p50_ms"] = percentil(lido, 0.50);
        state.counters["read_p99_ms"] = percentil(lido, 0.99);
        state.counters["refused"] = recusadas;
        // Nothing is saved: the next run starts from the same counts.
        itens->cancelUpdates();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LeituraCaixas1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto alias = bench::abrirAliasModulo();
    if (!alias)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
