#include <QMainWindow>
#include <QMutex>
#include <QProgressBar>
#include <QStatusBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LabelFixture.h"
#include "labels/SecaoCriticaEtiqueta.h"

namespace {

// A production screen as small as it gets: a progress bar, a status bar and the confirmation
// panel, whose every message and every showing is recorded.
class TelaProducao : public QMainWindow
{
public:
    TelaProducao()
    {
        barra = new QProgressBar(this);
        setCentralWidget(barra);
        painel = new QFrame(this);
        painel->setObjectName(QStringLiteral("pnlConfirmaPesagem"));
        painel->hide();
        painel->installEventFilter(&filtro);
        filtro.onShow = [this] {
            ++painelMostrado;
            if (onPainel)
                onPainel();
        };
        connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString &m) {
            if (!m.isEmpty())
                status << m;
        });
        show();
    }
    void ligar(TEtiqueta &e)
    {
        e.BarraProgressao = barra;
        e.BarraStatus = statusBar();
        e.pnlConfirmaPesagem = painel;
    }

    struct Filtro : QObject
    {
        std::function<void()> onShow;
        bool eventFilter(QObject *, QEvent *ev) override
        {
            if (ev->type() == QEvent::Show && onShow)
                onShow();
            return false;
        }
    } filtro;
    QProgressBar *barra;
    QFrame *painel;
    QStringList status;
    int painelMostrado = 0;
    std::function<void()> onPainel;
};

using Geracao = LabelFixture;

} // namespace

// A count of 0 or less makes one label; the screen sees the count passed in first, then the
// label done, the bar full and the confirmation panel once.
TEST_F(Geracao, CountOfZeroOrLessMakesOneLabelAndTheScreenFollows)
{
    for (int qtd : {0, -3}) {
        SCOPED_TRACE(qtd);
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada"));
        TelaProducao tela;
        TEtiqueta e = etiquetaBasica(qtd);
        tela.ligar(e);
        executar(e);
        EXPECT_EQ(tela.status, (QStringList{QStringLiteral("Etiquetas : 1 de %1").arg(qtd), "Etiquetas Impressas: 1 de 1"}));
        EXPECT_EQ(tela.barra->maximum(), 1);
        EXPECT_EQ(tela.barra->value(), 1);
        EXPECT_EQ(tela.painelMostrado, 1);
        EXPECT_FALSE(tela.painel->isVisible());
        EXPECT_EQ(caixas().size(), 1);
    }
}

// "ISENTO" in any case is never numbered; a supplied number serves the first label only; an
// empty one is drawn for every label, in the unit's picture.
TEST_F(Geracao, BoxNumbersOfAJob)
{
    struct Case
    {
        const char *numero;
        double linha;
        QStringList esperadas;
    };
    const Case cases[] = {
        {"isento", 1, {"isento", "isento", "isento"}},
        {"ABC-9", 1, {"ABC-9", "00000001", "00000002"}},
        {"", 1, {"00000003", "00000004", "00000005"}},
        {"", 2, {"CX000006007", "CX000007007"}},     // unit 2: picture and factory code
        {"", 3, {}},                                 // factory code wanted, line has none: refused
        {"", 4, {"00000009"}},                       // unit without settings: eight digits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numero);
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada"));
        TEtiqueta e = etiquetaBasica(int(c.esperadas.size()));
        e.numeroCaixa = QString::fromUtf8(c.numero);
        e.idLinhaProducao = c.linha;
        executar(e);
        EXPECT_EQ(caixas(), c.esperadas);
    }
}

// A stop asked for before the first label: nothing is made and the lock is free again.
TEST_F(Geracao, StopBeforeTheFirstLabel)
{
    SecaoCriticaEtiqueta->lock(); // another port job is printing
    QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(etiquetaBasica(3), false);
    bool terminado = false;
    QObject::connect(job, &QThread::finished, job, [&, j = job.data()] { terminado = j->processoTerminado(); }, Qt::DirectConnection);
    job->requestInterruption();
    SecaoCriticaEtiqueta->unlock();
    aguardar(job);
    EXPECT_TRUE(terminado);
    EXPECT_TRUE(caixas().isEmpty());
    ASSERT_TRUE(SecaoCriticaEtiqueta->tryLock());
    SecaoCriticaEtiqueta->unlock();
}

