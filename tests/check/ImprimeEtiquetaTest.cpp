// The label print request, opened from the console on the demo plant.
#include "ConsoleFixture.h"

#include "check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"
#include "forms/DataGrid.h"
#include "forms/AvisoMensagemPadrao.h"
#include "forms/TF_MensagemPadrao.h"
#include "forms/TF_VisualizarEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "support/print/RawPrinter.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

namespace {

using Tela = TF_ConferenciaFisicaRedespachoImprimeEtiqueta;

// Opens the label print request from the console, works its grid and buttons, and checks the
// messages, previews and printer jobs that result. SetUp moves the settings file and the current
// folder into a temporary folder before the console opens, and TearDown puts both back. Tests pass
// their work to abrir or abrirCompra, which run it while the request is shown and collect previews
// and job messages in shared fields on the way. Printing goes on after the click, so tests that
// count jobs wait with events flowing, up to a deadline.
class ImprimeEtiqueta : public ConsoleFixture
{
protected:
    // The environment variable, the ini file and the current folder are set before the fixture and
    // the console start, so that they find the test's own. The counts given to check 1 come from a
    // CASE without ELSE, so a material of that check other than 1001, 1004 and 1008 ends with a
    // NULL count.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        previousSettings = qgetenv("CONFERENCIA_SETTINGS");
        qputenv("CONFERENCIA_SETTINGS", pasta.filePath(QStringLiteral("conferencia.ini")).toUtf8());
        {
            // QSettings writes its file at the latest when it is destroyed, so the inner block
            // makes sure the value is on disk before the application reads it.
            QSettings s(pasta.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
        }
        // PORT.INI is read from the current folder.
        previousDir = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        ConsoleFixture::SetUp();
        definirAvisoOperador(&avisoMensagemPadrao()); // as the module does when it loads
        // Order 2's open check: 1001 and 1004 print simple labels, 1008 prefix-2 labels.
        db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida ="
                               " CASE codigo_material WHEN 1001 THEN 7.5 WHEN 1004 THEN 7.05 WHEN 1008 THEN 10 END"
                               " WHERE id_conferencia_fisica_oc = 1"));
        openConsole();
    }
    // Label jobs are ended first, while the notice they report through and the fixture are still
    // in place. The current folder is changed back before the temporary folder is deleted along
    // with the test object, because some systems refuse to remove a folder in use.
    void TearDown() override
    {
        TGeraEtiquetaTesteira::encerrarTodas();
        definirAvisoOperador(nullptr);
        ConsoleFixture::TearDown();
        QDir::setCurrent(previousDir);
        qputenv("CONFERENCIA_SETTINGS", previousSettings);
    }

    // Opens the print request from the console's current row and works it while it is shown.
    void abrir(const std::function<void(Tela &)> &trabalho)
    {
        // Shows that the request really opened. Without it a request that failed to open would
        // skip all checks inside trabalho and the test would pass.
        bool aberta = false;
        // One function answers the modal dialogs of the test, and the type of the dialog picks the
        // branch. Dialogs raised while trabalho runs, such as a job's message or the preview, come
        // through here as well, nested in the call for the request.
        dialogs.answerModalsWith([&](QDialog &d) {
            if (auto *m = qobject_cast<TF_MensagemPadrao *>(&d)) {
                mensagensJob << m->mensagem();
                // isVisibleTo tells whether the button would show if its dialog did, so it works
                // on a dialog that is not on screen. Only messages that offer the button get the
                // group answer; others fall through to Rejected.
                if (m->btnParar->isVisibleTo(m))
                    return respostaGrupo;
            }
            if (auto *v = qobject_cast<TF_VisualizarEtiqueta *>(&d)) {
                visualizadas = v->pnlVisualizacao->etiquetas();
                // The picture is copied because the test looks at it after the preview has gone.
                // There may be no current picture, and then desenho keeps its former value.
                if (const print::preview::LabelPreview *atual = v->pnlVisualizacao->atual())
                    desenho = *atual;
            }
            if (auto *tela = qobject_cast<Tela *>(&d)) {
                aberta = true;
                // The widgets must be on screen for the work to click cells, move focus and ask
                // what is visible.
                tela->show();
                trabalho(*tela);
                tela->hide();
            }
            return int(QDialog::Rejected);
        });
        click("B_ImprimirEtiqueta");
        EXPECT_TRUE(aberta);
    }
    // The request takes its order from the console's current row, so the row is chosen before the
    // button is clicked.
    void abrirCompra(int numero, const std::function<void(Tela &)> &trabalho)
    {
        selectRow(*console->Qr_Compras, QStringLiteral("NUMERO_ORDEM_COMPRA"), numero);
        abrir(trabalho);
    }

    // Gives the query row of a material, reading by row number. For a material not listed it
    // records a failure that does not stop the test, and returns -1, which the callers use as it
    // is.
    static int linha(Tela &t, int material)
    {
        db::Query &q = *t.Q_ItemConferenciaFisica;
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.value(r, q.fieldIndex(QStringLiteral("CODIGO_MATERIAL"))).toInt() == material)
                return r;
        ADD_FAILURE() << "material " << material << " not listed";
        return -1;
    }
    // Reads the query and not the text in the grid, so tests see the value that was stored, free
    // of display formatting.
    static double valor(Tela &t, int material, const char *campo)
    {
        db::Query &q = *t.Q_ItemConferenciaFisica;
        return q.value(linha(t, material), q.fieldIndex(QLatin1String(campo))).toDouble();
    }
    // Types the pieces into the grid's editor and confirms them with Enter.
    static void pecas(Tela &t, int material, const QString &texto)
    {
        forms::DataGrid *grid = t.view_RecepcaoFisicaMaterial;
        // The query's row number serves as the model's row, while the column goes through
        // modelColumn to turn the grid's column into the model's.
        const QModelIndex indice = grid->model()->index(linha(t, material), grid->modelColumn(grid->columnOf(QStringLiteral("PECAS"))));
        grid->setCurrentIndex(indice);
        grid->edit(indice);
        // The editor is looked up by its cell first and, failing that, taken to be whatever widget
        // has the focus.
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(indice) ? grid->indexWidget(indice) : QApplication::focusWidget());
        // A fatal assertion leaves just this helper; the test that called it carries on.
        ASSERT_NE(editor, nullptr);
        // The old value is selected so that the typed digits replace it. Otherwise typing 3 over 1
        // could give 13.
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        // Tab makes the grid take the text and close the editor, which is when a refusal message
        // appears.
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    static void marcar(Tela &t, int material)
    {
        forms::DataGrid *grid = t.view_RecepcaoFisicaMaterial;
        const QModelIndex indice = grid->model()->index(linha(t, material), grid->modelColumn(grid->columnOf(QStringLiteral("IMPRIMIR"))));
        // Item views receive mouse events on their viewport, and visualRect is in the viewport's
        // coordinates, so the click goes there and not to the grid itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(indice).center());
    }
    QStringList mensagens() const { return dialogs.messageTexts(); }
    // The request's closing line, once its last job has ended.
    static QString concluida(Tela &t)
    {
        auto *rotulo = t.findChild<QLabel *>(QStringLiteral("lblConcluida"));
        // Waits at most 30 seconds. On a timeout, or when there is no such label, the result is an
        // empty string, so the caller's comparison fails instead of the test hanging.
        QDeadlineTimer limite(30000);
        while (rotulo && !rotulo->isVisibleTo(&t) && !limite.hasExpired())
            QTest::qWait(20);
        return rotulo && rotulo->isVisibleTo(&t) ? rotulo->text() : QString();
    }

    QStringList mensagensJob; // what the jobs told the operator
    int respostaGrupo = QDialog::Accepted; // to a message of a request's labels
    QList<forms::EtiquetaVisualizada> visualizadas; // what "Visualizar Etiqueta" was given
    print::preview::LabelPreview desenho;           // and the picture it showed first
    // GoogleTest builds a new fixture object for each test, so settings, PORT.INI and the
    // remembered port do not pass from one test to another.
    QTemporaryDir pasta;
    QByteArray previousSettings;
    QString previousDir;
};

