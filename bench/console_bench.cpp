// The check console on the generated plant: opening its purchase and redispatch lists for one
// unit over a month and over two years (the time is the console's Localiza, grid included;
// query_ms is the same statement through the database layer alone, server_ms the server's own
// planning and execution time), and closing a redispatch with 500 counted rows.
// The purchase list runs side by side with the reference list that read the orders once per
// part, sample by sample, and reports medians: e2e_ms (Localiza), server_ms and old_server_ms,
// new_vs_old (server times) and e2e_vs_server. On a shared machine other guests only ever add
// time, so the fastest sample (server_best_ms, e2e_best_ms) is the nearest to a quiet one.
// Connection: CONFERENCIA_BENCH_DB (a libpq connection string); scripts/bench.sh sets it.
// CONFERENCIA_BENCH_PLANS=1 prints both plans (EXPLAIN ANALYZE, BUFFERS) of each list.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/BancoBench.h"
#include "check/PlannerLimits.h"
#include "forms/ScopedDialogResponder.h"
#include "check/U_ConferenciaFisicaRedespacho.h"
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "module/AliasModulo.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/check/ComprasListaReferencia.h"

namespace {

using bench::exec;

TF_ConferenciaFisicaRedespacho *console = nullptr;

// Order 9,000,000 of this year: a redispatch of unit 1 with 500 materials to count.
constexpr int kNumeroRedespacho = 9000000;

// The statement as the list last ran it (or another text with the same parameters), with the
// same values, on a query of its own.
void copyStatement(db::Query &from, db::Query &to, const QStringList &prefix = {}, const QStringList &text = {})
{
    to.setSql(prefix + (text.isEmpty() ? from.sql() : text));
    for (int i = 0; i < from.params().count(); ++i) {
        const db::Param &p = from.params().at(i);
        db::Param &copy = to.paramByName(p.name());
        copy.setValue(p.value());
        copy.setDataType(p.dataType());
    }
}

// Sequential scans of the order and check tables anywhere in a plan node's tree.
int bigTableSeqScans(const QJsonObject &node)
{
    const QString relation = node.value(QStringLiteral("Relation Name")).toString();
    int scans = node.value(QStringLiteral("Node Type")).toString() == QLatin1String("Seq Scan")
                        && (relation == QLatin1String("ordem_compra") || relation == QLatin1String("conferencia_fisica_oc"))
                    ? 1 : 0;
    for (const QJsonValue &child : node.value(QStringLiteral("Plans")).toArray())
        scans += bigTableSeqScans(child.toObject());
    return scans;
}

struct ServerRun
{
    double milliseconds = 0;
    int seqScans = 0;
};

// How the list opens: as the console opens it (the purchase list with its planner limits) or
// plainly, as every list ran before.
void openAs(db::Query &query, bool limited)
{
    if (limited)
        check::abrirComLimites(query);
    else
        query.open();
}

// The server's own time for the statement, planning included (EXPLAIN ANALYZE without per-node
// timing). CONFERENCIA_BENCH_PLANS=1 prints the plan with its buffers as text.
ServerRun serverRun(db::Query &list, bool limited, const QStringList &text = {})
{
    db::Query explain;
    copyStatement(list, explain, {QStringLiteral("EXPLAIN (ANALYZE, TIMING OFF, FORMAT JSON)")}, text);
    openAs(explain, limited);
    const QJsonObject top = QJsonDocument::fromJson(explain.field(0).asString().toUtf8()).array().at(0).toObject();
    return {top.value(QStringLiteral("Planning Time")).toDouble() + top.value(QStringLiteral("Execution Time")).toDouble(),
            bigTableSeqScans(top.value(QStringLiteral("Plan")).toObject())};
}

void printPlan(const char *title, db::Query &list, bool limited, const QStringList &text = {})
{
    if (qEnvironmentVariableIntValue("CONFERENCIA_BENCH_PLANS") != 1)
        return;
    db::Query plan;
    copyStatement(list, plan, {QStringLiteral("EXPLAIN (ANALYZE, BUFFERS)")}, text);
    openAs(plan, limited);
    fprintf(stderr, "==== %s\n", title);
    for (plan.first(); !plan.eof(); plan.next())
        fprintf(stderr, "%s\n", qUtf8Printable(plan.field(0).asString()));
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The statement through the database layer alone, without the screen's grid.
double queryMilliseconds(db::Query &list, bool limited = false, const QStringList &text = {})
{
    db::Query alone;
    copyStatement(list, alone, {}, text);
    QElapsedTimer clock;
    clock.start();
    openAs(alone, limited);
    return clock.nsecsElapsed() / 1e6;
}

template <typename T>
T *part(QObject &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

// Every situation ticked: the most the list can hold for the range.
void showList(int page, int days)
{
    part<QTabWidget>(*console, "PgC_Suprimentos")->setCurrentIndex(page);
    for (QCheckBox *box : console->findChildren<QCheckBox *>())
        box->setChecked(true);
    auto *final = part<QDateEdit>(*console, "edtDataFinal");
    part<QDateEdit>(*console, "edtDataInicial")->setDate(final->date().addDays(1 - days));
}

void openList(benchmark::State &state, int page, db::Query &list)
{
    showList(page, int(state.range(0)));
    for (auto _ : state)
        console->B_LocalizaClick();
    double server = 0, query = 0;
    int seqScans = 0;
    constexpr int kSamples = 3;
    for (int i = 0; i < kSamples; ++i) {
        const ServerRun run = serverRun(list, false);
        server += run.milliseconds;
        seqScans = run.seqScans;
        query += queryMilliseconds(list);
    }
    printPlan("redispatch list", list, false);
    state.counters["seq_scans"] = seqScans;
    state.counters["rows"] = list.recordCount();
    state.counters["query_ms"] = query / kSamples;
    state.counters["server_ms"] = server / kSamples;
}

// The purchase list and the reference list, one sample of each per iteration, on the same
// parameters: e2e is the console's Localiza, the server times come from EXPLAIN ANALYZE.
void BM_OpenCompras(benchmark::State &state)
{
    showList(0, int(state.range(0)));
    db::Query &list = *console->Qr_Compras;
    const QStringList reference = QString::fromUtf8(kListaDeReferencia).trimmed().split(QLatin1Char('\n'));
    console->B_LocalizaClick(); // warms the caches and binds the parameters
    std::vector<double> e2e, server, oldServer, query, oldQuery;
    int seqScans = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        console->B_LocalizaClick();
        e2e.push_back(clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        const ServerRun run = serverRun(list, true);
        server.push_back(run.milliseconds);
        seqScans = run.seqScans;
        oldServer.push_back(serverRun(list, false, reference).milliseconds);
        query.push_back(queryMilliseconds(list, true));
        oldQuery.push_back(queryMilliseconds(list, false, reference));
        state.ResumeTiming();
    }
    printPlan("purchase list", list, true);
    printPlan("reference purchase list", list, false, reference);
    state.counters["rows"] = list.recordCount();
    state.counters["seq_scans"] = seqScans;
    state.counters["e2e_ms"] = median(e2e);
    state.counters["query_ms"] = median(query);
    state.counters["server_ms"] = median(server);
    state.counters["old_query_ms"] = median(oldQuery);
    state.counters["old_server_ms"] = median(oldServer);
    state.counters["new_vs_old"] = median(server) / median(oldServer);
    state.counters["e2e_vs_server"] = median(e2e) / median(server);
    state.counters["server_best_ms"] = *std::min_element(server.begin(), server.end());
    state.counters["e2e_best_ms"] = *std::min_element(e2e.begin(), e2e.end());
}

void BM_OpenRedespachos(benchmark::State &state) { openList(state, 1, *console->Q_Redespacho); }

void prepareRedispatch()
{
    bench::prepararRedespacho(kNumeroRedespacho, 500);
}

// Fechar on a redispatch whose 500 rows were all counted again: the save in one transaction,
// the situation update and the console's refresh (its redispatch page, one month).
void BM_FecharRedespacho500(benchmark::State &state)
{
    prepareRedispatch();
    showList(1, 30);
    TF_ConferenciaFisicaRedespachoDetalhe detalhe;
    detalhe.ano_ordem_compra = QDate::currentDate().year();
    detalhe.numero_ordem_compra = kNumeroRedespacho;
    auto *itens = part<db::Query>(detalhe, "Q_ItemOrdemCompra");
    auto *fechar = part<QToolButton>(detalhe, "B_Conferir");
    // The closing review asks about counts that differ from the order: close anyway, as a checker would.
    forms::ScopedDialogResponder respostas;
    respostas.answerModalsWith([](QDialog &) { return int(QDialog::Accepted); });
    double quantidade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        exec(QStringLiteral("UPDATE voran_mat.ordem_compra SET situacao_redespacho = 'P'"
                            " WHERE numero_ordem_compra = %1").arg(kNumeroRedespacho));
        detalhe.situacao_fechamento_redespacho = QStringLiteral("P");
        detalhe.show();
        quantidade += 1;
        const int campo = itens->fieldIndex(QStringLiteral("QUANTIDADE_CONFERIDA"));
        for (itens->first(); !itens->eof(); itens->next()) {
            itens->edit();
            itens->setFieldValue(campo, quantidade);
            itens->post();
        }
        itens->first();
        QApplication::processEvents();
        state.ResumeTiming();

        fechar->click();
    }
    state.counters["rows"] = itens->recordCount();
}

BENCHMARK(BM_OpenCompras)->Arg(30)->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCompras)->Arg(730)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRedespachos)->Arg(30)->Arg(730)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FecharRedespacho500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto alias = bench::abrirAliasModulo();
    if (!alias)
        return 1;
    const auto form = std::make_unique<TF_ConferenciaFisicaRedespacho>();
    console = form.get();
    console->resize(1000, 600); // the size the host opens it at
    console->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