// A rejected raw-material return label ends its job; any other rejected label is skipped and
// the job goes on.
TEST_F(Geracao, RejectedLabelEndsOnlyAReturnJob)
{
    // A return needs its production order started.
    db.exec(QStringLiteral("insert into voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao)"
                           " values (1, 1, 1, current_date);"
                           "insert into voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, evento) values (1, 'I')"));
    for (bool retorno : {true, false}) {
        SCOPED_TRACE(retorno);
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada; update voran_pcp.linha_producao set codigo_fabrica = '7'"));
        mensagens.clear();
        TelaProducao tela;
        TEtiqueta e = etiquetaBasica(3);
        tela.ligar(e);
        e.validaTesteira = true;
        e.origemProcessoLinha = QStringLiteral("T");
        e.imprimeCodigoFabricaCodBar = true;
        e.etiquetaRetornoMateriaPrima = retorno;
        e.idTabelaPcp = 1.0;
        // After the first good label the line loses its factory code; the message puts it back.
        tela.onPainel = [&] { db.exec(QStringLiteral("update voran_pcp.linha_producao set codigo_fabrica = null")); };
        onMensagem = [&](TF_MensagemPadrao &) {
            tela.onPainel = nullptr;
            db.exec(QStringLiteral("update voran_pcp.linha_producao set codigo_fabrica = '7'"));
        };
        executar(e);
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].texto, "É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => 1");
        EXPECT_EQ(mensagens[0].fonte, 20);
        EXPECT_EQ(caixas().size(), retorno ? 1 : 2);
        // The labels that printed, the rejected one beside them.
        EXPECT_EQ(tela.status.last().toStdString(), retorno ? "Etiquetas Impressas: 1 de 3 - rejeitadas: 1, desfeitas: 0"
                                                            : "Etiquetas Impressas: 2 de 3 - rejeitadas: 1, desfeitas: 0");
        onMensagem = nullptr;
    }
}

// A second copy whose primary print fails: the secondary is not sent, the box gets its earlier
// second-copy mark back, the record of the copy stays, and no confirmation is shown.
TEST_F(Geracao, FailedPrimaryPrintOfASecondCopy)
{
    db.exec(QStringLiteral("insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto) values (500, 'CX-500', 100)"));
    // A field layout that prints to LPT1, which the settings map nowhere.
    db.exec(QStringLiteral("insert into voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values (1, 'Caixa', 1, 0, 'select 1 a');"
                           "insert into voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values (1, 1, 1, 0);"
                           "insert into voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo) values (1, 1, 1, 'C', 'x')"));
    TelaProducao tela;
    TEtiqueta e = etiquetaBasica(1);
    tela.ligar(e);
    e.geraLoteEntrada = false;
    e.imprimeTesteira = true;
    e.seta2ViaImpressa = true;
    e.numeroCaixa = QStringLiteral("CX-500");
    e.idLoteEntrada = 500.0;
    e.idMotivoSegundaVia = 3.0;
    e.idLayoutImpressao = 1;
    e.idLayoutImpressaoSecundaria = 1;
    e.portaImpressora = QStringLiteral("LPT1");
    executar(e);
    ASSERT_EQ(mensagens.size(), 1) << "the secondary layout is never sent";
    EXPECT_EQ(mensagens[0].texto, "Problemas ao abrir a porta LPT1 da impressora !"); // nothing can have come out
    EXPECT_EQ(db.scalar(QStringLiteral("select segunda_via from voran_pcp.lote_entrada where id_lote_entrada = 500")), "0");
    // The record of the copy stays.
    EXPECT_EQ(db.rows(QStringLiteral("select id_lote_entrada from voran_pcp.segunda_via")), QStringList{"500"});
    EXPECT_EQ(tela.painelMostrado, 0);
}