// Joins the wording shared by several layout messages to its ending. The ending brings its own
// punctuation, as in ", ele não foi encontrado.".
QString tail(const char *resto)
{
    return QStringLiteral(" informado nos \"Parâmetros de Materiais -> aba Geral -> Layout Etiqueta Material\"") + QString::fromUtf8(resto);
}

} // namespace

// Pieces per label set the label count; simple labels keep one piece; 0 pieces are refused.
TEST_F(ImprimeEtiqueta, PiecesSetTheLabelCount)
{
    abrirCompra(2, [&](Tela &t) {
        EXPECT_EQ(t.Q_ItemConferenciaFisica->recordCount(), 3); // 1005 has no barcode setting
        EXPECT_EQ(valor(t, 1004, "QTDE_IMPRESSAO"), 7); // 7,05 counted: the whole labels that print
        pecas(t, 1004, QStringLiteral("1"));
        EXPECT_EQ(valor(t, 1004, "QTDE_IMPRESSAO"), 7);
        // With one piece per label, 7.5 counted gives 8 labels, whereas the 7.05 of material 1004
        // gives 7.
        pecas(t, 1001, QStringLiteral("1"));
        EXPECT_EQ(valor(t, 1001, "QTDE_IMPRESSAO"), 8);
        // 10 counted at 3 pieces per label is 3.33, which takes 4 labels.
        pecas(t, 1008, QStringLiteral("3"));
        EXPECT_EQ(valor(t, 1008, "PECAS"), 3);
        EXPECT_EQ(valor(t, 1008, "QTDE_IMPRESSAO"), 4);

        dialogs.clear();
        // Two pieces on a simple label are refused, and the row keeps its single piece and 8
        // labels.
        pecas(t, 1001, QStringLiteral("2"));
        EXPECT_EQ(mensagens(), QStringList{"Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples."});
        EXPECT_EQ(valor(t, 1001, "PECAS"), 1);
        EXPECT_EQ(valor(t, 1001, "QTDE_IMPRESSAO"), 8);

        dialogs.clear();
        // Zero would be the divisor of the label count. After the refusal the row still has the 3
        // pieces and 4 labels set above.
        pecas(t, 1008, QStringLiteral("0"));
        EXPECT_EQ(mensagens(), QStringList{"Informe uma quantidade de peças maior que zero!"});
        EXPECT_EQ(valor(t, 1008, "PECAS"), 3);
        EXPECT_EQ(valor(t, 1008, "QTDE_IMPRESSAO"), 4);
    });
    // A remainder of 0.1 earns one more label, while 0.09 is dropped.
    EXPECT_EQ(Tela::ArredondaEtiquetas(4.1), 5);
    EXPECT_EQ(Tela::ArredondaEtiquetas(2.09), 2);
}

