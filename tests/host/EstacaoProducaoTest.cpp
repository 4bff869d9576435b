// The host's production station on the demo plant: labels printed through the label engine to a
// network printer, the engine's rejections, second copies and the station's own checks.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QSettings>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

#include "forms/CampoNumero.h"
#include "forms/DataGrid.h"
#include "forms/GrupoMensagens.h"
#include "forms/ScopedDialogResponder.h"
#include "forms/AvisoMensagemPadrao.h"
#include "forms/TF_MensagemPadrao.h"
#include "forms/TF_VisualizarEtiqueta.h"
#include "host/producao/EstacaoProducao.h"
#include "host/producao/ListaConsulta.h"
#include "module/TDataModule_Library.h"
#include "support/TestDatabase.h"
#include "support/print/RawPrinter.h"

// Readable values in test failures.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *out) { *out << '[' << list.join(" | ").toStdString() << ']'; }

namespace {

// The host's connection with its session prepared, the host's data module on it, the demo
// plant, jobs without the confirmation pause and every dialog answered and recorded.
class EstacaoProducaoTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        const QString ini = settingsDir.filePath(QStringLiteral("conferencia.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
        previousSettings = qgetenv("CONFERENCIA_SETTINGS");
        qputenv("CONFERENCIA_SETTINGS", ini.toUtf8());

        db.loadDemoPlant();
        conn = db.connect();
        ASSERT_EQ(PQstatus(conn.get()), CONNECTION_OK);
        for (const char *sql : {"SET ROLE voran_user", "CALL voran.set_nls_parameters()", "CALL voran.pkg_voran__set_empresa(1)"})
            PQclear(PQexec(conn.get(), sql));
        dados = std::make_unique<TDataModule_Library>();
        dados->adoptConnection(conn.get());

        definirAvisoOperador(&avisoMensagemPadrao()); // as the host program does
        answers.answerModalsWith([this](QDialog &d) {
            if (auto *m = qobject_cast<TF_MensagemPadrao *>(&d)) {
                mensagens << m->mensagem();
                if (m->btnParar->isVisibleTo(m))
                    return respostaMensagem;
            }
            if (auto *v = qobject_cast<TF_VisualizarEtiqueta *>(&d))
                visualizadas << v->pnlVisualizacao->etiquetas();
            return int(QDialog::Accepted);
        });
        estacao = std::make_unique<EstacaoProducao>();
        estacao->findChild<QComboBox *>(QStringLiteral("cbPorta"))->setCurrentText(QString::fromLatin1(printer.url()));
    }
    void TearDown() override
    {
        estacao.reset();
        definirAvisoOperador(nullptr);
        dados.reset();
        qputenv("CONFERENCIA_SETTINGS", previousSettings);
    }

    template <class T> T *campo(const char *nome) { return estacao->findChild<T *>(QLatin1String(nome)); }
    void escolherItem(int item)
    {
        ASSERT_TRUE(producao::escolher(*campo<QComboBox>("cbItem"), QStringLiteral("ID_ITEM_TABELA_PCP"), item));
    }

    // Starts the job and waits until it has ended.
    void imprimir()
    {
        estacao->imprimir();
        QDeadlineTimer limite(30000);
        while (estacao->trabalho() && !limite.hasExpired())
            QTest::qWait(5);
        ASSERT_EQ(estacao->trabalho(), nullptr) << "the job did not end";
    }
    // Types into a number box as the person would, Enter at the end.
    void digitar(const char *nome, const char *texto)
    {
        auto *box = campo<forms::CampoNumero>(nome);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(texto));
        QTest::keyClick(box, Qt::Key_Return);
    }
    int linhas(const char *grade) { return campo<forms::DataGrid>(grade)->model()->rowCount(); }
    QString conta(const QString &sql) const { return db.scalar(sql); }

    QTemporaryDir settingsDir;
    QByteArray previousSettings;
    testsupport::PgConnection conn;
    std::unique_ptr<TDataModule_Library> dados;
    forms::ScopedDialogResponder answers;
    QStringList mensagens;
    int respostaMensagem = QDialog::Accepted; // to a message that offers to stop the job
    QList<forms::EtiquetaVisualizada> visualizadas;
    testsupport::RawPrinter printer;
    std::unique_ptr<EstacaoProducao> estacao;
};

} // namespace

