// The redispatch check detail, opened from the console as the checker does.
#include "ConsoleFixture.h"

#include "check/LeituraCodigo.h"
#include "check/QuantidadeDelegate.h"
#include "check/RevisaoFechamento.h"
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "forms/DataGrid.h"
#include "module/LanguageDispatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

using Detalhe = TF_ConferenciaFisicaRedespachoDetalhe;

// Runs the redispatch detail against a console whose list already holds orders in several
// situations. A test hands its steps to conferir(), which executes them while the detail is up.
// The static helpers find the screen's widgets and query by object name, while gravadas() and
// situacao() read the tables through the test's own connection, so what is shown and what is
// stored are checked separately.
class RedespachoDetalhe : public ConsoleFixture
{
protected:
    // The filters are ticked before B_Localiza is clicked, so the search runs with them. Tests
    // that open orders 6, 33 and 34 rely on the accepted, refused and concluded ones being listed.
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        openConsole();
        showRedespachos();
        tick({{"CkB_Aceito", true}, {"CkB_Recusado", true}, {"CkB_Concluido", true}});
        click("B_Localiza");
    }

    // Conferir on the order's row; `work` runs while the detail is up (shown, not modal).
    void conferir(int numero, const std::function<void(Detalhe &)> &work)
    {
        selectRow(*console->Q_Redespacho, "NUMERO_ORDEM_COMPRA", numero);
        // Set only after work() has returned. Without it a click that opened no detail would skip
        // the expectations inside work() and the test would pass.
        bool ran = false;
        dialogs.answerModalsWith([&](QDialog &dialog) {
            // The review opens while work() is still running, from its click on the detail's
            // B_Conferir, so this handler is entered a second time. It stores the differences and
            // answers without showing the dialog.
            if (auto *revisao = qobject_cast<check::RevisaoFechamento *>(&dialog)) {
                revisoes.append(revisao->diferencas());
                return respostaRevisao;
            }
            // A cast to a reference throws std::bad_cast for a dialog of another type, so an
            // unexpected modal is not answered as if it were the detail.
            auto &detalhe = dynamic_cast<Detalhe &>(dialog);
            detalhe.show();
            // The keyboard tests look up the editor through QApplication::focusWidget(), which is
            // null unless a window of the application is active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&detalhe));
            work(detalhe);
            ran = true;
            return int(QDialog::Rejected);
        });
        // Cleared before the click, not after it: messages raised during this run stay readable
        // once conferir() has returned, until the next call.
        dialogs.clear();
        click("B_Conferir");
        ASSERT_TRUE(ran);
    }

    static forms::DataGrid *grid(Detalhe &d) { return d.findChild<forms::DataGrid *>("View_ItensOrdemCompra"); }
    static db::Query *itens(Detalhe &d) { return d.findChild<db::Query *>("Q_ItemOrdemCompra"); }
    static QToolButton *conferirButton(Detalhe &d) { return d.findChild<QToolButton *>("B_Conferir"); }
    static QString header(Detalhe &d, const char *field) { return d.findChild<QLineEdit *>(field)->text(); }

    // Goes from field name to grid column to model column, so the tests do not depend on where the
    // quantity column stands.
    static QModelIndex quantidade(Detalhe &d, int row)
    {
        forms::DataGrid *g = grid(d);
        return g->model()->index(row, g->modelColumn(g->columnOf("QUANTIDADE_CONFERIDA")));
    }
    // Types a quantity the way the grid's editor would hand it over.
    static void digitar(Detalhe &d, int row, double value)
    {
        // ASSERT_TRUE returns from this helper only. The calling test carries on, with the failure
        // recorded.
        ASSERT_TRUE(grid(d)->model()->setData(quantidade(d, row), value, Qt::EditRole));
    }
    // Reads the query's own row, which includes values typed but not yet written. Compare with
    // gravadas(), which sees only what reached the table.
    static double mostrada(Detalhe &d, int row)
    {
        db::Query *q = itens(d);
        return q->value(row, q->fieldIndex("QUANTIDADE_CONFERIDA")).toDouble();
    }

    // The cast to float8 gives "7" or "12.5" without the trailing zeros a numeric would print.
    // Tests compare item n here with row n of the grid, so both have to be in material code order.
    QStringList gravadas(int numero)
    {
        return db.rows(QStringLiteral("SELECT quantidade_conferida::float8 FROM voran_mat.ordem_compra_redespacho"
                                      " WHERE numero_ordem_compra = %1 ORDER BY codigo_material").arg(numero));
    }
    // concat_ws leaves out nulls, so an order with no closing user or date reads as just "P". One
    // closed today reads as "F|user|t", where the t is the date comparison.
    QString situacao(int numero)
    {
        return db.scalar(QStringLiteral("SELECT concat_ws('|', situacao_redespacho, usuario_fechamento_redespacho,"
                                        " data_fechamento_redespacho::date = current_date)"
                                        " FROM voran_mat.ordem_compra WHERE numero_ordem_compra = %1").arg(numero));
    }
    // locate() moves the console's current record, so selecionada() has to be asked first when a
    // test wants to know which order stayed selected.
    std::string consoleLabel(int numero)
    {
        db::Query &q = *console->Q_Redespacho;
        if (!q.locate("NUMERO_ORDEM_COMPRA", numero))
            return "(not listed)";
        return q.fieldByName("SITUACAO_REDESPACHO").asString().toStdString();
    }
    // The tests expect this name as the closing user, so it has to match the login the console
    // works under. session_user is not changed by SET ROLE.
    QString me() { return db.scalar("SELECT session_user"); }

    // Makes the server refuse a count of 1000 or more, which gives a save that fails part of the
    // way through. Adding the constraint also checks the rows already stored, so no count of 1000
    // or more may be left in the table.
    void addQuantityLimit() { db.exec("ALTER TABLE voran_mat.ordem_compra_redespacho ADD CONSTRAINT limite CHECK (quantidade_conferida < 1000)"); }
    void dropQuantityLimit() { db.exec("ALTER TABLE voran_mat.ordem_compra_redespacho DROP CONSTRAINT limite"); }

    // The order the console's active list has selected, and whether its grid shows the same.
    int selecionada(db::Query &lista, const char *grid)
    {
        // Both numbers count from 0, so the grid's row can be compared with the query's record
        // directly.
        EXPECT_EQ(child<forms::DataGrid>(grid)->currentRow(), lista.recNo());
        return lista.fieldByName("NUMERO_ORDEM_COMPRA").asInteger();
    }

    // One entry for each review opened, holding the differences it listed. conferir() does not
    // empty it, so a test that opens the detail twice clears it in between.
    QList<QList<check::RevisaoFechamento::Diferenca>> revisoes;
    // What the review answers. Accepted lets Fechar go on, which suits the tests that are not
    // about the review.
    int respostaRevisao = QDialog::Accepted;

    QStringList errorMessages() const { return dialogs.messageTexts(forms::MessageKind::Error); }
};

