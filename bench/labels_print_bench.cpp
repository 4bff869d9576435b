// The label engine printing for real: time per label from CriarEtq to the label's bytes at a
// network printer on the loopback (box number, lot entry, template layout; confirmation pause
// 0), the same with a field layout, the time per label and the resident memory over one
// 1,000-label job, and 1, 4 and 8 station processes printing 250 box labels each at once (lot
// entry, product shelf, box number; each to a printer of its own) while two consoles list
// purchases every second.
// Connection: CONFERENCIA_BENCH_DB (a libpq connection string); scripts/bench.sh sets it.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include "check/U_ConferenciaFisicaRedespacho.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/AliasModulo.h"
#include "module/ModuleSettings.h"
#include "platform/db/AliasRegistry.h"
#include "module/TDataModule_Library.h"
#include "platform/db/Query.h"
#include "support/print/RawPrinter.h"

namespace {

testsupport::RawPrinter *printer = nullptr;
double umaEtiquetaMs = 0; // mean of the one-label template jobs, for the 1,000-label job's ratio
const char *const kEstacao = "--estacao";
const char *const kConsole = "--console";

void exec(const QString &sql)
{
    db::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.execSql();
}

// Unit, line, product and the two layouts of the benchmark, numbered apart from other data.
void prepararPlanta()
{
    exec(QStringLiteral(R"SQL(DO $$ BEGIN
  DELETE FROM voran_pcp.lote_entrada WHERE sequencial_produto = 9001;
  DELETE FROM voran_ven.layout_exp WHERE id_layout_exp IN (9001, 9002);
  INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) VALUES (9001, 'Unidade Bench') ON CONFLICT DO NOTHING;
  INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma') ON CONFLICT DO NOTHING;
  INSERT INTO voran_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (9001, 9001, 'Câmara') ON CONFLICT DO NOTHING;
  INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) VALUES (9001, 'Picanha', 'KG', 9001) ON CONFLICT DO NOTHING;
  INSERT INTO voran_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_material)
    VALUES (9001, 'P9001', 'Picanha', 'KG', 9001) ON CONFLICT DO NOTHING;
  INSERT INTO voran_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, codigo_fabrica, tipo_processo)
    VALUES (9001, 'Linha Bench', 9001, '7', 'T') ON CONFLICT DO NOTHING;
  INSERT INTO voran_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (9001, NULL, 0) ON CONFLICT DO NOTHING;
  INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES
    (9001, 'Bench ZPL', 1, 1, 'select l.numero_caixa, p.descricao, l.peso from voran_pcp.lote_entrada l join voran_ven.produto p on p.sequencial_produto = l.sequencial_produto where l.numero_caixa = :NUMERO_CAIXA',
     '^XA^FO50,50^A0N,40^FD<<DESCRICAO>>^FS^FO50,100^FD<<PESO>> kg^FS^FO50,150^BCN,80^FD<<NUMERO_CAIXA>>^FS^XZ'),
    (9002, 'Bench campos', 1, 0, 'select l.numero_caixa, p.descricao, l.peso from voran_pcp.lote_entrada l join voran_ven.produto p on p.sequencial_produto = l.sequencial_produto where l.numero_caixa = :NUMERO_CAIXA', NULL);
  INSERT INTO voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (9001, 9002, 1, 1), (9002, 9002, 2, 0);
  INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo) VALUES
    (9001, 9001, 1, 'V', NULL, 20, 'descricao'), (9002, 9001, 2, 'V', 'FM9G990D000', 10, 'peso'), (9003, 9002, 1, 'V', NULL, NULL, 'numero_caixa');
END $$)SQL"));
}