// A valid label of the deboning order: numbered, recorded with its shelf slot and slaughter lot,
// printed, and the station's bars and lists show it.
TEST_F(EstacaoProducaoTest, ValidLabelIsRecordedPrintedAndShown)
{
    escolherItem(1);
    EXPECT_EQ(campo<QComboBox>("cbProduto")->currentData().toMap().value(QStringLiteral("CODIGO_PRODUTO")).toString(),
              QStringLiteral("10001"));
    digitar("sePecas", "5");
    digitar("sePesoLiquido", "12,5");
    campo<QCheckBox>("ckPrateleira")->setChecked(true);
    campo<QCheckBox>("ckLoteAbate")->setChecked(true);
    const int caixasAntes = linhas("Q_Rastreabilidade");

    imprimir();

    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
    const QList<QByteArray> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    const QString caixa = conta(QStringLiteral("select numero_caixa from voran_pcp.lote_entrada where id_lote_entrada > 100"));
    ASSERT_FALSE(caixa.isEmpty());
    EXPECT_TRUE(jobs.first().contains(caixa.toUtf8())) << jobs.first().toStdString();
    EXPECT_TRUE(jobs.first().contains("PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(conta(QStringLiteral("select quantidade || '|' || peso || '|' || id_item_tabela_pcp || '|' || id_linha_producao"
                                   "  from voran_pcp.lote_entrada where numero_caixa = '%1'").arg(caixa)),
              QStringLiteral("5|12.500|1|1"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.item_prateleira i join voran_pcp.lote_entrada l"
                                   "  using (id_lote_entrada) where l.numero_caixa = '%1'").arg(caixa)),
              QStringLiteral("1"));
    EXPECT_EQ(conta(QStringLiteral("select string_agg(a.quantidade_peca::text, ',') from voran_pcp.lote_entrada_lote_abate a"
                                   "  join voran_pcp.lote_entrada l using (id_lote_entrada) where l.numero_caixa = '%1'").arg(caixa)),
              QStringLiteral("5"));

    EXPECT_EQ(estacao->statusBar()->currentMessage(), QStringLiteral("Etiquetas Impressas: 1 de 1"));
    EXPECT_EQ(estacao->findChild<QProgressBar *>()->value(), 1);
    EXPECT_EQ(linhas("Q_Rastreabilidade"), caixasAntes + 1);
    const QAbstractItemModel &saldo = *campo<forms::DataGrid>("Q_SaldoProducao")->model();
    EXPECT_EQ(saldo.index(0, saldo.columnCount() - 3).data().toString(), QStringLiteral("4")); // boxes of Picanha
}

// Each main check of the engine rejects from the station (the Picanha has no Chinese description
// here): the message is shown, nothing is
// recorded or printed, and the station is ready for the next job.
TEST_F(EstacaoProducaoTest, RejectedLabelsShowTheEngineMessageAndLeaveNoTrace)
{
    struct Caso
    {
        int item;
        int produto;
        int pecas;
        double peso;
        int idioma;
        QString mensagem;
    };
    const QList<Caso> casos{
        {2, 2, 1, 10, 1, QStringLiteral("Item em Pausa!")},
        {3, 3, 1, 10, 1, QStringLiteral("Item já concluído!")},
        {1, 1, 1, 0, 1, QStringLiteral("Peso inválido!\rPeso 0(zerado)!")},
        {1, 1, 1, 10, 4, QStringLiteral("Idioma não cadastrado para o produto selecionado!")},
        {1, 1, 10, 10, 1,
         QStringLiteral("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (10) ultrapassou a quantidade "
                        "restante possível(6) em Relação a Matéria Prima que Entrou na Produção!")},
    };
    db.exec(QStringLiteral("delete from voran_ven.produto_pcp where sequencial_produto = 1 and id_idioma = 4"));
    const QString entradas = conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        mensagens.clear();
        escolherItem(c.item);
        producao::escolher(*campo<QComboBox>("cbProduto"), QStringLiteral("SEQUENCIAL_PRODUTO"), c.produto);
        campo<forms::CampoNumero>("sePecas")->setValue(c.pecas);
        campo<forms::CampoNumero>("sePesoLiquido")->setValue(c.peso);
        auto *idioma = campo<QComboBox>("cbIdioma");
        idioma->setCurrentIndex(idioma->findData(c.idioma));
        imprimir();
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
        EXPECT_TRUE(estacao->findChild<QWidget *>(QStringLiteral("B_Imprimir"))->isEnabled());
    }
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), entradas);
    EXPECT_TRUE(printer.jobs().isEmpty());
}