// Only 31 accepts typing. 32 is closed but may be reopened, so its button is enabled over locked
// quantities. 6, 33 and 34 keep the Reabrir caption on a disabled button.
TEST_F(RedespachoDetalhe, SituationDecidesButtonAndWhetherQuantitiesCanBeTyped)
{
    struct Case
    {
        int numero;
        const char *caption;
        bool enabled;
        bool editable;
        const char *label;
    };
    const Case cases[] = {
        {31, "&Fechar", true, true, "Aguardando"},
        {32, "&Reabrir", true, false, "Conferência Física"},
        {6, "&Reabrir", false, false, "Aceito"},
        {33, "&Reabrir", false, false, "Recusado"},
        {34, "&Reabrir", false, false, "Concluído"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numero);
        conferir(c.numero, [&](Detalhe &d) {
            EXPECT_EQ(d.windowTitle(), "Detalhes Conferência Física de Suprimentos");
            EXPECT_EQ(conferirButton(d)->text(), c.caption);
            EXPECT_EQ(conferirButton(d)->isEnabled(), c.enabled);
            forms::DataGrid *g = grid(d);
            EXPECT_EQ(g->isCellEditable(quantidade(d, 0)), c.editable);
            // The material column stays read-only even for order 31, where the quantities can be
            // typed.
            EXPECT_FALSE(g->isCellEditable(g->model()->index(0, g->modelColumn(g->columnOf("MATERIAL")))));
            const QColor fundo = g->columnStyle(g->columnOf("QUANTIDADE_CONFERIDA")).background;
            // The background follows the same rule as the editing: the palette's tooltip colour
            // when quantities can be typed, a fixed grey when they cannot.
            EXPECT_EQ(fundo, c.editable ? QApplication::palette().color(QPalette::ToolTipBase) : QColor(212, 208, 200));
            EXPECT_EQ(header(d, "SITUACAOREDESPACHO"), c.label);
            EXPECT_EQ(header(d, "DOCUMENTO_OC"), QStringLiteral("%1/%2").arg(ano).arg(c.numero));
            EXPECT_EQ(itens(d)->recordCount(), gravadas(c.numero).size());
            // Without this an empty list would satisfy the line above with 0 on both sides.
            EXPECT_GT(itens(d)->recordCount(), 0);
        });
    }
}