// Shelves of the benchmark's product: eight of 260 slots, all free, and no box of the product.
void prepararPrateleiras()
{
    exec(QStringLiteral(R"SQL(DO $$ BEGIN
  DELETE FROM voran_pcp.item_prateleira WHERE id_prateleira BETWEEN 9001 AND 9008;
  DELETE FROM voran_pcp.prateleira WHERE id_prateleira BETWEEN 9001 AND 9008;
  DELETE FROM voran_pcp.lote_entrada WHERE sequencial_produto = 9001;
  INSERT INTO voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto)
    SELECT 9000 + n, 9000 + n, 'B', 9001 FROM generate_series(1, 8) n;
  INSERT INTO voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem)
    SELECT 900000 + n * 1000 + o, 9000 + n, o FROM generate_series(1, 8) n, generate_series(1, 260) o;
END $$)SQL"));
    // Every run starts from the same tables, not from the dead rows of the runs before it (a plant
    // does not refit its shelves three times a minute).
    exec(QStringLiteral("VACUUM ANALYZE voran_pcp.item_prateleira, voran_pcp.prateleira, voran_pcp.lote_entrada"));
}

TEtiqueta etiqueta(double layout, int quantidade)
{
    TEtiqueta e;
    e.qtdEtiquetas = quantidade;
    e.geraLoteEntrada = true;
    e.imprimeTesteira = true;
    e.sequencialProduto = 9001;
    e.codigoProduto = QStringLiteral("P9001");
    e.idLinhaProducao = 9001;
    e.codigoEmpresa = 9001;
    e.qtdPC = 12;
    e.pesoLiquido = 10.5L;
    e.dataProducao = 46000.5;
    e.dataImpressa = 46000.5;
    e.dataValidade = 46090;
    e.nomeTerminal = QStringLiteral("BENCH");
    e.portaImpressora = QStringLiteral("LPT1");
    e.idLayoutImpressao = layout;
    return e;
}

// Runs one job and waits, with the event loop running, until its labels reached the printer and
// the job has gone. Returns the milliseconds from CriarEtq to the last label's bytes at the printer.
double imprimir(const TEtiqueta &e)
{
    const size_t antes = printer->receivedAt().size();
    const auto inicio = std::chrono::steady_clock::now();
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(e, false);
    // Waits as the host does, in its event loop (the job's steps on this thread run there),
    // until the job is gone.
    if (job) {
        QEventLoop espera;
        QObject::connect(job, &QObject::destroyed, &espera, &QEventLoop::quit);
        espera.exec();
    }
    const std::vector<std::chrono::steady_clock::time_point> recebidas = printer->receivedAt();
    if (recebidas.size() < antes + size_t(e.qtdEtiquetas))
        return -1;
    return std::chrono::duration<double, std::milli>(recebidas.back() - inicio).count();
}

double imprimir(double layout, int quantidade)
{
    return imprimir(etiqueta(layout, quantidade));
}

double percentil(std::vector<double> valores, double p)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    return valores[std::min(valores.size() - 1, size_t(p * double(valores.size() - 1) + 0.5))];
}

