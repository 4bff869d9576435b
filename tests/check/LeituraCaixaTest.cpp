// Suppliers' carton labels read through the scan box of the check details, key by key as a
// keyboard-wedge scanner sends them (the group separator as Ctrl+]), on the demo plant.
#include "ConsoleFixture.h"

#include "check/LeituraCodigo.h"
#include "check/RevisaoFechamento.h"
#include "check/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "forms/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using Compra = TF_ConferenciaFisicaRedespachoComprasDetalhe;
using Redespacho = TF_ConferenciaFisicaRedespachoDetalhe;

// Ends a variable-length field that another field follows. In "10L1" + GS + "21A1" it stops the
// lot at L1; without it the serial would be read as part of the lot.
const QChar GS(0x1d);

// Demo cartons (db/demo/demo.sql): 1001 in cartons of 25, 1004 of 6, 1005 of 20; 1008 is counted
// in KG by the labels' net weight.
const QString kCaixa1001 = QStringLiteral("17891234010015");
// The last digit is a check digit, and a code with a wrong one is refused. Weights 3 and 1
// alternate over the first 13 digits: 3+7+24+9+3+2+9+4+0+1+0+0+12 = 74 here, and 6 brings it up to
// 80. Any carton code added here needs its digit worked out the same way.
const QString kCaixa1004 = QStringLiteral("17891234010046");
const QString kCaixa1005 = QStringLiteral("17891234010053");
const QString kCaixa1006 = QStringLiteral("17891234010060"); // not on order 2
const QString kPeso1008 = QStringLiteral("97891234010080");
const QString kSscc1 = QStringLiteral("078912340000000019");
const QString kSscc2 = QStringLiteral("078912340000000026");

// Dates are counted from today, negative for the past, so that the expired, near-expiry and valid
// cartons stay so whatever day the tests run. The six digits are the form the labels carry after
// 11 and 17.
QString yymmdd(int diasDeHoje) { return QDate::currentDate().addDays(diasDeHoje).toString(QStringLiteral("yyMMdd")); }