// The two cases run the button in both directions. Fechar on 31 saves the count, records user and
// date and leaves the screen; Reabrir on 32 clears user and date, hence the bare "P", and keeps
// the screen up for counting.
TEST_F(RedespachoDetalhe, FecharAndReabrirSaveTheCountMoveTheSituationAndRefreshTheConsole)
{
    struct Case
    {
        int numero;
        QString situacaoDepois;
        bool stillOpen;
        std::string consoleLabel;
    };
    const Case cases[] = {
        {31, QStringLiteral("F|%1|t").arg(me()), false, "Conferência Física"},
        {32, QStringLiteral("P"), true, "Aguardando"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numero);
        conferir(c.numero, [&](Detalhe &d) {
            // Order 32 starts closed, with its quantities locked, so only 31 gets a count before
            // the click.
            if (c.numero == 31)
                digitar(d, 1, 7);
            conferirButton(d)->click();
            EXPECT_EQ(d.isVisible(), c.stillOpen);
            if (c.stillOpen) {
                // Reopened: counting again, on a reloaded list.
                EXPECT_EQ(conferirButton(d)->text(), "&Fechar");
                EXPECT_TRUE(grid(d)->isCellEditable(quantidade(d, 0)));
                EXPECT_EQ(header(d, "SITUACAOREDESPACHO"), "Aguardando");
                EXPECT_EQ(d.situacao_fechamento_redespacho, "P");
            }
        });
        EXPECT_EQ(situacao(c.numero), c.situacaoDepois);
        // The console refreshed its list and kept the order selected.
        EXPECT_EQ(selecionada(*console->Q_Redespacho, "View_Redespacho"), c.numero);
        EXPECT_EQ(consoleLabel(c.numero), c.consoleLabel);
        EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    }
    // Read after both cases, so it also shows that reopening 32 left the count of 31 alone.
    EXPECT_EQ(gravadas(31).value(1), "7");
}