// Two ticked rows of 3 and 2 labels start five one-label jobs that reach the printer.
TEST_F(ImprimeEtiqueta, TickedRowsPrintOneJobPerLabel)
{
    testsupport::RawPrinter printer;
    // 6 counted at the 2 pieces typed below gives 3 labels, and 2 counted at one piece gives 2,
    // hence the total of 5.
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 6 WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1008;"
                           "UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 2 WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1004"));
    abrirCompra(2, [&](Tela &t) {
        t.cbPorta->setEditText(QStringLiteral("tcp://127.0.0.1:%1").arg(printer.port()));
        pecas(t, 1008, QStringLiteral("2"));
        marcar(t, 1008);
        marcar(t, 1004);
        // Cleared last, so that the comparison below sees just the messages of printing.
        dialogs.clear();
        t.B_Imprimir->click();
        EXPECT_EQ(mensagens(), (QStringList{"Deseja enviar os dados para impressora?\nEtiquetas a imprimir: 5.",
                                            "Impressão enviada!\nEtiquetas iniciadas: 5."}));
        EXPECT_EQ(concluida(t), QStringLiteral("Impressão concluída: 5 impressa(s), 0 não impressa(s)."));
    });
    // The jobs report to the screen thread: keep its events flowing while they print.
    QDeadlineTimer limite(30000);
    while (printer.jobs().size() < 5 && !limite.hasExpired())
        QTest::qWait(20);
    const QList<QByteArray> jobs = printer.jobs();
    ASSERT_EQ(jobs.size(), 5) << mensagensJob.join(QLatin1Char('\n')).toStdString();
    // ^XA opens a ZPL label format, so each job is expected to begin a label of its own and not
    // continue another.
    for (const QByteArray &job : jobs)
        EXPECT_TRUE(job.startsWith("^XA")) << job.toStdString();
    // Checked once the five jobs have arrived: none of them had anything to tell the operator.
    EXPECT_EQ(mensagensJob, QStringList());
}

// A printer that says it cannot print starts no job of the request, and the operator is told
// what to do.
TEST_F(ImprimeEtiqueta, APrinterOutOfPaperStartsNoJob)
{
    testsupport::RawPrinter printer;
    // Set before the request opens, so the printer already reports no paper when printing asks for
    // its status.
    printer.setStatus({.paperOut = true});
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 2"
                           " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1004"));
    abrirCompra(2, [&](Tela &t) {
        t.cbPorta->setEditText(QStringLiteral("tcp://127.0.0.1:%1").arg(printer.port()));
        marcar(t, 1004);
        dialogs.clear();
        t.B_Imprimir->click();
        // The user is asked first and the printer afterwards, so the question appears even though
        // nothing can be printed.
        EXPECT_EQ(mensagens(), (QStringList{"Deseja enviar os dados para impressora?\nEtiquetas a imprimir: 2.",
                                            "Impressora sem papel: coloque etiquetas na impressora e imprima de novo. "
                                            "Nenhuma etiqueta foi impressa."}));
        EXPECT_FALSE(t.pbEtiquetas->isVisibleTo(&t));
    });
    // Two labels were requested but the status was asked once: the question is put for the
    // request, not for each label.
    EXPECT_EQ(printer.statusQueries(), 1);
    EXPECT_TRUE(printer.jobs().isEmpty());
}

// A request to a port nobody listens on ends saying that none of its labels printed.
TEST_F(ImprimeEtiqueta, TheRequestSaysHowManyPrintedWhenItsLastJobEnds)
{
    abrirCompra(2, [&](Tela &t) {
        t.cbPorta->setEditText(QStringLiteral("tcp://127.0.0.1:1"));
        // SetUp counted 7.05 of this material, which makes 7 labels. The message about the failure
        // is answered with Accepted, the default of respostaGrupo, so the remaining jobs go on and
        // fail too, giving 0 printed and 7 not.
        marcar(t, 1004);
        t.B_Imprimir->click();
        EXPECT_EQ(concluida(t), QStringLiteral("Impressão concluída: 0 impressa(s), 7 não impressa(s)."));
    });
}

