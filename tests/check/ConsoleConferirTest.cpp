// Conferir on each page, and the keyboard of the console.
#include "ConsoleFixture.h"

#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "forms/DataGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

// Presses Conferir on the purchase and redispatch pages by button, double click and Enter, and
// judges the result from three sides: the rows left in the database, the dialogs recorded by the
// fixture, and the opened signal of the list's query. SetUp gives each test a fresh console, so a
// test only picks a row, acts and compares. Signal spies are created after the list is loaded, so
// they count only the reopening that Conferir itself causes.
class ConsoleConferir : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        openConsole();
    }

    void sessionExec(const QString &sql)
    {
        db::Query q;
        q.setSql(sql);
        q.execSql();
    }

    QStringList scratchList() { return sessionRows("SELECT numero FROM voran.clausula_in WHERE chave = 1 ORDER BY numero"); }

    // Sorted by ID, so the result can be compared directly with scratchList, which is sorted as
    // well. An order without checks gives an empty list.
    QStringList checksOf(int numero)
    {
        return db.rows(QStringLiteral("SELECT id_conferencia_fisica_oc FROM voran_mat.conferencia_fisica_oc"
                                      " WHERE numero_ordem_compra = %1 ORDER BY 1").arg(numero));
    }

    // Focus and key handling need an active window, so tests that use the real mouse or keyboard
    // call this first.
    void showActive()
    {
        console->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    }

    // The key goes to whichever widget has the focus, so a test must set the focus or follow it
    // from the previous key.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // The screens Conferir opened, by class.
    QStringList opened() const
    {
        QStringList classes;
        for (const auto &run : dialogs.modalRuns())
            classes << run.className;
        return classes;
    }
    // Comparing opened() with this one-element list also proves that no second dialog was opened.
    const QStringList purchaseDetail{QStringLiteral("TF_ConferenciaFisicaRedespachoComprasDetalhe")};
};

