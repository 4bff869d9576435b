// What the console lists on each page, and what its buttons allow afterwards.
#include "ConsoleFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

// Ticks situation boxes, sets dates or picks a unit, searches, and compares what the console then
// lists and allows with expected values. SetUp adds orders 40 to 44 to the test data before the
// console opens, so the opening list and later searches see them. Lists are compared as one string
// of number:situation pairs joined by " | ", which makes the sequence of rows and their repetition
// part of the check. The tests with a table of cases drive a single console, so what one case
// leaves ticked or dated is what the next one begins with.
class ConsoleLists : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        // 40: no check, in the process of order 7 (a partial receipt): awaiting twice over.
        // 41: redispatch concluded without a check; 42: redispatch checked ('F') without closing
        //     user and date, with an open purchase check.
        // 43: due today at 10:00; 44: due tomorrow at midnight.
        db.exec(QStringLiteral(
            "INSERT INTO voran_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
            "  codigo_fornecedor, previsao_entrega, aprovado, redespacho, situacao_redespacho,"
            "  ano_processo, numero_processo)"
            " SELECT y, n, 1, 10, p, 'S', r, s, y, pr FROM (SELECT extract(year FROM current_date) y) a,"
            " (VALUES (40, current_date::timestamp, 0, NULL, 7), (41, current_date, 1, 'C', 41),"
            "         (42, current_date, 1, 'F', 42), (43, current_date + time '10:00', 0, NULL, 43),"
            "         (44, current_date + 1, 0, NULL, 44)) v(n, p, r, s, pr);"
            "INSERT INTO voran_mat.conferencia_fisica_oc (ano_ordem_compra, numero_ordem_compra, situacao)"
            " VALUES (extract(year FROM current_date), 42, 'A');"));
        // The console lists as it opens, so the orders have to be in the tables by now.
        openConsole();
    }
};

// The fourth case is the merge of the first and third: 9 rows and 3 rows give 12, and order 7
// shows up once as awaiting and once as concluded. With no box ticked the list is empty, not
// unfiltered. Orders 41 to 44 are expected in none of the cases.
TEST_F(ConsoleLists, ComprasListsEachSituationThatIsTicked)
{
    struct Case
    {
        bool aguardando, conferencia, concluido;
        std::string rows;
    };
    const Case cases[] = {
        {true, true, false,
         "1:Aguardando | 2:Aguardando | 3:Conferência Física | 6:Aguardando | 7:Aguardando | 8:Aguardando"
         " | 13:Aguardando | 40:Aguardando | 40:Aguardando"},
        {false, true, false, "3:Conferência Física"},
        {false, false, true, "4:Concluído | 7:Concluído | 34:Concluído"},
        {true, true, true,
         "1:Aguardando | 2:Aguardando | 3:Conferência Física | 4:Concluído | 6:Aguardando | 7:Aguardando"
         " | 7:Concluído | 8:Aguardando | 13:Aguardando | 34:Concluído | 40:Aguardando | 40:Aguardando"},
        {false, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        // All three boxes are set in each round because the console keeps the ticks of the round
        // before.
        tick({{"CkB_AguardandoCompra", c.aguardando},
              {"CkB_ConferenciaFisicaCompra", c.conferencia},
              {"CkB_ConcluidoCompra", c.concluido}});
        click("B_Localiza");
        EXPECT_EQ(compras(), c.rows);
    }
}

TEST_F(ConsoleLists, ComprasRowsCarryTheirCheckAndInvoice)
{
    // This adds concluded orders to the boxes already ticked when the console opens. Orders 3 and
    // 1 below are not concluded and are listed because of those opening ticks.
    tick({{"CkB_ConcluidoCompra", true}});
    click("B_Localiza");
    db::Query &q = *console->Qr_Compras;
    // The rows come back as these fields joined by colons. In "1:A:::" the order is 1, its
    // situation is A and both invoice fields are empty. The letter A stands for awaiting in
    // SITUACAO but for an open invoice in SITUACAO_NOTA.
    const QStringList fields{"NUMERO_ORDEM_COMPRA", "SITUACAO", "SITUACAO_NOTA", "SITUACAO_DESCRICAO_NOTA",
                             "DOCUMENTO_OC", "EMPRESA_DESTINO", "FORNECEDOR"};
    const QStringList rows = listed(q, fields);
    EXPECT_TRUE(rows.contains(QStringLiteral("3:F:A:Aberta:%1/3:(01) Frigorífico Vale do Uruguai - Unidade Chapecó:"
                                             "10 - Embalagens Serra Gaúcha Ltda").arg(ano)))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("1:A:::%1/1:(01) Frigorífico Vale do Uruguai - Unidade Chapecó:"
                                             "10 - Embalagens Serra Gaúcha Ltda").arg(ano)));
    // The newest check of an order comes first; rows without a check carry no check ID.
    ASSERT_TRUE(q.locate("NUMERO_ORDEM_COMPRA", 7));
    // Order 7 is on the list twice, and locate has to land on the row that has no check.
    EXPECT_TRUE(q.fieldByName("ID_CONFERENCIA_FISICA_OC").isNull());
    EXPECT_EQ(q.fieldByName("CODIGO_FORNECEDOR_NOTA").asFloat(), 0);
}