// A station: the given number of box labels, one job each as a scale prints them, with lot entry,
// product shelf and box number, to a printer of its own. Writes when its first label started and
// its last ended ("S ms", "E ms", since the epoch), each label's milliseconds ("T ms") and the box
// number of every label its printer received ("C number"), one a line.
int estacao(int quantidade, const QString &terminal)
{
    TEtiqueta e = etiqueta(9001, 1);
    e.atualizaPrateleira = true;
    e.tipoPrateleira = QStringLiteral("P");
    e.nomeTerminal = terminal;
    QFile saida;
    saida.open(stdout, QIODevice::WriteOnly);
    saida.write("S " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n');
    for (int i = 0; i < quantidade; ++i)
        saida.write("T " + QByteArray::number(imprimir(e)) + '\n');
    saida.write("E " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n');
    static const QRegularExpression caixa(QStringLiteral("\\^BCN,80(?:\\^FH.?)?\\^FD([^^]*)\\^FS"));
    for (const QByteArray &rotulo : printer->jobs()) {
        for (auto m = caixa.globalMatch(QString::fromLatin1(rotulo)); m.hasNext();)
            saida.write("C " + m.next().captured(1).toLatin1() + '\n');
    }
    return 0;
}

// A checker at the console: the purchase list of unit 1 over the last month (every situation),
// once a second, until its input closes. Writes each listing's milliseconds, one a line.
int console()
{
    TF_ConferenciaFisicaRedespacho tela;
    tela.resize(1000, 600);
    tela.show();
    tela.findChild<QTabWidget *>(QStringLiteral("PgC_Suprimentos"))->setCurrentIndex(0);
    for (QCheckBox *situacao : tela.findChildren<QCheckBox *>())
        situacao->setChecked(true);
    auto *final = tela.findChild<QDateEdit *>(QStringLiteral("edtDataFinal"));
    tela.findChild<QDateEdit *>(QStringLiteral("edtDataInicial"))->setDate(final->date().addDays(-29));
    QFile saida;
    saida.open(stdout, QIODevice::WriteOnly);
    for (;;) {
        QElapsedTimer t;
        t.start();
        tela.B_LocalizaClick();
        QCoreApplication::processEvents();
        saida.write(QByteArray::number(double(t.nsecsElapsed()) / 1e6) + '\n');
        saida.flush();
        pollfd entrada{0, POLLIN, 0};
        const int espera = std::max(0, 1000 - int(t.elapsed()));
        if (::poll(&entrada, 1, espera) > 0) {
            char c;
            if (::read(0, &c, 1) <= 0)
                return 0;
        }
    }
}

// The machine's CPU time so far, busy and idle, in clock ticks of all cores together.
struct TempoCpu
{
    qint64 ocupado = 0, ocioso = 0;

    static TempoCpu agora()
    {
        QFile f(QStringLiteral("/proc/stat"));
        f.open(QIODevice::ReadOnly);
        const QList<QByteArray> campos = f.readLine().simplified().split(' '); // cpu user nice system idle iowait irq softirq steal
        TempoCpu t;
        for (int i = 1; i < campos.size() && i <= 8; ++i)
            (i == 4 || i == 5 ? t.ocioso : t.ocupado) += campos[i].toLongLong();
        return t;
    }
};

struct Rodada
{
    double segundos = 0;         // from the first label's start to the last one's end
    double cpuOcupada = 0;       // share of the machine's cores busy while the stations ran
    std::vector<double> tempos;  // per label
    QStringList caixas;          // box numbers the printers received
    std::vector<double> listas;  // the consoles' listings
};

// The stations at once, each its own process as on the plant floor, with two consoles listing
// alongside; waits for the stations, then ends the consoles.
Rodada rodada(int estacoes, int etiquetas)
{
    Rodada r;
    auto processo = [](const QStringList &argumentos) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), argumentos);
        p->waitForStarted(-1);
        return p;
    };
    std::vector<std::unique_ptr<QProcess>> consoles;
    for (int i = 0; i < 2; ++i)
        consoles.push_back(processo({QString::fromLatin1(kConsole)}));
    // The stations start once the consoles list, as on a plant floor where they are already open.
    QByteArray listas; // the consoles' output, one listing a line
    for (auto &c : consoles) {
        while (!c->canReadLine() && c->waitForReadyRead(60000)) {
        }
        listas += c->readLine();
    }
    std::vector<std::unique_ptr<QProcess>> processos;
    const TempoCpu cpuAntes = TempoCpu::agora();
    for (int i = 0; i < estacoes; ++i)
        processos.push_back(processo({QString::fromLatin1(kEstacao), QString::number(etiquetas), QStringLiteral("BENCH%1").arg(i + 1)}));
    for (auto &p : processos)
        p->waitForFinished(-1);
    const TempoCpu cpuDepois = TempoCpu::agora();
    const double ocupado = double(cpuDepois.ocupado - cpuAntes.ocupado), ocioso = double(cpuDepois.ocioso - cpuAntes.ocioso);
    r.cpuOcupada = ocupado + ocioso > 0 ? ocupado / (ocupado + ocioso) : 0;
    qint64 inicio = std::numeric_limits<qint64>::max(), fim = 0;
    for (auto &p : processos) {
        for (const QByteArray &linha : p->readAllStandardOutput().split('\n')) {
            if (linha.startsWith("S "))
                inicio = std::min(inicio, linha.mid(2).toLongLong());
            else if (linha.startsWith("E "))
                fim = std::max(fim, linha.mid(2).toLongLong());
            else if (linha.startsWith("T "))
                r.tempos.push_back(linha.mid(2).toDouble());
            else if (linha.startsWith("C "))
                r.caixas << QString::fromLatin1(linha.mid(2));
        }
    }
    r.segundos = double(fim - inicio) / 1000.0;
    for (auto &c : consoles) {
        c->closeWriteChannel();
        c->waitForFinished(-1);
        listas += c->readAllStandardOutput();
    }
    for (const QByteArray &linha : listas.split('\n'))
        if (!linha.isEmpty())
            r.listas.push_back(linha.toDouble());
    return r;
}