TEST_F(ImprimeEtiqueta, PortAndSelectionAreRequired)
{
    {
        // The relative name lands in the temporary folder, which is the current one. The block
        // closes the file before the request opens and reads it.
        QFile ini(QStringLiteral("PORT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("PORTA=\r\nignored\r\n");
    }
    abrirCompra(2, [&](Tela &t) {
        EXPECT_EQ(t.cbPorta->currentText(), QString());
        dialogs.clear();
        // Neither a port nor a row is chosen, yet only the port is complained about, so the port
        // is checked first.
        t.B_Imprimir->click();
        EXPECT_EQ(mensagens(), QStringList{"A porta de impressão não foi selecionada!"});
        t.cbPorta->setCurrentIndex(t.cbPorta->findText(QStringLiteral("LPT2")));
        dialogs.clear();
        t.B_Imprimir->click();
        EXPECT_EQ(mensagens(), QStringList{"Nenhum Material foi selecionado para impressão!"});
        EXPECT_EQ(t.cbPorta->count(), 11);
    });
    {
        QFile ini(QStringLiteral("PORT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The port is found without an equals sign and after a different word, and the blanks
        // around it are dropped.
        ini.write("PRINTER  COM3 \r\n");
    }
    abrirCompra(2, [&](Tela &t) { EXPECT_EQ(t.cbPorta->currentText(), QStringLiteral("COM3")); });
}

// Each unusable layout stops the row with its message and starts no job.
TEST_F(ImprimeEtiqueta, LayoutChecks)
{
    struct Caso
    {
        const char *sql;
        int qtde;
        QString mensagem;
    };
    const QString id = QStringLiteral("1 - Etiqueta de Material - Chapecó");
    // Each case breaks one thing. In the third, :QUANTIDADE ends the SQL text and counts as not
    // present; in the fourth a blank follows it, so the parameter is accepted and the unknown
    // table is what gets reported. The last case has (2) in its barcode but no (Q), and uses 2
    // labels where the others use 1.
    const std::vector<Caso> casos{
        {"UPDATE voran_mat.parametro_materiais SET id_layout_etq_material = NULL WHERE codigo_empresa = 1", 1,
         QStringLiteral("Atenção! Verifique o Layout  - ") + tail(", ele não foi encontrado.")},
        {"UPDATE voran_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1", 1,
         QStringLiteral("Layout (%1) encontra-se inativo!!").arg(id)},
        {"UPDATE voran_ven.layout_exp SET sql = 'select 1 as codigo_barras where 1 = :QUANTIDADE' WHERE id_layout_exp = 1", 1,
         QStringLiteral("Atenção! Verifique o Layout %1").arg(id) + tail(", ele não possui o parâmetro \"QUANTIDADE\".")},
        {"UPDATE voran_ven.layout_exp SET sql = 'select x from nowhere where 1 = :QUANTIDADE ' WHERE id_layout_exp = 1", 1,
         QStringLiteral("O Layout (%1) encontra-se inválido!").arg(id)},
        {"UPDATE voran_ven.layout_exp SET sql = 'select cast(:QUANTIDADE as numeric) as quantidade' WHERE id_layout_exp = 1", 1,
         QStringLiteral("Atenção! Verifique o Layout %1").arg(id) + tail(", ele não possui o campo \"codigo_barras\".")},
        {"UPDATE voran_ven.layout_exp SET sql = 'select cast(:QUANTIDADE as numeric) as q, ''(2)123'' as codigo_barras' WHERE id_layout_exp = 1", 2,
         QStringLiteral("Atenção! Verifique o Layout %1").arg(id)
             + tail(", ele no campo codigo_barras não possui os campos \"(2)\" e \"(Q)\".")},
    };
    // After each case layout 1 gets its SQL back from layout 2, which therefore must not be
    // altered by a case.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        // The transaction makes the broken layout and the new count take effect together.
        db.exec(QStringLiteral("BEGIN"));
        db.exec(QString::fromUtf8(c.sql));
        db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = %1"
                               " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1004").arg(c.qtde));
        db.exec(QStringLiteral("COMMIT"));
        abrirCompra(2, [&](Tela &t) {
            // A port has to be filled in, as an empty one would be refused before any layout is
            // looked at.
            t.cbPorta->setEditText(QStringLiteral("LPT1"));
            marcar(t, 1004);
            dialogs.clear();
            t.B_Imprimir->click();
            // The whole list is compared, so it also shows that no message about labels having
            // been sent followed.
            EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Deseja enviar os dados para impressora?\nEtiquetas a imprimir: %1.").arg(c.qtde),
                                                c.mensagem}));
        });
        // Back to the demo's layout for the next case.
        db.exec(QStringLiteral("UPDATE voran_mat.parametro_materiais SET id_layout_etq_material = 1 WHERE codigo_empresa = 1;"
                               "UPDATE voran_ven.layout_exp l SET ativo = 1, sql = d.sql FROM voran_ven.layout_exp d"
                               " WHERE l.id_layout_exp = 1 AND d.id_layout_exp = 2"));
    }
}