// Order 30 is closed without typing anything. A review of the differences, if one opens, is
// accepted through the default of respostaRevisao.
TEST_F(RedespachoDetalhe, ClosingWithNothingCountedIsAllowed)
{
    conferir(30, [&](Detalhe &d) {
        ASSERT_GT(itens(d)->recordCount(), 0);
        conferirButton(d)->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(situacao(30), QStringLiteral("F|%1|t").arg(me()));
}

// The final date is set one day before the initial one, so the console answers its refresh with
// the date message. The detail therefore has to take its new situation from the save and not from
// the console's list.
TEST_F(RedespachoDetalhe, WithInvertedConsoleDatesTheScreenStillFollowsWhatWasSaved)
{
    auto *inicial = child<QDateEdit>("edtDataInicial");
    child<QDateEdit>("edtDataFinal")->setDate(inicial->date().addDays(-1));
    // Fechar closes the screen, so no closed count can be edited afterwards.
    conferir(31, [&](Detalhe &d) {
        digitar(d, 1, 4);
        conferirButton(d)->click();
        EXPECT_FALSE(d.isVisible());
    });
    // Has to come before the second conferir(), which empties the recorded messages.
    EXPECT_TRUE(dialogs.messageTexts().contains("Data Final deve ser maior que a Data Inicial!"));
    EXPECT_TRUE(situacao(31).startsWith("F|"));
    EXPECT_EQ(gravadas(31).value(1), "4");
    // Reabrir turns it editable again.
    conferir(32, [&](Detalhe &d) {
        conferirButton(d)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(conferirButton(d)->text(), "&Fechar");
        EXPECT_TRUE(grid(d)->isCellEditable(quantidade(d, 0)));
        EXPECT_EQ(header(d, "SITUACAOREDESPACHO"), "Aguardando");
    });
    EXPECT_EQ(situacao(32), "P");
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
}

// Row 0 gets 5, which the limit allows, and row 1 gets 5000, which it refuses. The save must undo
// the 5 as well, yet keep both numbers on screen, so that the same click succeeds once the limit
// is dropped, with nothing typed again.
TEST_F(RedespachoDetalhe, AFailingSaveRollsBackKeepsTheTypedValuesAndTheScreen)
{
    const QStringList antes = gravadas(31);
    addQuantityLimit();
    conferir(31, [&](Detalhe &d) {
        digitar(d, 0, 5);
        digitar(d, 1, 5000);
        conferirButton(d)->click();

        EXPECT_EQ(errorMessages().size(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(gravadas(31), antes); // the first row went back too
        EXPECT_EQ(situacao(31), "P");
        EXPECT_EQ(mostrada(d, 0), 5);
        EXPECT_EQ(mostrada(d, 1), 5000);

        dropQuantityLimit();
        conferirButton(d)->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravadas(31).mid(0, 2), QStringList({"5", "5000"}));
    EXPECT_TRUE(situacao(31).startsWith("F|"));
}

// Runs the same failing save twice, answering the discard question with No and then with Yes.
// Either way the table keeps its old counts; only the screen's fate differs.
TEST_F(RedespachoDetalhe, AFailingSaveOnSairLeavesOnlyWhenTheUserDiscards)
{
    struct Case
    {
        QMessageBox::StandardButton descartar;
        bool stillOpen;
    };
    for (const Case &c : {Case{QMessageBox::No, true}, Case{QMessageBox::Yes, false}}) {
        SCOPED_TRACE(c.stillOpen);
        const QStringList antes = gravadas(31);
        addQuantityLimit();
        conferir(31, [&](Detalhe &d) {
            // The question is recognised by its No button and gets the case's answer. The error
            // that comes before it is acknowledged with Ok.
            dialogs.answerMessagesWith([&](const forms::MessageRequest &m) {
                return m.buttons.testFlag(QMessageBox::No) ? c.descartar : QMessageBox::Ok;
            });
            digitar(d, 0, 5000);
            d.findChild<QToolButton *>("B_Sair")->click();

            // The order matters: the user is told why the save failed before being asked whether
            // to drop the counts.
            ASSERT_EQ(dialogs.messages().size(), 2);
            EXPECT_EQ(dialogs.messages().at(0).kind, forms::MessageKind::Error);
            EXPECT_EQ(dialogs.messages().at(1).text.toStdString(), "Descartar as quantidades não gravadas?");
            EXPECT_EQ(d.isVisible(), c.stillOpen);
            EXPECT_EQ(gravadas(31), antes);
            if (c.stillOpen) {
                // Kept on screen; once the cause is gone, Sair saves them.
                EXPECT_EQ(mostrada(d, 0), 5000);
                dropQuantityLimit();
                d.findChild<QToolButton *>("B_Sair")->click();
                EXPECT_FALSE(d.isVisible());
                EXPECT_EQ(gravadas(31).value(0), "5000");
                // The 5000 just saved would make the next pass fail when it adds the limit again,
                // since existing rows are checked too.
                db.exec("UPDATE voran_mat.ordem_compra_redespacho SET quantidade_conferida = 0"
                        " WHERE numero_ordem_compra = 31 AND quantidade_conferida >= 1000");
            }
        });
        // The pass answered with No has already dropped the limit inside work(), and dropping it
        // twice would be an SQL error.
        if (!c.stillOpen)
            dropQuantityLimit();
        // The handler refers to this pass's variables, so it is removed before they go out of
        // scope.
        dialogs.answerMessagesWith({});
    }
}

// Leaving saves the counts but does not close the check: row 2 is stored as 9 while the order
// stays at "P".
TEST_F(RedespachoDetalhe, SairWritesPendingQuantitiesWhateverTheSituation)
{
    conferir(31, [&](Detalhe &d) {
        digitar(d, 2, 9);
        d.close(); // the title bar's close leaves through Sair as well
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravadas(31).value(2), "9");
    EXPECT_EQ(situacao(31), "P");
}

TEST_F(RedespachoDetalhe, TypingQuantitiesWithTheKeyboard)
{
    conferir(31, [&](Detalhe &d) {
        forms::DataGrid *g = grid(d);
        // Order 31 has three items, so this is row 2, the one with no row after it.
        const int ultima = itens(d)->recordCount() - 1;
        // Opens the editor with F2 and finds it as the widget holding the focus. selectAll() makes
        // the typed text replace the present value instead of adding to it, and processEvents()
        // lets work queued by the confirming key finish before the caller checks the row.
        const auto typeInto = [&](int row, const char *text, Qt::Key confirm) {
            g->setCurrentRow(row);
            g->setFocus();
            QTest::keyClick(g, Qt::Key_F2);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return;
            editor->selectAll();
            QTest::keyClicks(editor, text, Qt::NoModifier, kPausaDigitacaoMs);
            QTest::keyClick(editor, confirm);
            QApplication::processEvents();
        };

        struct Case
        {
            int row;
            const char *text;
            double stored;
            int nextRow;
        };
        // Comma and dot are both read as the decimal separator. Return moves from row 0 to 1 and
        // from 1 to 2, and stays put on the last row.
        for (const Case &c : {Case{0, "12,5", 12.5, 1}, Case{1, "1234.5", 1234.5, 2}, Case{ultima, "3", 3, ultima}}) {
            SCOPED_TRACE(c.text);
            typeInto(c.row, c.text, Qt::Key_Return);
            EXPECT_EQ(mostrada(d, c.row), c.stored);
            EXPECT_EQ(itens(d)->state(), db::Query::State::Browse); // posted into the cache
            EXPECT_EQ(g->currentRow(), c.nextRow);
            EXPECT_EQ(itens(d)->recNo(), c.nextRow);
        }

        // Text is refused and the editor stays; Esc drops it, a second Esc leaves the screen.
        dialogs.clear();
        typeInto(0, "doze", Qt::Key_Return);
        EXPECT_EQ(dialogs.messageTexts(), QStringList{"Quantidade inválida: informe um número."});
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "doze");
        // This Esc goes to the editor, so it cancels the edit without closing the screen. The
        // count is still the 12.5 posted earlier.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(mostrada(d, 0), 12.5);
        EXPECT_TRUE(d.isVisible());

        // Enter on the grid itself goes on to the next row, and stays on the last.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(g->currentRow(), 1);
        g->setCurrentRow(ultima);
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(g->currentRow(), ultima);

        // With the grid focused and no editor open, Esc leaves the screen, and the last
        // expectation shows that the pending counts were written on the way out.
        QTest::keyClick(g, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravadas(31), QStringList({"12.5", "1234.5", "3"}));
}

TEST_F(RedespachoDetalhe, TheScanBoxAddsToTheRowOfTheCodeRead)
{
    // Order 31: 1001 counted 20, 1005 and 1008 nothing yet.
    conferir(31, [&](Detalhe &d) {
        auto *leitura = d.findChild<check::LeituraCodigo *>();
        ASSERT_NE(leitura, nullptr);
        QLineEdit *caixa = leitura->caixa();
        struct Case
        {
            const char *read;
            QList<double> counts;
            const char *message; // nullptr: read, and its row is the current one
            int row;
        };
        // The counts build up from one read to the next. 1008 goes to 1 with a plain barcode and
        // to 13 with "12*"; 1005 goes from 1 to 3.5 with "2,5*". The three refused reads leave 20,
        // 3.5 and 13 as they were.
        const Case cases[] = {
            {"1005", {20, 1, 0}, nullptr, 1},              // the material's code
            {"7891234010087", {20, 1, 1}, nullptr, 2},     // a barcode registered for 1008
            {"12*7891234010087", {20, 1, 13}, nullptr, 2}, // a quantity before the code
            {"2,5*1005", {20, 3.5, 13}, nullptr, 1},
            {"7890000000000", {20, 3.5, 13}, "Código não cadastrado para nenhum material: 7890000000000", 0},
            {"7891234010032", {20, 3.5, 13}, "O material 1003 não faz parte desta conferência (código lido: 7891234010032).", 0},
            {"x*1005", {20, 3.5, 13}, "Quantidade inválida antes do \"*\": x", 0},
        };
        caixa->setFocus();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.read);
            QTest::keyClicks(caixa, QString::fromUtf8(c.read));
            QTest::keyClick(caixa, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QList<double>({mostrada(d, 0), mostrada(d, 1), mostrada(d, 2)}), c.counts);
            // The focus stays in the box after good and refused reads alike, so the next scan
            // needs no click.
            EXPECT_EQ(QApplication::focusWidget(), caixa);
            if (c.message) {
                EXPECT_EQ(leitura->mensagem(), QString::fromUtf8(c.message));
                EXPECT_EQ(caixa->selectedText(), QString::fromUtf8(c.read)); // the next scan replaces it
                caixa->clear();
            } else {
                EXPECT_TRUE(caixa->text().isEmpty());
                EXPECT_EQ(grid(d)->currentRow(), c.row);
            }
        }
        // Refusals appear in the scan box's own message. A dialog would take the focus and
        // interrupt the scanning.
        EXPECT_TRUE(dialogs.messages().isEmpty());
        d.findChild<QToolButton *>("B_Sair")->click();
    });
    EXPECT_EQ(gravadas(31), QStringList({"20", "3.5", "13"}));
    // A closed check takes no scans.
    conferir(32, [&](Detalhe &d) { EXPECT_FALSE(d.findChild<check::LeituraCodigo *>()->isEnabled()); });
}

TEST_F(RedespachoDetalhe, FecharReviewsTheCountsThatDifferFromTheOrder)
{
    // Order 31 ordered 1001: 20, 1005: 40, 1008: 30.
    respostaRevisao = QDialog::Rejected;
    conferir(31, [&](Detalhe &d) {
        // With 1001 already at 20 and 1005 now at 40, only 1008 differs: 0 counted against 30
        // ordered. The review must list that one alone.
        digitar(d, 1, 40);
        conferirButton(d)->click();
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(revisoes.size(), 1);
    ASSERT_EQ(revisoes.front().size(), 1);
    EXPECT_EQ(revisoes.front().front().material, "1008");
    EXPECT_EQ(revisoes.front().front().esperada, 30);
    EXPECT_EQ(revisoes.front().front().conferida, 0);
    EXPECT_EQ(situacao(31), "P");

    revisoes.clear();
    conferir(31, [&](Detalhe &d) {
        // Only 1008 is typed in this run. Expecting no review therefore also requires the 40 for
        // 1005 to have been stored by the first run.
        digitar(d, 2, 30);
        conferirButton(d)->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(revisoes.isEmpty());
    EXPECT_TRUE(situacao(31).startsWith("F|"));
}

// Language 3 uses a decimal dot, 1 and 2 a comma. The number held is 1234.5 in each pass; only the
// way it is typed and shown changes.
TEST_F(RedespachoDetalhe, QuantitiesAreTypedAndShownInTheUsersNumberFormat)
{
    struct Case
    {
        int language;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {{3, "1234.5", "1234.5"}, {2, "1234,5", "1234,5"}, {1, "1234,5", "1234,5"}};
    LanguageDispatcher dispatcher;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the detail is opened, so the screen is built with the language already
        // active.
        dispatcher.setActiveLanguage(c.language);
        conferir(31, [&](Detalhe &d) {
            forms::DataGrid *g = grid(d);
            g->setCurrentRow(1);
            g->setFocus();
            QTest::keyClick(g, Qt::Key_F2);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, c.typed, Qt::NoModifier, kPausaDigitacaoMs);
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(mostrada(d, 1), 1234.5);
            EXPECT_EQ(quantidade(d, 1).data().toString(), c.shown);
            g->setCurrentRow(1);
            g->setFocus();
            QTest::keyClick(g, Qt::Key_F2);
            // The editor reopens with the text the cell shows, in the same format, so confirming
            // it unchanged would be read as the same number.
            EXPECT_EQ(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(), c.shown);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            d.findChild<QToolButton *>("B_Sair")->click();
        });
    }
}

// One separator, comma or dot, marks decimals; two are refused. "1.500" is refused because it may
// mean 1500 or 1,5, while "0.500" can only be a decimal. The limits are 11 digits before the
// separator and 4 after it, so 99999999999,9999 passes and both 100000000000 and 0,00001 do not.
// Zero is a value, distinct from the empty result of a refusal.
TEST(QuantidadeDelegate, ReadsBrazilianNumbersAndRefusesTheRest)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12,5", 12.5}, {"1234,5", 1234.5}, {" 7 ", 7}, {"0", 0}, {"12.5", 12.5}, {"0.500", 0.5},
        {"1.500", std::nullopt},
        {"1.234,5", std::nullopt}, {"1,234.5", std::nullopt},
        {"", std::nullopt}, {"doze", std::nullopt}, {"12,5 kg", std::nullopt}, {"-1", std::nullopt},
        {"1,2,3", std::nullopt}, {"99999999999,9999", 99999999999.9999}, {"100000000000", std::nullopt},
        {"0,00001", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(check::QuantidadeDelegate::lerQuantidade(QString::fromUtf8(c.text)), c.value);
    }
    // A number whose separator may change its meaning is refused saying how to write it.
    EXPECT_EQ(check::QuantidadeDelegate::problemaQuantidade("1.250"),
              "1.250: escreva 1250 ou 1,25 (não se sabe se o separador marca milhares ou decimais).");
    EXPECT_EQ(check::QuantidadeDelegate::problemaQuantidade("1.234,5"), "1.234,5: escreva 1234,5 (separador de milhar não é lido).");
    EXPECT_EQ(check::QuantidadeDelegate::problemaQuantidade("doze"), "Quantidade inválida: informe um número.");
    // Written without a thousands separator, which lerQuantidade() would refuse when the text is
    // read back.
    EXPECT_EQ(check::QuantidadeDelegate::textoQuantidade(1234.5), "1234,5");
    // Never an exponent, never binary noise.
    EXPECT_EQ(check::QuantidadeDelegate::textoQuantidade(1e20), "100000000000000000000");
    // The sum is 0.30000000000000004 as a double, so the text has to be rounded rather than
    // printed with every digit.
    EXPECT_EQ(check::QuantidadeDelegate::textoQuantidade(0.1 + 0.2), "0,3");
}

} // namespace