// A second copy reprints a box that exists and records the copy; its preview is what then
// prints. A box that does not exist is refused by the station before any job starts.
TEST_F(EstacaoProducaoTest, SecondCopyReprintsAnExistingBoxOnly)
{
    campo<QCheckBox>("ckValidar")->setChecked(false);
    campo<QCheckBox>("ckSegundaVia")->setChecked(true);
    auto *caixa = campo<QLineEdit>("edCaixaSegundaVia");
    caixa->setText(QStringLiteral("9999999999"));
    estacao->imprimir();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Caixa 9999999999 não encontrada.")});
    EXPECT_EQ(estacao->trabalho(), nullptr);

    const QString entradas = conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada"));
    caixa->setText(QStringLiteral("0000902007"));
    estacao->visualizar();
    ASSERT_EQ(visualizadas.size(), 1);
    EXPECT_TRUE(visualizadas.first().erro.isEmpty()) << visualizadas.first().erro.toStdString();
    EXPECT_TRUE(printer.jobs().isEmpty());
    imprimir();
    ASSERT_EQ(printer.waitForJobs(1).size(), 1);
    EXPECT_TRUE(printer.jobs().first().contains("0000902007"));
    EXPECT_EQ(printer.jobs().first().trimmed(), visualizadas.first().texto.trimmed());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.segunda_via where id_lote_entrada = 2")), QStringLiteral("1"));
    EXPECT_EQ(conta(QStringLiteral("select segunda_via from voran_pcp.lote_entrada where id_lote_entrada = 2")), QStringLiteral("1"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), entradas);
}

// The Fraldinha's GTIN has a wrong check digit. Visualizar shows the problem in red beside the
// label; with labels/gs1Check = refuse its label is rejected before anything is recorded, with
// the default (warn) it prints.
TEST_F(EstacaoProducaoTest, GtinWithAWrongCheckDigitIsShownAndRefusedWhenAsked)
{
    QString vermelho;
    answers.answerModalsWith([&](QDialog &d) {
        if (auto *m = qobject_cast<TF_MensagemPadrao *>(&d))
            mensagens << m->mensagem();
        if (auto *v = qobject_cast<TF_VisualizarEtiqueta *>(&d)) {
            const auto *gs1 = v->findChild<QLabel *>(QStringLiteral("lblProblemasGs1"));
            if (gs1 && !gs1->isHidden() && gs1->styleSheet().contains(QStringLiteral("color: #c00000")))
                vermelho = gs1->text();
        }
        return int(QDialog::Accepted);
    });
    escolherItem(1);
    ASSERT_TRUE(producao::escolher(*campo<QComboBox>("cbProduto"), QStringLiteral("SEQUENCIAL_PRODUTO"), 7));
    campo<QCheckBox>("ckValidar")->setChecked(false);
    campo<QCheckBox>("ckLoteEntrada")->setChecked(true);
    campo<forms::CampoNumero>("sePecas")->setValue(4);
    campo<forms::CampoNumero>("sePesoLiquido")->setValue(12.5);

    estacao->visualizar();
    EXPECT_TRUE(vermelho.contains(QStringLiteral("AI (01) \"17891234300070\": posição 14: dígito verificador '0' errado, o certo é '9'")))
        << vermelho.toStdString();

    const QString ini = settingsDir.filePath(QStringLiteral("conferencia.ini"));
    const QString entradas = conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada"));
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("labels/gs1Check"), QStringLiteral("refuse"));
    imprimir();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith(QStringLiteral("Etiqueta não impressa: código GS1 com erro!\r")));
    EXPECT_TRUE(mensagens.first().contains(QStringLiteral("AI (01)"))) << mensagens.first().toStdString();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), entradas);
    EXPECT_TRUE(printer.jobs().isEmpty());

    mensagens.clear();
    QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("labels/gs1Check"));
    imprimir();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(printer.waitForJobs(1).size(), 1);
    EXPECT_TRUE(printer.jobs().first().contains("(01)17891234300070"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), QString::number(entradas.toInt() + 1));
}