// From the "Redespachos" page the labels come from the selected redispatch's order and its
// latest check, whatever row the purchase list is on.
TEST_F(ImprimeEtiqueta, RedispatchPrintsFromTheSelectedRedispatch)
{
    // The purchase list is left on another order on purpose. If the request read that list, the
    // checks below would find order 2 and not 34.
    selectRow(*console->Qr_Compras, QStringLiteral("NUMERO_ORDEM_COMPRA"), 2);
    showRedespachos();
    tick({{"CkB_Concluido", true}});
    click("B_Localiza");
    selectRow(*console->Q_Redespacho, QStringLiteral("NUMERO_ORDEM_COMPRA"), 34);
    abrir([&](Tela &t) {
        EXPECT_EQ(t.Redespacho, 1);
        EXPECT_TRUE(t.pnlDocumento->isVisible());
        db::Query &h = *t.Q_CabecalhoDetalhes;
        EXPECT_EQ(h.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asInteger(), 34);
        EXPECT_EQ(h.fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asInteger(), 12);
        EXPECT_EQ(listed(*t.Q_ItemConferenciaFisica, {"CODIGO_MATERIAL", "TIPO_CODIGO_BARRA_DESCRICAO"}),
                  (QStringList{"1004:Simples", "1010:Simples"}));
    });
}

// Visualizar shows, at the station's resolution, the first label of each ticked row exactly as
// printing then sends it, and writes nothing.
TEST_F(ImprimeEtiqueta, PreviewShowsWhatPrintingSendsAndWritesNothing)
{
    testsupport::RawPrinter printer;
    const QByteArray estacao = qgetenv("ClientName");
    qputenv("ClientName", "ESTACAO02"); // prints with the 300 dpi template
    // The guard restores the station name even when a fatal assertion ends the test early, so
    // later tests do not run as this station.
    const auto restaurar = qScopeGuard([&] { qputenv("ClientName", estacao); });
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = CASE codigo_material WHEN 1008 THEN 10 ELSE 2 END"
                           " WHERE id_conferencia_fisica_oc = 1"));
    // Joins three traces of printing into one text: the box number sequence, the number of entry
    // lots and the number of layouts with a usage date. count(data_utilizacao) skips NULL, so a
    // layout adds to it when it is stamped for the first time.
    const QString estado = QStringLiteral("SELECT (SELECT last_value FROM voran_pcp.sq_numero_caixa) || '|' || (SELECT count(*) FROM voran_pcp.lote_entrada)"
                                          " || '|' || (SELECT count(data_utilizacao) FROM voran_ven.layout_exp)");
    const QString antes = db.scalar(estado);
    abrirCompra(2, [&](Tela &t) {
        t.cbPorta->setEditText(QStringLiteral("tcp://127.0.0.1:%1").arg(printer.port()));
        pecas(t, 1008, QStringLiteral("5"));
        marcar(t, 1008);
        marcar(t, 1004);
        dialogs.clear();
        // The preview comes first, and state and connections are compared before printing starts,
        // since printing changes both.
        t.B_Visualizar->click();
        EXPECT_EQ(mensagens(), QStringList());
        EXPECT_EQ(db.scalar(estado), antes);
        EXPECT_EQ(printer.connections(), 0);
        t.B_Imprimir->click();
    });
    // One entry per ticked row, in the order of the grid: 1004 leads although 1008 was ticked
    // before it.
    ASSERT_EQ(visualizadas.size(), 2);
    EXPECT_EQ(visualizadas[0].titulo, QStringLiteral("1004 - Etiqueta térmica 100x150 mm | 2 etiqueta(s), 1 peça(s) por etiqueta"));
    EXPECT_TRUE(visualizadas[1].titulo.startsWith(QStringLiteral("1008 - "))) << visualizadas[1].titulo.toStdString();

    // 1004 prints two labels and 1008 two labels of five pieces.
    QDeadlineTimer limite(30000);
    while (printer.jobs().size() < 4 && !limite.hasExpired())
        QTest::qWait(20);
    const QList<QByteArray> jobs = printer.jobs();
    ASSERT_EQ(jobs.size(), 4) << mensagensJob.join(QLatin1Char('\n')).toStdString();
    for (const forms::EtiquetaVisualizada &e : visualizadas) {
        EXPECT_EQ(e.erro, QString());
        // ^MU sets a ZPL printer's units, here dots with a format made for 200 dpi and printed at
        // 300, which shows that the station's template was used.
        EXPECT_TRUE(e.texto.contains("^MUd,200,300")) << e.texto.toStdString();
        // What is sent is the previewed text plus a line end. Each row prints 2 labels that are
        // byte for byte the same, hence the count of 2.
        EXPECT_EQ(jobs.count(e.texto + "\r\n"), 2) << e.texto.toStdString();
    }
    // The layout's use is stamped once the printer took the label.
    while (db.scalar(estado) == antes && !limite.hasExpired())
        QTest::qWait(20);
    EXPECT_NE(db.scalar(estado), antes) << "printing stamps the layout's use";

    EXPECT_EQ(desenho.dpi, 300);
    EXPECT_EQ(desenho.problems, QStringList());
    // The barcode holds the material padded to 13 digits after (2) and the single piece padded to
    // 4 digits after (Q).
    const bool codigo = std::any_of(desenho.elements.begin(), desenho.elements.end(), [](const print::preview::PreviewElement &e) {
        return e.kind == print::preview::PreviewElement::Kind::Barcode && e.data == QStringLiteral("(2)0000000001004(Q)0001");
    });
    EXPECT_TRUE(codigo);
}