// Port jobs run one after the other; a spooler job started meanwhile runs at once.
TEST_F(Geracao, PortJobsOneAtATimeWhileASpoolerJobRuns)
{
    QStringList eventos;
    TelaProducao a, b, c;
    auto registrar = [&eventos](TelaProducao &t, const QString &nome) {
        QObject::connect(t.statusBar(), &QStatusBar::messageChanged, &t, [&eventos, nome](const QString &m) {
            if (!m.isEmpty())
                eventos << nome + QLatin1Char(':') + m;
        });
    };
    registrar(a, QStringLiteral("A"));
    registrar(b, QStringLiteral("B"));
    registrar(c, QStringLiteral("C"));
    TEtiqueta ea = etiquetaBasica(2), eb = etiquetaBasica(1), ec = etiquetaBasica(1);
    a.ligar(ea);
    b.ligar(eb);
    c.ligar(ec);
    ec.usaSpoolImpressora = true;
    QPointer<TGeraEtiquetaTesteira> jobB, jobC;
    a.onPainel = [&] {
        if (jobC || jobB)
            return;
        // Job A holds the lock and waits for its screen: start the others now.
        jobB = TGeraEtiquetaTesteira::CriarEtq(eb, false);
        jobC = TGeraEtiquetaTesteira::CriarEtq(ec, false);
        aguardar(jobC);
        QTest::qWait(100);
        EXPECT_TRUE(jobB) << "the second port job waits for the first";
    };
    QPointer<TGeraEtiquetaTesteira> jobA = TGeraEtiquetaTesteira::CriarEtq(ea, false);
    aguardar(jobA);
    aguardar(jobB);
    const auto posicao = [&](const QString &e) { return eventos.indexOf(e); };
    ASSERT_GE(posicao("C:Etiquetas Impressas: 1 de 1"), 0);
    EXPECT_LT(posicao("C:Etiquetas Impressas: 1 de 1"), posicao("A:Etiquetas Impressas: 2 de 2"));
    EXPECT_LT(posicao("A:Etiquetas Impressas: 2 de 2"), posicao("B:Etiquetas : 1 de 1"));
    EXPECT_EQ(caixas().size(), 4);
}

// An internal-label job makes one label whatever count it carries.
TEST_F(Geracao, InternalLabelJobMakesOneLabel)
{
    TelaProducao tela;
    TEtiqueta e = etiquetaBasica(5);
    tela.ligar(e);
    executar(e, true);
    EXPECT_EQ(caixas().size(), 1);
    EXPECT_EQ(tela.status.first(), "Etiquetas : 1 de 1");
}

// A shelf that cannot be given undoes the label without a word (reason 01) and the job goes
// on; a slaughter lot that cannot be written is reported, undoes the label (reason 06) and
// ends the job.
TEST_F(Geracao, ShelfAndSlaughterLotFailures)
{
    // Two entries with the box number the next label will get: the shelf block cannot tell
    // which one to place.
    db.exec(QStringLiteral(
        "insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto) values (801, '00000001', 100), (802, '00000001', 100);"
        "insert into voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) values (1, 1, 'A', 100);"
        "insert into voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) values (11, 1, 1), (12, 1, 1);"));
    TEtiqueta prateleira = etiquetaBasica(2);
    prateleira.atualizaPrateleira = true;
    prateleira.tipoPrateleira = QStringLiteral("P");
    executar(prateleira);
    // The box that got no slot is neither kept nor confirmed, and the operator hears of it.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_THAT(mensagens[0].texto.toStdString(), ::testing::StartsWith("Problemas ao gerar Etiqueta Testeira! \r"));
    mensagens.clear();
    EXPECT_EQ(caixas(), (QStringList{"00000002", "00000001", "00000001"})) << "the first label's entry is undone";
    const QStringList log = db.rows(QStringLiteral("select numero_caixa || '|' || left(motivo, 3) from voran_pcp.lote_entrada_cancelamento"));
    EXPECT_EQ(log, QStringList{"00000001|01-"});

    TEtiqueta lotes = etiquetaBasica(2);
    lotes.atualizaLoteAbate = 1;
    lotes.listaLoteAbate = std::make_shared<TListaLoteAbate>();
    auto lote = std::make_unique<TLoteAbate>();
    lote->idLoteAbate = 999.0; // no such slaughter lot
    lote->quantidadePeca = 2.0;
    lotes.listaLoteAbate->emplace_back(QString(), std::move(lote));
    executar(lotes);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_THAT(mensagens[0].texto.toStdString(), ::testing::StartsWith("Problemas ao gerar Etiqueta Testeira! \r"));
    EXPECT_EQ(mensagens[0].fonte, 12);
    EXPECT_EQ(caixas().size(), 3) << "the label is undone and the job ends";
    EXPECT_EQ(db.scalar(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento where motivo like '06-%'")),
              QStringLiteral("06-") + mensagens[0].texto);
}