// Weights and counts are read in the interface language, a keypad's point being the decimal
// point; what the language does not write as a number is refused with a message and the value
// stays what it was.
TEST_F(EstacaoProducaoTest, NumbersAreReadInTheInterfaceLanguageOrRefused)
{
    struct Caso
    {
        int idioma;
        const char *campo;
        const char *digitado;
        double valor; // after typing; 10 (the value before) when refused
        bool recusado;
        const char *mostrado;
        const char *motivo = nullptr; // part of the refusal's message
    };
    const Caso casos[] = {
        {1, "sePesoLiquido", "12,5", 12.5, false, "12,500"},
        {1, "sePesoLiquido", "12.5", 12.5, false, "12,500"},
        {1, "sePesoLiquido", "0.750", 0.75, false, "0,750"},
        // 1 250 kg or 1,25 kg: the station never guesses.
        {1, "sePesoLiquido", "1.250", 10, true, "1.250", "1.250: escreva 1250 ou 1,25"},
        {2, "sePesoLiquido", "1.250", 10, true, "1.250", "1.250: escriba 1250 o 1,25"},
        {1, "sePesoLiquido", "1.234,5", 10, true, "1.234,5", "escreva 1234,5"},
        {1, "sePesoLiquido", "doze", 10, true, "doze"},
        {2, "sePesoLiquido", "12,5", 12.5, false, "12,500"},
        {2, "sePesoLiquido", "12.5", 12.5, false, "12,500"},
        {3, "sePesoLiquido", "12.5", 12.5, false, "12.500"},
        {3, "sePesoLiquido", "12,5", 10, true, "12,5"},
        {1, "sePecas", "1.5", 10, true, "1.5"},
        {3, "seEtiquetas", "1,000", 10, true, "1,000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado + " in language " + std::to_string(c.idioma));
        dados->siLangDispatcher_Main().setActiveLanguage(c.idioma);
        QCoreApplication::processEvents();
        auto *box = campo<forms::CampoNumero>(c.campo);
        box->setValue(10);
        answers.clear();
        digitar(c.campo, c.digitado);
        EXPECT_EQ(box->value(), c.valor);
        EXPECT_EQ(answers.messageTexts().size(), c.recusado ? 1 : 0) << answers.messageTexts().join('|').toStdString();
        EXPECT_EQ(box->text(), QString::fromUtf8(c.mostrado));
        if (c.motivo) {
            EXPECT_TRUE(answers.messageTexts().value(0).contains(QString::fromUtf8(c.motivo)))
                << answers.messageTexts().join('|').toStdString();
        }
    }
    // A refused text never reaches a job: Imprimir asks again and starts nothing.
    answers.clear();
    estacao->imprimir();
    EXPECT_EQ(answers.messageTexts().size(), 1);
    EXPECT_EQ(estacao->trabalho(), nullptr);
    dados->siLangDispatcher_Main().setActiveLanguage(1);
}

// Enter moves on from a field to the next, as on the other screens; the texts follow a change of
// language.
TEST_F(EstacaoProducaoTest, EnterMovesOnAndTextsFollowTheLanguage)
{
    estacao->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
    auto *peso = campo<forms::CampoNumero>("sePesoLiquido");
    peso->setFocus();
    QTest::keyClick(peso, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), campo<QWidget>("seTaraEmbalagem"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), campo<QWidget>("seTaraCaixa"));

    dados->siLangDispatcher_Main().setActiveLanguage(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(estacao->findChild<QPushButton *>(QStringLiteral("B_Imprimir"))->text(), QStringLiteral("&Print"));
    EXPECT_EQ(campo<forms::CampoNumero>("seTaraCaixa")->text(), QStringLiteral("0.800"));
    auto *producao = campo<QDateEdit>("deDataProducao");
    EXPECT_EQ(producao->text(), producao->date().toString(Qt::ISODate)); // English dates: ISO
    dados->siLangDispatcher_Main().setActiveLanguage(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(estacao->findChild<QPushButton *>(QStringLiteral("B_Imprimir"))->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(producao->text(), producao->date().toString(QStringLiteral("dd/MM/yyyy")));
}

// A port with no mapping is named with its cause before any job starts. A job of 70 labels to a
// printer that is not there: the operator sees the message once, the status shows what became of
// the labels, and "Parar" on the message ends the job and says so.
TEST_F(EstacaoProducaoTest, ARepeatedMessageOfAJobShowsOnceAndCanStopTheJob)
{
    escolherItem(1);
    campo<QCheckBox>("ckValidar")->setChecked(false);
    campo<QCheckBox>("ckLoteEntrada")->setChecked(false);
    campo<QComboBox>("cbPorta")->setCurrentText(QStringLiteral("LPT9"));
    campo<forms::CampoNumero>("seEtiquetas")->setValue(70);
    imprimir();
    ASSERT_EQ(answers.messageTexts().size(), 1);
    EXPECT_TRUE(answers.messageTexts().first().contains(QStringLiteral("ports/LPT9"))) << answers.messageTexts().first().toStdString();
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(estacao->statusBar()->currentMessage(), QString());

    mensagens.clear();
    campo<QComboBox>("cbPorta")->setCurrentText(QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::closedPort()));
    auto *recusadas = campo<QLabel>("lblRecusadas");
    imprimir();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(estacao->statusBar()->currentMessage(),
              QStringLiteral("Etiquetas Impressas: 0 de 70 - rejeitadas: 0, desfeitas: 70"));
    EXPECT_EQ(recusadas->text(), QStringLiteral("Etiquetas rejeitadas: 70"));

    mensagens.clear();
    respostaMensagem = TF_MensagemPadrao::ResultadoParar;
    imprimir();
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_EQ(estacao->statusBar()->currentMessage(),
              QStringLiteral("Impressão parada: 0 de 70 etiquetas impressas - rejeitadas: 0, desfeitas: 1"));
    EXPECT_TRUE(printer.jobs().isEmpty());
}

// The labels that printed are counted, the rejected beside them: pieces for three boxes, five
// asked.
TEST_F(EstacaoProducaoTest, TheStatusCountsWhatPrintedAndWhatWasRejected)
{
    escolherItem(1);
    digitar("sePecas", "2");
    digitar("sePesoLiquido", "5,6");
    campo<forms::CampoNumero>("seEtiquetas")->setValue(5);
    imprimir();
    EXPECT_EQ(mensagens.size(), 1) << mensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(printer.waitForJobs(3).size(), 3);
    EXPECT_EQ(estacao->statusBar()->currentMessage(),
              QStringLiteral("Etiquetas Impressas: 3 de 5 - rejeitadas: 2, desfeitas: 0"));
    // Weights as the boxes carry them.
    const QAbstractItemModel &rastreio = *campo<forms::DataGrid>("Q_Rastreabilidade")->model();
    const auto *grade = campo<forms::DataGrid>("Q_Rastreabilidade");
    QStringList pesos;
    for (int r = 0; r < rastreio.rowCount(); ++r) {
        const QModelIndex peso = rastreio.index(r, 3);
        pesos << qobject_cast<QStyledItemDelegate *>(grade->itemDelegateForIndex(peso))->displayText(peso.data(), QLocale());
    }
    EXPECT_GE(pesos.count(QStringLiteral("5,600")), 3) << pesos.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(pesos.filter(QRegularExpression(QStringLiteral("^\\d+,\\d{3}$"))), pesos);
}

// The printer's own state beside "Imprimir": one it cannot print in starts no job and records
// nothing, and the operator is told what to do; one that does not answer still prints.
TEST_F(EstacaoProducaoTest, ThePrinterStateIsShownAndAStateThatCannotPrintStartsNoJob)
{
    escolherItem(1);
    digitar("sePecas", "1");
    digitar("sePesoLiquido", "10");
    auto *estado = campo<QLabel>("lblEstadoImpressora");
    const auto esperarEstado = [&](const QString &texto) {
        QDeadlineTimer limite(10000);
        while (estado->text() != texto && !limite.hasExpired())
            QTest::qWait(20);
        EXPECT_EQ(estado->text(), texto);
    };
    esperarEstado(QStringLiteral("Impressora pronta"));
    const QString entradas = conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada"));
    const struct
    {
        testsupport::RawPrinter::Status flags;
        QString estado;
        QString oQueFazer;
    } casos[] = {
        {{.paperOut = true}, QStringLiteral("Impressora sem papel"), QStringLiteral("coloque etiquetas na impressora")},
        {{.paused = true}, QStringLiteral("Impressora em pausa"), QStringLiteral("tire a impressora da pausa")},
        {{.headUp = true}, QStringLiteral("Cabeça da impressora aberta"), QStringLiteral("feche a cabeça")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.estado.toStdString());
        answers.clear();
        printer.setStatus(c.flags);
        esperarEstado(c.estado);
        imprimir();
        const QStringList avisos = answers.messageTexts();
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos.first().startsWith(c.estado)) << avisos.first().toStdString();
        EXPECT_TRUE(avisos.first().contains(c.oQueFazer)) << avisos.first().toStdString();
        EXPECT_TRUE(mensagens.isEmpty());
    }
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), entradas);
    EXPECT_TRUE(printer.jobs().isEmpty());

    mensagens.clear();
    printer.setStatus({.silent = true});
    esperarEstado(QStringLiteral("Impressora não responde"));
    imprimir();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(printer.waitForJobs(1).size(), 1);
}