// Runs each test body as a callback inside the modal detail: compra or redespacho loads a list,
// conferir clicks B_Conferir on the chosen row, and the modal handler passes the open dialog to
// the callback. The callback types scans with ler and reads the outcome back from the dialog;
// gravadas reads what reached the database.
class LeituraCaixa : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once; GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(pasta.isValid());
        // Set before the base set-up and openConsole, so that the settings file in use is the
        // temporary one from the start and a user's own settings can't change the results.
        qputenv("CONFERENCIA_SETTINGS", pasta.filePath(QStringLiteral("conferencia.ini")).toUtf8());
        ConsoleFixture::SetUp();
        openConsole();
    }
    void TearDown() override
    {
        // The variable outlives the base teardown, so settings touched there would still go to the
        // temporary file. It is unset afterwards because the directory is removed with the
        // fixture.
        ConsoleFixture::TearDown();
        qunsetenv("CONFERENCIA_SETTINGS");
    }
    // Tests call this after SetUp has opened the console and before the detail opens, so they rely
    // on the value being read no earlier than that.
    void definir(const char *chave, const QString &valor)
    {
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // to disk before the detail can look for it.
        QSettings(pasta.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat).setValue(QLatin1String(chave), valor);
    }

    // Conferir on a row of the page; `work` runs while the detail is up.
    template <typename D>
    void conferir(db::Query &lista, int numero, const std::function<void(D &)> &work)
    {
        selectRow(lista, "NUMERO_ORDEM_COMPRA", numero);
        // Shows that the handler got through the detail. Without the check on it below, a test
        // whose detail didn't open would pass with none of its expectations run. A fatal assertion
        // inside work returns only from work, so it still ends up true.
        bool ran = false;
        dialogs.answerModalsWith([&](QDialog &dialog) {
            // The review opens while work is still running, when work clicks the detail's own
            // B_Conferir, so this handler is entered a second time. The lots are kept in a member
            // because the tests compare them after the dialogs have closed.
            if (auto *revisao = qobject_cast<check::RevisaoFechamento *>(&dialog)) {
                lotes = revisao->lotes();
                return int(QDialog::Accepted);
            }
            // A cast to a reference throws std::bad_cast when some other dialog turns up, instead
            // of running work on the wrong form.
            auto &detalhe = dynamic_cast<D &>(dialog);
            // Shown and waited for because ler types into QApplication::focusWidget(), which is
            // null while no window of the program has the focus.
            detalhe.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&detalhe));
            work(detalhe);
            ran = true;
            return int(QDialog::Rejected);
        });
        // Drops what earlier steps recorded, so that messageTexts() read inside work holds only
        // what this check raised. The handler set above has to survive it.
        dialogs.clear();
        click("B_Conferir");
        ASSERT_TRUE(ran);
    }
    void compra(int numero, const std::function<void(Compra &)> &work)
    {
        tick({{"CkB_ConcluidoCompra", true}});
        // The list must be loaded before conferir can look for the order's row in it.
        click("B_Localiza");
        conferir<Compra>(*console->Qr_Compras, numero, work);
    }
    void redespacho(int numero, const std::function<void(Redespacho &)> &work)
    {
        showRedespachos();
        click("B_Localiza");
        conferir<Redespacho>(*console->Q_Redespacho, numero, work);
    }

    // A scanner's burst into whatever has the focus: characters, the group separator as X11
    // delivers Ctrl+], then Enter.
    static void ler(const QString &burst)
    {
        for (const QChar c : burst) {
            // Looked up again for each character, since handling one key may move the focus and a
            // real keyboard would follow it.
            QWidget *alvo = QApplication::focusWidget();
            if (c == GS) {
                // Built by hand so that the event carries the bracket key, the Ctrl modifier and
                // the 0x1d text together, which typing the plain character would not.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_BracketRight, Qt::ControlModifier, QString(GS));
                QApplication::sendEvent(alvo, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_BracketRight, Qt::ControlModifier, QString(GS));
                QApplication::sendEvent(alvo, &release);
            } else {
                // toLatin1() gives 0 for a character outside Latin-1, so bursts must stay within
                // it; those used here are ASCII.
                QTest::keyClick(alvo, c.toLatin1());
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // QLineEdit has an undo of its own on this key; the tests expect the whole last read to be
    // taken back instead. The key goes to the focused widget, so the detail must hold the focus.
    static void desfazer() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }

    // Searches the detail's queries for one with a QUANTIDADE_CONFERIDA field and returns the
    // count of the first row with that material. This works for both kinds of detail without
    // naming their queries. The -1 for a material not found can't be mistaken for a count of zero.
    template <typename D>
    static double contada(D &d, double material)
    {
        for (db::Query *q : d.template findChildren<db::Query *>()) {
            const int campo = q->fieldIndex("QUANTIDADE_CONFERIDA");
            if (campo < 0)
                continue;
            for (int r = 0; r < q->recordCount(); ++r)
                if (q->value(r, q->fieldIndex("CODIGO_MATERIAL")).toDouble() == material)
                    return q->value(r, campo).toDouble();
        }
        return -1;
    }
    template <typename D>
    static check::LeituraCodigo *leitura(D &d) { return d.template findChild<check::LeituraCodigo *>("pnlLeitura"); }
    // Row 0 is the newest read and column 3 its lot: after L1 and then L2, index(0, 3) holds L2.
    template <typename D>
    static QAbstractItemModel *leituras(D &d) { return d.template findChild<forms::DataGrid *>("View_Leituras")->model(); }

    // The saved scans of an order: "material|quantidade|gtin|lote|validade|sscc|serial|codigo_lido".
    QStringList gravadas(int numero)
    {
        // concat_ws leaves out nulls, so each optional column becomes '-' to keep the positions
        // fixed. The float8 cast drops trailing zeros, giving 12.5. Two flags follow the scanned
        // text: whether the session's user saved the row, and whether it has no check ID.
        return db.rows(QStringLiteral(
            "SELECT concat_ws('|', codigo_material, quantidade::float8, coalesce(gtin, '-'), coalesce(lote, '-'),"
            " coalesce(to_char(data_validade, 'YYMMDD'), '-'), coalesce(sscc, '-'), coalesce(serial, '-'), codigo_lido,"
            " (usuario = session_user)::text, (id_conferencia_fisica_oc IS NULL)::text)"
            " FROM voran_mat.leitura_conferencia_fisica WHERE numero_ordem_compra = %1"
            " ORDER BY id_leitura_conferencia_fisica").arg(numero));
    }

    // GoogleTest builds a new fixture for each test, so settings written by one test don't reach
    // the next.
    QTemporaryDir pasta;
    QList<check::LoteConferido> lotes;
};

// Every form a scanner or a person sends, what it adds to which material, and the refusals.
TEST_F(LeituraCaixa, EveryFormOfACartonScanCountsOrIsRefusedWithItsReason)
{
    compra(2, [&](Compra &d) {
        // ler has no target of its own, so the scans below count only if the box has the focus as
        // soon as the detail opens.
        ASSERT_EQ(QApplication::focusWidget(), d.findChild<QLineEdit *>("Edt_Leitura"));
        struct Caso
        {
            const char *nome;
            QString leitura;
            double material;   // the row that changes (0: none)
            // The change in the material's count, in units or KG; compared only when material
            // isn't 0.
            double soma;
            const char *mensagem; // a part of the message beside the box
            bool recusada;
        };
        const QString futuro = yymmdd(200);
        // The order matters: the repeated SSCC needs the row before it, and the repeated serial S1
        // needs the DataMatrix row near the top. The last digit of a 310x identifier gives the
        // decimals, so 3102 with 001250 is 12.50 KG and 3103 with 002500 is 2.500. A count
        // multiplies the package: 3 cartons of 20 make 60, and 2 of 6 make 12.
        const Caso casos[] = {
            {"GS1-128, KG by weight", "]C101" + kPeso1008 + "3102001250" "17" + futuro + "10L123", 1008, 12.5, "lote L123", false},
            {"DataMatrix, package with a separator after the lot", "]d201" + kCaixa1001 + "10LOTE7" + GS + "17" + futuro + "21S1",
             1001, 25, "+25", false},
            {"GS1 QR, count times package", "]Q301" + kCaixa1005 + "303", 1005, 60, "+60", false},
            {"DataBar, a registered GTIN-13 in its 14-digit form", "]e00107891234010018", 1001, 1, "+1", false},
            {"no identifier, contents of a logistic unit", "02" + kCaixa1004 + "3702" + GS + "10X", 1004, 12, "+12", false},
            {"no identifier, no separator", "01" + kPeso1008 + "3102000500", 1008, 5, "+5", false},
            {"typed from the human-readable line", "(01)" + kPeso1008 + "(3103)002500(10)T9", 1008, 2.5, "+2,5", false},
            {"plain registered barcode, as always", "7891234010049", 1004, 1, "+1", false},
            {"plain barcode behind its EAN-13 identifier", "]E07891234010049", 1004, 1, "+1", false},
            {"unknown AI of fixed length", "]C101" + kCaixa1001 + "19123456" "10LX", 1001, 25, "AI (19)", false},
            {"unknown AI of variable length", "]C101" + kCaixa1001 + "252ABC" + GS + "10LY", 1001, 25, "AI (252)", false},
            {"near its expiry", "]C101" + kCaixa1004 + "17" + yymmdd(5) + "10P5", 1004, 6, "vence em", false},
            {"misread GTIN", "]C10117891234010016", 0, 0, "dígito verificador '6' errado, o certo é '5'", true},
            {"misread SSCC", "]C100078912340000000018" "01" + kCaixa1001, 0, 0, "dígito verificador", true},
            {"KG material without a weight", "]C101" + kPeso1008 + "10A", 0, 0, "não traz o peso líquido", true},
            {"a weight for a material in units", "]C101" + kCaixa1001 + "3102001000", 0, 0, "não em peso", true},
            {"GTIN nobody registered", "]C10117890000000007", 0, 0, "GTIN 17890000000007 não cadastrado", true},
            {"material not on this check", "]C101" + kCaixa1006, 0, 0, "não faz parte desta conferência", true},
            {"expired", "]C101" + kCaixa1001 + "17" + yymmdd(-1) + "10V1", 0, 0, "vencida", true},
            {"bad date", "]C101" + kCaixa1001 + "17261345", 0, 0, "data inválida", true},
            {"SSCC counted", "]C100" + kSscc1 + "01" + kCaixa1001, 1001, 25, "+25", false},
            {"the same SSCC again", "]C100" + kSscc1 + "01" + kCaixa1001, 0, 0, "já foi conferida nesta conferência por", true},
            {"the same GTIN and serial", "]d201" + kCaixa1001 + "21S1", 0, 0, "série S1 já foi conferida", true},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            const double antes = c.material ? contada(d, c.material) : 0;
            const double linhasAntes = leituras(d)->rowCount();
            ler(c.leitura);
            EXPECT_EQ(leitura(d)->recusada(), c.recusada);
            EXPECT_TRUE(leitura(d)->mensagem().contains(QString::fromUtf8(c.mensagem))) << leitura(d)->mensagem().toStdString();
            if (c.material) {
                EXPECT_DOUBLE_EQ(contada(d, c.material) - antes, c.soma);
            }
            // Tells carton labels from plain barcodes, which add to the count but not to the list
            // of reads. Behind a "]" only "]E" is plain; without one, a leading 7 marks the plain
            // code, as in 7891234010049, while "(01)", "01" and "02" start a label.
            const bool caixa = c.leitura.startsWith(']') ? !c.leitura.startsWith("]E") : !c.leitura.startsWith('7');
            EXPECT_EQ(leituras(d)->rowCount() - linhasAntes, c.recusada || !caixa ? 0 : 1);
            // Refused, the read stays selected so the next scan replaces it; counted, the box is empty.
            EXPECT_EQ(d.findChild<QLineEdit *>("Edt_Leitura")->text().isEmpty(), !c.recusada);
            // Emptied by hand so that a refused read left in the box can't run into the next case.
            d.findChild<QLineEdit *>("Edt_Leitura")->clear();
        }
        // A message box would take the focus, and with it the keys of the next scan, so the
        // outcomes above have to be told beside the box.
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();

        // Ctrl+Z takes the last read back, then the one before.
        const double antes1001 = contada(d, 1001);
        // The last two cases were refused and added nothing, so the read taken back is the counted
        // SSCC carton, worth 25.
        desfazer();
        EXPECT_DOUBLE_EQ(contada(d, 1001), antes1001 - 25);
        EXPECT_TRUE(leitura(d)->mensagem().startsWith("Leitura desfeita")) << leitura(d)->mensagem().toStdString();
        // The SSCC taken back may be counted again.
        ler("]C100" + kSscc1 + "01" + kCaixa1001);
        EXPECT_FALSE(leitura(d)->recusada()) << leitura(d)->mensagem().toStdString();
    });
}

// What a site sets: expired cartons counted with a warning, its scanners' own group separator.
TEST_F(LeituraCaixa, TheSiteSettingsForExpiredCartonsAndTheSeparator)
{
    definir("check/expired", "warn");
    definir("check/gs1Separator", "|");
    compra(2, [&](Compra &d) {
        const double antes = contada(d, 1001);
        // Three days past its date: the first test has such a carton refused when check/expired
        // isn't set.
        ler("]C101" + kCaixa1001 + "17" + yymmdd(-3) + "10V2");
        EXPECT_FALSE(leitura(d)->recusada());
        EXPECT_TRUE(leitura(d)->mensagem().contains("VENCIDA")) << leitura(d)->mensagem().toStdString();
        EXPECT_DOUBLE_EQ(contada(d, 1001) - antes, 25);

        const double antes1004 = contada(d, 1004);
        // With the bar as separator the lot is SEP and the serial X9; otherwise the lot would run
        // on to "SEP|21X9".
        ler("]d201" + kCaixa1004 + "10SEP|21X9");
        EXPECT_TRUE(leitura(d)->mensagem().contains("lote SEP")) << leitura(d)->mensagem().toStdString();
        EXPECT_DOUBLE_EQ(contada(d, 1004) - antes1004, 6);
        EXPECT_EQ(leituras(d)->index(0, 3).data().toString(), "SEP");
    });
}

// Gravar writes the scans with the counts; the reopened check lists them; Sair without saving
// the counts writes none.
TEST_F(LeituraCaixa, GravarKeepsTheScansAndSairWithoutSavingKeepsNone)
{
    compra(2, [&](Compra &d) {
        ler("]C100" + kSscc1 + "01" + kCaixa1001 + "17" + yymmdd(90) + "11" + yymmdd(-10) + "10L1" + GS + "21A1");
        ler("(01)" + kPeso1008 + "(3102)001250(10)L2");
        // The scans are held in the detail until B_Gravar; nothing is written as they are read.
        EXPECT_EQ(gravadas(2), QStringList());
        d.findChild<QToolButton *>("B_Gravar")->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The text read is stored in its parenthesised form whatever came in: the first scan's "]C1"
    // prefix and its separator are gone, and the second, typed with parentheses, is unchanged.
    EXPECT_EQ(gravadas(2), (QStringList{
                               "1001|25|" + kCaixa1001 + "|L1|" + yymmdd(90) + "|" + kSscc1 + "|A1|(00)" + kSscc1 + "(01)"
                                   + kCaixa1001 + "(17)" + yymmdd(90) + "(11)" + yymmdd(-10) + "(10)L1(21)A1|true|false",
                               "1008|12.5|" + kPeso1008 + "|L2|-|-|-|(01)" + kPeso1008 + "(3102)001250(10)L2|true|false"}));
    // gravadas leaves out the production date, so it is checked here. A boolean not cast to text
    // comes back as "t", not "true".
    EXPECT_EQ(db.scalar("SELECT data_producao = current_date - 10 FROM voran_mat.leitura_conferencia_fisica WHERE lote = 'L1'"), "t");

    compra(2, [&](Compra &d) {
        ASSERT_EQ(leituras(d)->rowCount(), 2);
        EXPECT_EQ(leituras(d)->index(0, 3).data().toString(), "L2");
        // Italics mark a read not yet saved: the row loaded from the database is upright, the one
        // scanned next is not.
        EXPECT_FALSE(leituras(d)->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
        ler("]C100" + kSscc2 + "01" + kCaixa1001);
        EXPECT_TRUE(leituras(d)->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
        // The answer must be in place before the click, because the question is raised and
        // answered within it.
        dialogs.answerMessages(QMessageBox::Yes); // "Descartar as quantidades não gravadas?"
        d.findChild<QToolButton *>("B_Sair")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravadas(2).size(), 2);
}

// Two checkers on one check: the second's carton already saved by the first is refused naming
// who; both keep their other cartons, and the count holds both.
TEST_F(LeituraCaixa, TwoCheckersScanningOneCheckBothKeepTheirScans)
{
    const QString id = db.scalar(QStringLiteral("SELECT id_conferencia_fisica_oc FROM voran_mat.conferencia_fisica_oc"
                                                 " WHERE numero_ordem_compra = 2"));
    const QString kSscc3 = QStringLiteral("078912340000000033");
    compra(2, [&](Compra &primeiro) {
        ler("]C100" + kSscc1 + "01" + kCaixa1001);
        ler("]C100" + kSscc3 + "01" + kCaixa1001);
        {
            // The second checker, on the same check, saves first; one of its cartons is one the
            // first has read and not saved.
            Compra segundo;
            // This detail is built directly, not opened from the console's list, so the test fills
            // in the check's key itself before showing it.
            segundo.id_conferencia_fisica_oc = id.toDouble();
            segundo.ano_ordem_compra = ano.toDouble();
            segundo.numero_ordem_compra = 2;
            segundo.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&segundo));
            segundo.findChild<QLineEdit *>("Edt_Leitura")->setFocus();
            ler("]C100" + kSscc2 + "01" + kCaixa1001);
            ler("]C100" + kSscc1 + "01" + kCaixa1001);
            segundo.findChild<QToolButton *>("B_Gravar")->click();
            ASSERT_FALSE(segundo.isVisible()) << dialogs.messageTexts().join('|').toStdString();
        }
        // Scans go to whatever has the focus, so the first detail must be made active again or its
        // cartons would not reach it.
        primeiro.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&primeiro));
        primeiro.findChild<QLineEdit *>("Edt_Leitura")->setFocus();
        // A carton the second saved is refused, naming who.
        ler("]C100" + kSscc2 + "01" + kCaixa1001);
        // The first detail never counted SSCC 2 itself, so the refusal can only come from what the
        // second saved.
        EXPECT_TRUE(leitura(primeiro)->recusada());
        EXPECT_TRUE(leitura(primeiro)->mensagem().contains(db.scalar("SELECT session_user")))
            << leitura(primeiro)->mensagem().toStdString();
        ler("]C101" + kCaixa1004 + "21B7");

        // The counts changed under the first, and its SSCC 1 was saved by the second: each save
        // says so and saves nothing, until one saves the first's own cartons beside the second's.
        QStringList avisos;
        // Two refused saves and a successful third are expected, with one message for each
        // refusal. The limit of three ends the loop if saving keeps failing, and the visibility
        // check then reports it.
        for (int tentativa = 0; tentativa < 3 && primeiro.isVisible(); ++tentativa) {
            dialogs.clear();
            primeiro.findChild<QToolButton *>("B_Gravar")->click();
            avisos << dialogs.messageTexts();
        }
        EXPECT_FALSE(primeiro.isVisible()) << avisos.join('|').toStdString();
        ASSERT_EQ(avisos.size(), 2) << avisos.join('|').toStdString();
        EXPECT_TRUE(avisos.join('|').contains("A caixa SSCC " + kSscc1 + " já foi conferida")) << avisos.join('|').toStdString();
    });
    // SSCC 1, 2 and 3 and the carton with serial B7, one row each.
    EXPECT_EQ(gravadas(2).size(), 4);
    // Three cartons of 25: SSCC 1 is counted once although both checkers read it. The 36 of
    // material 1004 includes the first checker's one carton of 6.
    EXPECT_EQ(db.scalar("SELECT quantidade_conferida::float8 FROM voran_mat.item_conferencia_fisica_oc"
                        " WHERE numero_ordem_compra = 2 AND codigo_material = 1001"),
              "75");
    EXPECT_EQ(db.scalar("SELECT quantidade_conferida::float8 FROM voran_mat.item_conferencia_fisica_oc"
                        " WHERE numero_ordem_compra = 2 AND codigo_material = 1004"),
              "36");
}

// A redispatch keeps its scans without a check ID; Fechar reviews the lots by material.
TEST_F(LeituraCaixa, ARedispatchKeepsItsScansAndFecharReviewsTheLots)
{
    redespacho(30, [&](Redespacho &d) {
        ler("]C101" + kCaixa1005 + "17" + yymmdd(300) + "10D1");
        ler("]C101" + kCaixa1005 + "17" + yymmdd(400) + "10D2");
        // With one decimal, 3101 and 000125 make 12.5 KG.
        ler("]C101" + kPeso1008 + "3101000125" "10S9");
        EXPECT_FALSE(leitura(d)->recusada()) << leitura(d)->mensagem().toStdString();
        d.findChild<QToolButton *>("B_Conferir")->click();
    });
    QStringList revistos;
    // as_const keeps the loop from detaching the shared list. A lot without an expiry has an
    // invalid date, which prints as nothing, hence the two bars together in the S9 line.
    for (const check::LoteConferido &l : std::as_const(lotes))
        revistos << l.material + "|" + l.lote + "|" + l.validade.toString("yyMMdd") + "|" + QString::number(l.caixas) + "|"
                        + QString::number(l.quantidade);
    EXPECT_EQ(revistos, (QStringList{"1005|D1|" + yymmdd(300) + "|1|20", "1005|D2|" + yymmdd(400) + "|1|20",
                                     "1008|S9||1|12.5"}));
    const QStringList salvas = gravadas(30);
    ASSERT_EQ(salvas.size(), 3);
    // The second flag is true because a redispatch scan has no check ID; the purchase order's rows
    // above end in false.
    for (const QString &s : salvas)
        EXPECT_TRUE(s.endsWith("|true|true")) << s.toStdString();
}

} // namespace