// Visualizar runs the checks of printing and stops where printing stops; a row whose layout
// gives no label shows why in place of its picture.
TEST_F(ImprimeEtiqueta, PreviewRunsThePrintChecks)
{
    const QString id = QStringLiteral("1 - Etiqueta de Material - Chapecó");
    struct Caso
    {
        const char *sql;
        bool marcar;
        QStringList mensagens;
        QString erro;
    };
    // The first case changes nothing and ticks no row. The third has a valid layout whose
    // condition is false for material 1004, so it yields no rows: the preview opens without any
    // message and carries the reason in erro.
    const std::vector<Caso> casos{
        {"SELECT 1", false, {QStringLiteral("Nenhum Material foi selecionado para visualização!")}, {}},
        {"UPDATE voran_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1", true,
         {QStringLiteral("Layout (%1) encontra-se inativo!!").arg(id)}, {}},
        {"UPDATE voran_ven.layout_exp SET sql = 'select cast(:QUANTIDADE as numeric) as q, ''x'' as codigo_barras where :codigo_produto = ''0'' '"
         " WHERE id_layout_exp = 1", true, {},
         QStringLiteral("Não foi possível visualizar a etiqueta deste material:\nO Layout (%1) não gerou nenhuma etiqueta.").arg(id)},
    };
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 1"
                           " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1004"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        db.exec(QString::fromUtf8(c.sql));
        // The list is filled only when a preview opens, so entries of the case before would
        // otherwise be counted here.
        visualizadas.clear();
        abrirCompra(2, [&](Tela &t) {
            if (c.marcar)
                marcar(t, 1004);
            dialogs.clear();
            t.B_Visualizar->click();
            EXPECT_EQ(mensagens(), c.mensagens);
        });
        // An expected erro means the preview opened with one entry; without one the request
        // stopped before the preview.
        EXPECT_EQ(visualizadas.size(), c.erro.isEmpty() ? 0 : 1);
        if (!visualizadas.isEmpty()) {
            EXPECT_EQ(visualizadas[0].erro, c.erro);
        }
        db.exec(QStringLiteral("UPDATE voran_ven.layout_exp l SET ativo = 1, sql = d.sql FROM voran_ven.layout_exp d"
                               " WHERE l.id_layout_exp = 1 AND d.id_layout_exp = 2"));
    }
}

// A port with no mapping is named before any of 70 labels starts; a printer that refuses every
// label is told once for the request, and "Parar" on that message stops the labels still to come
// (12 of them: each job has a connection of its own).
TEST_F(ImprimeEtiqueta, AWrongPortIsToldOnceAndTheRequestCanBeStopped)
{
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 70"
                           " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1004"));
    abrirCompra(2, [&](Tela &t) {
        marcar(t, 1004);
        // The name is typed into the box, which accepts text and does not limit the user to its
        // entries.
        t.cbPorta->setEditText(QStringLiteral("LPT9"));
        dialogs.clear();
        t.B_Imprimir->click();
        EXPECT_EQ(mensagens(), (QStringList{"Deseja enviar os dados para impressora?\nEtiquetas a imprimir: 70.",
                                            "A porta LPT9 não pode ser usada: ela não está ligada a nenhuma impressora "
                                            "nas configurações (ports/LPT9). Nenhuma etiqueta foi enviada."}));
        EXPECT_FALSE(t.pbEtiquetas->isVisibleTo(&t));

        for (const int resposta : {int(QDialog::Accepted), TF_MensagemPadrao::ResultadoParar}) {
            SCOPED_TRACE(resposta);
            // Set before the click, because the answer is read at the moment the message of the
            // jobs comes up.
            respostaGrupo = resposta;
            mensagensJob.clear();
            db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 12"
                                   " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1004"));
            // The screen is still open from the first attempt, so its rows are loaded again to
            // pick up the count of 12, and the row is then ticked afresh.
            t.FormShow();
            marcar(t, 1004);
            t.cbPorta->setEditText(QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::closedPort()));
            dialogs.clear();
            t.B_Imprimir->click();
            // value(1) is the second message, after the question. It gives an empty string when
            // there is none, so the test fails without reading past the end.
            EXPECT_EQ(mensagens().value(1), QStringLiteral("Impressão enviada!\nEtiquetas iniciadas: 12."));
            QDeadlineTimer limite(30000);
            // The bar counts jobs that ended in any way, stopped ones included, so it reaches 12
            // with both answers.
            while (t.pbEtiquetas->value() < 12 && !limite.hasExpired())
                QTest::qWait(20);
            EXPECT_EQ(t.pbEtiquetas->value(), 12); // every job has ended
            EXPECT_EQ(mensagensJob.size(), 1) << mensagensJob.join(QLatin1Char('\n')).toStdString();
            // Ok lets the others run (and fail, untold); Parar stops them before they print.
            auto *recusadas = t.findChild<QLabel *>(QStringLiteral("lblRecusadas"));
            // After Parar only the label whose failure raised the message counts as rejected. The
            // other 11 ended without being tried, so they move the bar but not this number.
            EXPECT_EQ(recusadas->text(), resposta == TF_MensagemPadrao::ResultadoParar ? QStringLiteral("Etiquetas rejeitadas: 1")
                                                                                       : QStringLiteral("Etiquetas rejeitadas: 12"));
        }
    });
}