// A printer that runs out of paper under a job: the label it did not take is undone, the
// operator hears the state once, and the job ends there.
TEST_F(EstacaoProducaoTest, ALabelNotTakenIsToldWithThePrintersStateOnce)
{
    escolherItem(1);
    digitar("sePecas", "1");
    digitar("sePesoLiquido", "10");
    campo<forms::CampoNumero>("seEtiquetas")->setValue(4);
    const QString entradas = conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada"));
    printer.runOutOfPaper();
    imprimir();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith(QStringLiteral("Impressora sem papel"))) << mensagens.first().toStdString();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), entradas);
    EXPECT_EQ(estacao->statusBar()->currentMessage(),
              QStringLiteral("Etiquetas Impressas: 0 de 4 - rejeitadas: 0, desfeitas: 1"));
    EXPECT_TRUE(printer.jobs().isEmpty());
}

// The message of a group of labels counts the labels it concerns while it is open.
TEST(MensagemPadraoGrupo, CountsTheLabelsOfARepeatedMessageWhileItIsOpen)
{
    forms::ScopedDialogResponder answers;
    QObject dono;
    int paradas = 0;
    int recusadas = 0;
    const quint64 grupo = forms::abrirGrupoMensagens(&dono, {5, [&] { ++paradas; }, [&](int n) { recusadas = n; }});
    QStringList mostradas;
    answers.answerModalsWith([&](QDialog &d) {
        auto &m = dynamic_cast<TF_MensagemPadrao &>(d);
        // Two more labels meet the same message while the operator reads it.
        ExibeMensagemPadrao(QStringLiteral("Porta sem mapeamento"), 20, false, grupo);
        ExibeMensagemPadrao(QStringLiteral(" Porta sem mapeamento "), 20, false, grupo);
        mostradas << m.lblMsg->text();
        return TF_MensagemPadrao::ResultadoParar;
    });
    ExibeMensagemPadrao(QStringLiteral("Porta sem mapeamento"), 20, false, grupo);
    ExibeMensagemPadrao(QStringLiteral("Porta sem mapeamento"), 20, false, grupo);
    EXPECT_EQ(mostradas, QStringList{QStringLiteral("Porta sem mapeamento\n\nEtiquetas com esta mensagem: 3 de 5")});
    EXPECT_EQ(paradas, 1);
    EXPECT_EQ(recusadas, 4);
}