QString um(const QString &sql)
{
    db::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.open();
    return q.field(0).asString();
}

QStringList linhas(const QString &sql)
{
    db::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.open();
    QStringList valores;
    for (q.first(); !q.eof(); q.next())
        valores << q.field(0).asString();
    return valores;
}

qint64 residenteKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void BM_EtiquetaModelo(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        const double ms = imprimir(9001, 1);
        total += ms;
        state.SetIterationTime(ms / 1000);
    }
    umaEtiquetaMs = total / double(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EtiquetaModelo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

void BM_EtiquetaCampos(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(imprimir(9002, 1) / 1000);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EtiquetaCampos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

// The print request of 150 labels: "Sim" starts one one-label job per label at once, with the
// operator's confirmation pause setting (800 ms) and no confirmation panel, to a network printer
// on the loopback. Seconds from the start of the first job to the last label at the printer.
void BM_SolicitacaoImpressao150(benchmark::State &state)
{
    constexpr int kEtiquetas = 150;
    moduleSettings()->setValue(QStringLiteral("labels/confirmationPauseMs"), 800);
    for (auto _ : state) {
        const int antes = int(printer->jobs().size());
        QList<QPointer<TGeraEtiquetaTesteira>> jobs;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kEtiquetas; ++i)
            jobs.append(TGeraEtiquetaTesteira::CriarEtq(etiqueta(9001, 1), false));
        double segundos = -1;
        QDeadlineTimer limite(600000);
        while (!limite.hasExpired()) {
            if (segundos < 0 && printer->jobs().size() >= antes + kEtiquetas)
                segundos = double(t.nsecsElapsed()) / 1e9;
            if (segundos >= 0 && std::none_of(jobs.begin(), jobs.end(), [](const auto &j) { return !j.isNull(); }))
                break;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::usleep(100);
        }
        state.SetIterationTime(segundos);
        state.counters["seconds_sim_to_last_label"] = segundos;
        state.counters["labels_at_printer"] = double(printer->jobs().size() - antes);
    }
    moduleSettings()->setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
}
BENCHMARK(BM_SolicitacaoImpressao150)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One job of 1,000 labels: resident memory after 100 labels and at the end.
void BM_Trabalho1000Etiquetas(benchmark::State &state)
{
    for (auto _ : state) {
        const double primeiras = imprimir(9001, 100);
        const qint64 depois100 = residenteKb();
        const double porEtiqueta = (primeiras + imprimir(9001, 900)) / 1000;
        state.counters["ms_per_label"] = porEtiqueta;
        if (umaEtiquetaMs > 0)
            state.counters["one_label_job_vs_label_in_job"] = umaEtiquetaMs / porEtiqueta;
        state.counters["rss_kb_after_100"] = double(depois100);
        state.counters["rss_kb_after_1000"] = double(residenteKb());
    }
}
BENCHMARK(BM_Trabalho1000Etiquetas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// 1, 4 and 8 stations of 250 box labels each (lot entry, product shelf, box number), each station
// its own process with its own network printer, while two consoles list purchases every second:
// labels per second, per-label p50 and p99, the consoles' p99, and whether anything was lost:
// every label asked for reached its printer, every box there has its lot entry and its slot, and
// the boxes recorded are exactly those printed (none given twice, none undone).
double umaEstacaoPorSegundo = 0;

void BM_Estacoes(benchmark::State &state)
{
    constexpr int kPorEstacao = 250;
    const int estacoes = int(state.range(0));
    for (auto _ : state) {
        prepararPrateleiras();
        const QString ultimaDesfeita = um(QStringLiteral(
            "select coalesce(max(id_lote_entrada_cancelamento), 0) from voran_pcp.lote_entrada_cancelamento"));
        const Rodada r = rodada(estacoes, kPorEstacao);
        const double porSegundo = double(r.tempos.size()) / r.segundos;
        if (estacoes == 1)
            umaEstacaoPorSegundo = porSegundo;
        const QStringList gravadas = linhas(QStringLiteral(
            "select l.numero_caixa from voran_pcp.lote_entrada l where l.sequencial_produto = 9001 and exists "
            "(select 1 from voran_pcp.item_prateleira i where i.id_lote_entrada = l.id_lote_entrada)"));
        const int pedidas = estacoes * kPorEstacao;
        QStringList impressas = r.caixas;
        impressas.sort();
        const int repetidas = int(impressas.removeDuplicates());
        QStringList comRegistros = gravadas;
        comRegistros.sort();
        const int lotes = um(QStringLiteral("select count(*) from voran_pcp.lote_entrada where sequencial_produto = 9001")).toInt();
        const int desfeitas = um(QStringLiteral(
            "select count(*) from voran_pcp.lote_entrada_cancelamento where sequencial_produto = 9001 "
            "and id_lote_entrada_cancelamento > %1").arg(ultimaDesfeita)).toInt();
        state.counters["stations"] = estacoes;
        state.counters["labels_asked"] = pedidas;
        state.counters["labels_at_printers"] = double(r.caixas.size());
        state.counters["labels_per_s"] = porSegundo;
        state.counters["cpu_busy"] = r.cpuOcupada;
        if (umaEstacaoPorSegundo > 0)
            state.counters["vs_one_station"] = porSegundo / umaEstacaoPorSegundo;
        state.counters["p50_ms"] = percentil(r.tempos, 0.50);
        state.counters["p99_ms"] = percentil(r.tempos, 0.99);
        state.counters["console_listings"] = double(r.listas.size());
        state.counters["console_p99_ms"] = percentil(r.listas, 0.99);
        // Nothing lost: as many labels at the printers as asked for, each box once, every one of
        // them recorded with its slot, no other box recorded, and no label undone.
        state.counters["lost"] = double(std::abs(pedidas - int(r.caixas.size())) + std::abs(pedidas - lotes)
                                        + int(impressas != comRegistros) + repetidas + desfeitas);
        state.counters["undone"] = desfeitas;
    }
}
BENCHMARK(BM_Estacoes)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir pasta;
    testsupport::RawPrinter zebra;
    printer = &zebra;
    const QString ini = pasta.filePath(QStringLiteral("conferencia.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("ports/LPT1"), QString::fromLatin1(zebra.url()));
        s.setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
    }
    qputenv("CONFERENCIA_SETTINGS", ini.toUtf8());
    qputenv("TMPDIR", pasta.path().toUtf8());

    TDataModule_Library dm;
    DataModule_Library = &dm;
    dm.Database1().setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(qgetenv("CONFERENCIA_BENCH_DB"))});
    dm.Database1().open();
    // Statements that name no alias (the console's) run on the module's, as the load step has it.
    db::aliases::setDefaultName(aliasModulo());
    if (argc == 2 && qstrcmp(argv[1], kConsole) == 0) {
        const int r = console();
        DataModule_Library = nullptr;
        return r;
    }
    if (argc == 4 && qstrcmp(argv[1], kEstacao) == 0) {
        const int r = estacao(QByteArray(argv[2]).toInt(), QString::fromLatin1(argv[3]));
        TGeraEtiquetaTesteira::encerrarTodas();
        DataModule_Library = nullptr;
        return r;
    }
    prepararPlanta();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TGeraEtiquetaTesteira::encerrarTodas();
    DataModule_Library = nullptr;
    return 0;
}