TEST_F(ConsoleConferir, ComprasGeneratesACheckOnlyForARowWithoutOne)
{
    struct Case
    {
        const char *what;
        int numero;
        bool generates;
    };
    const Case cases[] = {
        {"first check of an order", 1, true},
        {"further check after a concluded one", 7, true},
        {"row of an open check", 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        click("B_Localiza");
        const QStringList before = checksOf(c.numero);
        // A leftover entry that matches no expected list. It must be gone afterwards even for
        // order 2, where no check is generated, so Conferir has to empty the list in both cases.
        sessionExec("INSERT INTO voran.clausula_in (chave, numero) VALUES (1, 999)");
        selectRow(*console->Qr_Compras, "NUMERO_ORDEM_COMPRA", c.numero);
        QSignalSpy reopened(console->Qr_Compras, &db::Query::opened);
        dialogs.clear();

        click("B_Conferir");

        const QStringList after = checksOf(c.numero);
        EXPECT_EQ(after.size(), before.size() + (c.generates ? 1 : 0));
        // The checks the order had before, so the detail can tell the new one.
        EXPECT_EQ(scratchList(), c.generates ? before : QStringList());
        EXPECT_EQ(opened(), purchaseDetail);
        EXPECT_EQ(reopened.count(), 1);
        // The order worked on stays selected.
        EXPECT_EQ(console->Qr_Compras->fieldByName("NUMERO_ORDEM_COMPRA").asInteger(), c.numero);
        EXPECT_EQ(child<forms::DataGrid>("View_Compras")->currentRow(), console->Qr_Compras->recNo());
    }
    // The new checks are open ones, listed as awaiting with their IDs.
    EXPECT_EQ(compras(), "1:Aguardando | 2:Aguardando | 3:Conferência Física | 6:Aguardando | 7:Aguardando"
                         " | 8:Aguardando | 13:Aguardando");
    // Awaiting rows read the same with or without a check, so only the ID shows that order 7 is
    // now listed through its new check.
    ASSERT_TRUE(console->Qr_Compras->locate("NUMERO_ORDEM_COMPRA", 7));
    EXPECT_FALSE(console->Qr_Compras->fieldByName("ID_CONFERENCIA_FISICA_OC").isNull());
}

TEST_F(ConsoleConferir, AFailingGeneratorIsReportedAndTheListStillRefreshed)
{
    db.exec("DELETE FROM voran_mat.item_compra WHERE numero_ordem_compra = 1");
    // The list was loaded before the items were deleted and has not been reopened, so the row can
    // still be selected.
    selectRow(*console->Qr_Compras, "NUMERO_ORDEM_COMPRA", 1);
    QSignalSpy reopened(console->Qr_Compras, &db::Query::opened);
    dialogs.clear();

    click("B_Conferir");

    // Stops the test here if nothing was reported, because front() on an empty list is undefined.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().front().kind, forms::MessageKind::Error);
    EXPECT_TRUE(dialogs.messages().front().text.contains("não possui itens")) << dialogs.messages().front().text.toStdString();
    EXPECT_EQ(reopened.count(), 1);
    EXPECT_TRUE(checksOf(1).isEmpty());
}

TEST_F(ConsoleConferir, RedespachoPreparesTheCountAndHandsTheOrderToTheDetail)
{
    showRedespachos();
    selectRow(*console->Q_Redespacho, "NUMERO_ORDEM_COMPRA", 30);
    ASSERT_EQ(db.scalar("SELECT count(*) FROM voran_mat.ordem_compra_redespacho WHERE numero_ordem_compra = 30"), "0");
    QSignalSpy reopened(console->Q_Redespacho, &db::Query::opened);
    double anoEntregue = 0, numero = 0;
    QString situacao;
    bool published = false;
    // Runs while the detail is open, the only time its fields and the global pointer can be read,
    // so the values are copied out for the checks after the click. The cast to a reference throws
    // if another dialog class appears.
    dialogs.answerModalsWith([&](QDialog &dialog) {
        auto &detalhe = dynamic_cast<TF_ConferenciaFisicaRedespachoDetalhe &>(dialog);
        anoEntregue = detalhe.ano_ordem_compra;
        numero = detalhe.numero_ordem_compra;
        situacao = detalhe.situacao_fechamento_redespacho;
        published = F_ConferenciaFisicaRedespachoDetalhe == &detalhe;
        return int(QDialog::Rejected);
    });

    click("B_Conferir");

    ASSERT_EQ(dialogs.modalRuns().size(), 1);
    EXPECT_EQ(dialogs.modalRuns().front().className, "TF_ConferenciaFisicaRedespachoDetalhe");
    EXPECT_EQ(anoEntregue, ano.toDouble());
    EXPECT_EQ(numero, 30);
    EXPECT_EQ(situacao, "P");
    EXPECT_TRUE(published);
    EXPECT_EQ(F_ConferenciaFisicaRedespachoDetalhe, nullptr);
    // One count row per distinct material: an order with two items of the same material gets one
    // row, not two.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM voran_mat.ordem_compra_redespacho WHERE numero_ordem_compra = 30"),
              db.scalar("SELECT count(DISTINCT codigo_material) FROM voran_mat.item_compra WHERE numero_ordem_compra = 30"));
    EXPECT_EQ(reopened.count(), 0); // the detail refreshes the console when it changes something
}

TEST_F(ConsoleConferir, DoubleClickChecksTheRowEvenWithConferirDisabled)
{
    showActive();
    child<QToolButton>("B_Conferir")->setEnabled(false);
    auto *grid = child<forms::DataGrid>("View_Compras");
    const QRect first = grid->visualRect(grid->model()->index(0, 0));
    dialogs.clear();

    // QTest sends a double click without its first press; the view wants both.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first.center());

    EXPECT_EQ(opened(), purchaseDetail);
    // Order 1 is the first row and starts without checks, so exactly one means the click and
    // double click together generated a single check.
    EXPECT_EQ(checksOf(1).size(), 1);
}

TEST_F(ConsoleConferir, EnterMovesThroughTheFiltersChecksARowAndEscLeaves)
{
    showActive();
    child<QComboBox>("cmbEmpresa")->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(child<QDateEdit>("edtDataInicial")->hasFocus());
    press(Qt::Key_Return);
    EXPECT_TRUE(child<QDateEdit>("edtDataFinal")->hasFocus());

    auto *grid = child<forms::DataGrid>("View_Compras");
    grid->setFocus();
    // Enter acts on the current row, so the test first makes sure that this is the first one,
    // order 1.
    ASSERT_EQ(grid->currentRow(), 0);
    dialogs.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(opened(), purchaseDetail);
    EXPECT_EQ(checksOf(1).size(), 1);

    press(Qt::Key_Escape);
    EXPECT_FALSE(console->isVisible());
}

} // namespace