// A request with nothing to label says why and does not open: order 32's redispatch was checked,
// but none of its counted materials has a label set up for the unit.
TEST_F(ImprimeEtiqueta, ARequestWithNothingToLabelSaysWhyAndDoesNotOpen)
{
    // The button is clicked directly and not through abrir, which would record a failure when no
    // request opens.
    showRedespachos();
    tick({{"CkB_Aceito", true}, {"CkB_Recusado", true}, {"CkB_Concluido", true}});
    click("B_Localiza");
    selectRow(*console->Q_Redespacho, QStringLiteral("NUMERO_ORDEM_COMPRA"), 32);
    dialogs.clear();
    click("B_ImprimirEtiqueta");
    EXPECT_TRUE(dialogs.modalRuns().isEmpty());
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().contains(QStringLiteral("/32"))) << mensagens().first().toStdString();
}

// The keyboard goes to what the user fills: the port, then the grid; digits typed right after a
// click on the "Peças" cell of the row just ticked are the pieces, Enter keeps the user in the
// grid, the port used is offered next time and the count of labels shows whole labels.
TEST_F(ImprimeEtiqueta, KeyboardGoesToThePortAndTheGridAndKeepsWhatIsTyped)
{
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 24.5"
                           " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1008"));
    testsupport::RawPrinter printer;
    const QString porta = QStringLiteral("tcp://127.0.0.1:%1").arg(printer.port());
    abrirCompra(2, [&](Tela &t) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        forms::DataGrid *grid = t.view_RecepcaoFisicaMaterial;
        QWidget *foco = QApplication::focusWidget();
        // The port box is editable, so the focus may sit on the line edit inside it and not on the
        // box itself.
        EXPECT_TRUE(foco == t.cbPorta || t.cbPorta->isAncestorOf(foco));
        QTest::keyClick(foco, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        t.cbPorta->setEditText(porta);

        const int row = linha(t, 1008);
        const QModelIndex quantidade = grid->model()->index(row, grid->columnOf(QStringLiteral("QTDE_IMPRESSAO")));
        // 24.5 counted at one piece per label shows as 25, a whole number of labels.
        EXPECT_EQ(quantidade.data().toString(), QStringLiteral("25"));
        marcar(t, 1008);
        const QModelIndex pecasCelula = grid->model()->index(row, grid->columnOf(QStringLiteral("PECAS")));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(pecasCelula).center());
        // The focused widget is asked for again before each key: this digit goes to whatever the
        // click left focused, and Return to whatever has the focus after the digit opened the
        // editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(valor(t, 1008, "PECAS"), 5);
        // 24.5 divided by 5 is 4.9, which takes 5 labels.
        EXPECT_EQ(valor(t, 1008, "QTDE_IMPRESSAO"), 5);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        dialogs.clear();
        t.B_Imprimir->click();
        EXPECT_EQ(mensagens().value(1), QStringLiteral("Impressão enviada!\nEtiquetas iniciadas: 5."));
    });
    // The printer was created outside the work function, so it goes on receiving jobs after the
    // request has closed.
    QDeadlineTimer limite(30000);
    while (printer.jobs().size() < 5 && !limite.hasExpired())
        QTest::qWait(20);
    EXPECT_EQ(printer.jobs().size(), 5);
    // A second opening finds the port in the box without it being typed, remembered from the print
    // above.
    abrirCompra(2, [&](Tela &t) { EXPECT_EQ(t.cbPorta->currentText(), porta); });
}