TEST_F(ConsoleLists, RedespachosListsEachSituationThatIsTicked)
{
    // The page has its own set of situation boxes and its own query, so it is shown before they
    // are ticked and read.
    showRedespachos();
    struct Case
    {
        bool aguardando, conferencia, aceito, recusado, concluido;
        std::string rows;
    };
    const Case cases[] = {
        // 42 is 'F' without closing user and date: not a finished check.
        {true, true, false, false, false, "30:Aguardando | 31:Aguardando | 32:Conferência Física"},
        {false, false, true, false, false, "6:Aceito"},
        {false, false, false, true, false, "33:Recusado"},
        {false, false, false, false, true, "34:Concluído | 41:Concluído"},
        {false, false, false, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        tick({{"CkB_Aguardando", c.aguardando},
              {"CkB_ConferenciaFisica", c.conferencia},
              {"CkB_Aceito", c.aceito},
              {"CkB_Recusado", c.recusado},
              {"CkB_Concluido", c.concluido}});
        click("B_Localiza");
        EXPECT_EQ(redespachos(), c.rows);
    }
    // The last case left every box clear, so this search finds just the two awaiting redispatches,
    // 30 and 31. Their situation code is P here, while an awaiting purchase carries A.
    tick({{"CkB_Aguardando", true}});
    click("B_Localiza");
    EXPECT_EQ(listed(*console->Q_Redespacho, {"SITUACAO"}), QStringList({"P", "P"}));
}

TEST_F(ConsoleLists, OpensOnTheSessionUnitAndTodayAndListsOnlyPermittedUnits)
{
    auto *empresas = child<QComboBox>("cmbEmpresa");
    // Fatal, because index 1 is selected further down and has to exist.
    ASSERT_EQ(empresas->count(), 2); // unit 3 is not permitted
    EXPECT_EQ(empresas->itemText(0).toStdString(), "(01) Frigorífico Vale do Uruguai - Unidade Chapecó");
    // The selection is the unit's code, 1, and not its position in the box, which is 0.
    EXPECT_EQ(console->empresaSelecionada(), QVariant(1));
    // Today is asked of the database, the same source the inserted orders take their dates from,
    // so a different clock or time zone on the test machine does not matter.
    const QDate hoje = QDate::fromString(db.scalar("SELECT current_date"), Qt::ISODate);
    EXPECT_EQ(child<QDateEdit>("edtDataInicial")->date(), hoje);
    EXPECT_EQ(child<QDateEdit>("edtDataFinal")->date(), hoje);
    EXPECT_EQ(child<QTabWidget>("PgC_Suprimentos")->currentIndex(), 0);

    empresas->setCurrentIndex(1);
    click("B_Localiza");
    EXPECT_EQ(compras(), "17:Aguardando | 18:Conferência Física");
}

TEST_F(ConsoleLists, DateRangeRunsFromTheStartOfTheFirstDayToTheEndOfTheLast)
{
    auto *inicial = child<QDateEdit>("edtDataInicial");
    // The word final is special only in class and virtual function declarations, so it is a valid
    // variable name here.
    auto *final = child<QDateEdit>("edtDataFinal");
    const QDate hoje = inicial->date();
    struct Case
    {
        int from, to;
        std::string rows;
    };
    // Days are offsets from today. In the case {1, 1} the range begins and ends on tomorrow, and
    // order 44, due at exactly 00:00, is listed, so that moment belongs to the range.
    const Case cases[] = {
        {-1, -1, "9:Conferência Física | 10:Conferência Física"},
        {1, 1, "14:Aguardando | 44:Aguardando"}, // 44, due at midnight, is not due today
        {7, 7, "15:Aguardando"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        inicial->setDate(hoje.addDays(c.from));
        final->setDate(hoje.addDays(c.to));
        click("B_Localiza");
        EXPECT_EQ(compras(), c.rows);
    }
    // The range ends at midnight of the final day: due today at 10:00 is not listed.
    inicial->setDate(hoje);
    final->setDate(hoje);
    click("B_Localiza");
    EXPECT_EQ(compras().find("43:"), std::string::npos);
}

TEST_F(ConsoleLists, FinalDateBeforeInitialDateIsRefusedAndFocused)
{
    // Qt gives keyboard focus only within an active window, so the focus check below needs the
    // console shown and activated first.
    console->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    auto *inicial = child<QDateEdit>("edtDataInicial");
    auto *final = child<QDateEdit>("edtDataFinal");
    final->setDate(inicial->date().addDays(-1));
    // The spy is attached after the console has opened, so it counts just a reopening caused by
    // the refused search.
    QSignalSpy reopened(console->Qr_Compras, &db::Query::opened);
    dialogs.clear();

    click("B_Localiza");

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().front().kind, forms::MessageKind::Warning);
    EXPECT_EQ(dialogs.messages().front().text.toStdString(), "Data Final deve ser maior que a Data Inicial!");
    EXPECT_TRUE(final->hasFocus());
    EXPECT_EQ(reopened.count(), 0);
    // The refusal leaves the earlier list open instead of closing the query.
    EXPECT_TRUE(console->Qr_Compras->isActive());
}

TEST_F(ConsoleLists, ButtonsFollowWhatEachOpeningFound)
{
    struct Step
    {
        const char *what;
        std::function<void()> act;
        bool conferir, imprimir;
    };
    // Unticking two boxes is enough to empty the list, since the concluded box is not ticked when
    // the console opens.
    const auto clearCompras = [this] {
        tick({{"CkB_AguardandoCompra", false}, {"CkB_ConferenciaFisicaCompra", false}});
    };
    const auto clearRedespachos = [this] {
        tick({{"CkB_Aguardando", false}, {"CkB_ConferenciaFisica", false}});
    };
    // The steps build on each other and must stay in this order. The fourth empties the redispatch
    // query, and the seventh finds it still empty. The same empty page thus gives two results:
    // Conferir stays enabled after a search but is disabled when the page is shown.
    const Step steps[] = {
        {"opened on purchases", [] {}, true, true},
        {"purchases found nothing", [&] { clearCompras(); click("B_Localiza"); }, false, false},
        {"redispatches shown", [&] { showRedespachos(); }, true, true},
        // Localiza never disables Conferir on this page.
        {"redispatches found nothing", [&] { clearRedespachos(); click("B_Localiza"); }, true, false},
        {"purchases shown, still nothing", [&] { showCompras(); }, false, false},
        {"purchases found rows", [&] { tick({{"CkB_AguardandoCompra", true}}); click("B_Localiza"); }, true, true},
        {"redispatches shown, nothing there", [&] { showRedespachos(); }, false, false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(enabled("B_Conferir"), s.conferir);
        EXPECT_EQ(enabled("B_ImprimirEtiqueta"), s.imprimir);
        // Searching must remain possible after an empty result, or the user could not widen the
        // filter.
        EXPECT_TRUE(enabled("B_Localiza"));
    }
}

// The console starts on the list, so the arrows move through the orders; another unit chosen
// (with the arrows on the unit box, say) is listed at once.
TEST_F(ConsoleLists, StartsOnTheListAndAUnitChangeListsThatUnit)
{
    console->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("View_Compras"));
    auto *empresas = child<QComboBox>("cmbEmpresa");
    empresas->setFocus();
    QTest::keyClick(empresas, Qt::Key_Down);
    EXPECT_EQ(empresas->currentIndex(), 1);
    // No search was clicked: the key press alone changed the unit and refreshed the list.
    EXPECT_EQ(compras(), "17:Aguardando | 18:Conferência Física");
    QTest::keyClick(empresas, Qt::Key_Up);
    EXPECT_NE(compras(), "17:Aguardando | 18:Conferência Física");
}

// An order with counted materials to label opens the print request; one without a check says so
// instead of opening it empty.
TEST_F(ConsoleLists, ImprimirEtiquetaOpensThePrintRequest)
{
    selectRow(*console->Qr_Compras, QStringLiteral("NUMERO_ORDEM_COMPRA"), 2);
    dialogs.clear();
    click("B_ImprimirEtiqueta");
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.modalRuns().size(), 1);
    EXPECT_EQ(dialogs.modalRuns().front().className, "TF_ConferenciaFisicaRedespachoImprimeEtiqueta");

    // SetUp inserted order 40 without a check, so neither of its two rows has anything to label.
    selectRow(*console->Qr_Compras, QStringLiteral("NUMERO_ORDEM_COMPRA"), 40);
    dialogs.clear();
    click("B_ImprimirEtiqueta");
    EXPECT_TRUE(dialogs.modalRuns().isEmpty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("O pedido %1/40 ainda não tem conferência física: não há "
                                                                 "quantidades conferidas para etiquetar.").arg(ano)});
}

} // namespace