// The question before printing says how many labels go out; a request of more than
// labels/confirmAbove labels names the rows that make it so and Enter answers No to it. The
// screen has a title of its own.
TEST_F(ImprimeEtiqueta, TheQuestionSaysHowManyLabelsAndNamesTheRowsOfABigRequest)
{
    // 1 234,5 kg of salt at one piece per label: 1 235 labels.
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida ="
                           " CASE codigo_material WHEN 1008 THEN 1234.5 ELSE 2 END WHERE id_conferencia_fisica_oc = 1"));
    const QString pergunta = QStringLiteral("Deseja enviar os dados para impressora?");
    const QString linhaSal = QStringLiteral("1008 - Sal refinado: 1235 etiquetas (1234,5 KG conferidos, 1 peça(s) por etiqueta)");
    struct Caso
    {
        std::optional<int> limite; // labels/confirmAbove; none: the default
        QList<int> marcados;
        QString texto;
        QMessageBox::StandardButton padrao;
    };
    // 1235 labels of salt and 2 of material 1004 make 1237. The default limit of 200 is passed and
    // only the salt is named; with 2000 the question stays plain; with 1 both rows are named, the
    // larger first. No is the default button just where the limit is passed.
    const Caso casos[] = {
        {std::nullopt, {1004}, pergunta + QStringLiteral("\nEtiquetas a imprimir: 2."), QMessageBox::NoButton},
        {std::nullopt, {1004, 1008},
         pergunta + QStringLiteral("\nEtiquetas a imprimir: 1237.\n\nA solicitação passa de 200 etiquetas por causa de:\n") + linhaSal,
         QMessageBox::No},
        {2000, {1004, 1008}, pergunta + QStringLiteral("\nEtiquetas a imprimir: 1237."), QMessageBox::NoButton},
        {1, {1004, 1008},
         pergunta + QStringLiteral("\nEtiquetas a imprimir: 1237.\n\nA solicitação passa de 1 etiquetas por causa de:\n") + linhaSal
             + QStringLiteral("\n1004 - Etiqueta térmica 100x150 mm: 2 etiquetas (2 RL conferidos, 1 peça(s) por etiqueta)"),
         QMessageBox::No},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        {
            // The block ends before the request opens, so the limit is already written. The key is
            // removed when a case has none, because the file still holds what an earlier case
            // wrote.
            QSettings s(pasta.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat);
            if (c.limite)
                s.setValue(QStringLiteral("labels/confirmAbove"), *c.limite);
            else
                s.remove(QStringLiteral("labels/confirmAbove"));
        }
        abrirCompra(2, [&](Tela &t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Impressão de Etiquetas"));
            t.cbPorta->setEditText(QStringLiteral("LPT1"));
            for (int material : c.marcados)
                marcar(t, material);
            dialogs.clear();
            // Answering No ends each case at the question, so requests of over a thousand labels
            // start no job.
            dialogs.answerMessages(QMessageBox::No);
            t.B_Imprimir->click();
            ASSERT_EQ(dialogs.messages().size(), 1) << mensagens().join('|').toStdString();
            EXPECT_EQ(dialogs.messages().first().text, c.texto);
            EXPECT_EQ(dialogs.messages().first().defaultButton, c.padrao);
            EXPECT_FALSE(t.pbEtiquetas->isVisibleTo(&t)); // nothing started
        });
    }
}

// "Peças" and "Quantidade" read numbers as every number box does: a separator that may change a
// number's meaning is refused saying how to write it, and the cell keeps the text typed.
TEST_F(ImprimeEtiqueta, PiecesAndLabelsRefuseANumberThatCouldMeanTwoThings)
{
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 2500"
                           " WHERE id_conferencia_fisica_oc = 1 AND codigo_material = 1008"));
    struct Caso
    {
        const char *campo;
        const char *digitado;
        const char *motivo; // nullptr: accepted
        double pecas;       // the row's values after
        double etiquetas;
    };
    // The cases share one open screen and must run in this order. A refused entry expects the
    // values left by the case before. 1250 pieces on 2500 counted gives 2 labels, and typing 3 as
    // the quantity of labels in the last case leaves the pieces at 1250.
    const Caso casos[] = {
        {"PECAS", "1.250", "1.250: escreva 1250 ou 1,25", 1, 2500},
        {"PECAS", "2,5", "Informe um número inteiro de peças.", 1, 2500},
        {"PECAS", "1250", nullptr, 1250, 2},
        {"QTDE_IMPRESSAO", "1.500", "1.500: escreva 1500 ou 1,5", 1250, 2},
        {"QTDE_IMPRESSAO", "1.234,5", "1.234,5: escreva 1234,5", 1250, 2},
        {"QTDE_IMPRESSAO", "3", nullptr, 1250, 3},
    };
    abrirCompra(2, [&](Tela &t) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        forms::DataGrid *grid = t.view_RecepcaoFisicaMaterial;
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
            const QModelIndex celula = grid->model()->index(linha(t, 1008), grid->modelColumn(grid->columnOf(QLatin1String(c.campo))));
            grid->setFocus();
            grid->setCurrentIndex(celula);
            // F2 opens the editor of the current cell from the keyboard, which is why the grid is
            // focused and the cell made current first.
            QTest::keyClick(grid, Qt::Key_F2);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromUtf8(c.digitado), Qt::NoModifier, kPausaDigitacaoMs);
            // The text is judged when Return is pressed, so the messages are cleared just before
            // that.
            dialogs.clear();
            QTest::keyClick(editor, Qt::Key_Return);
            if (c.motivo) {
                ASSERT_EQ(mensagens().size(), 1);
                EXPECT_TRUE(mensagens().first().contains(QString::fromUtf8(c.motivo))) << mensagens().first().toStdString();
                EXPECT_EQ(QApplication::focusWidget(), editor);
                EXPECT_EQ(editor->text(), QString::fromUtf8(c.digitado));
                // A refused text keeps its editor open. Escape discards it, so that the next case
                // can start from the grid with the stored value untouched.
                QTest::keyClick(editor, Qt::Key_Escape);
            } else {
                EXPECT_EQ(mensagens(), QStringList());
            }
            EXPECT_EQ(valor(t, 1008, "PECAS"), c.pecas);
            EXPECT_EQ(valor(t, 1008, "QTDE_IMPRESSAO"), c.etiquetas);
        }
    });
}
