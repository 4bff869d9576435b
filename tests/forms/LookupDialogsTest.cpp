/*
 * Runs the four lookup dialogs against a small product table, using their widgets as a user would.
 * Each modal run is replaced by a function given to the ScopedDialogResponder: Open prepares the
 * query and calls execModal, the function shows the dialog, searches, clicks or sorts, and its
 * return value decides whether Open hands back a result. Child widgets are found by object name,
 * so renaming one breaks these tests. Result fields are counted from 1, while the column helper
 * and the grid count from 0.
 */
#include "forms/DataGrid.h"
#include "forms/ScopedDialogResponder.h"
#include "forms/TF_PesquisaGlobal.h"
#include "forms/TF_PesquisaGlobal2.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/TF_PesquisaGlobal5Report.h"
#include "platform/db/DbFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Finds a child by type and object name. ADD_FAILURE is used because ASSERT cannot stand in a
// function that returns a value; it records the missing name before the caller uses the pointer.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no child " << name;
    return found;
}

// Works because the query is itself a named child object of the dialog. The caller gets a
// reference to the dialog's own query, so it is valid only as long as the dialog.
db::Query &lookupQuery(QDialog &d) { return *child<db::Query>(d, "Q_Pesquisa"); }
QTableView &gridOf(QDialog &d) { return *child<QTableView>(d, "View_Pesquisa"); }

// How a modal run ends: as the dialog closed itself, or cancelled when it is still open.
int outcome(QDialog &d)
{
    // A search with a single hit or an OK closes the dialog, and the code it closed with is then
    // in result().
    if (!d.isVisible())
        return d.result();
    d.reject();
    return QDialog::Rejected;
}

// Picks column, operator and text in the search panel and presses Enter in the box.
void search(QDialog &d, const QString &campo, const QString &operador, const QString &texto)
{
    child<QComboBox>(d, "CB_Campo")->setCurrentText(campo);
    auto *operators = child<QComboBox>(d, "CB_Operador");
    // The operator is looked up by the data behind the entry, not by its visible text, which
    // changes with the language.
    operators->setCurrentIndex(operators->findData(operador));
    auto *box = child<QLineEdit>(d, "Edt_Pesquisa");
    box->setText(texto);
    QTest::keyClick(box, Qt::Key_Return);
}

// A real double click: press and release, then the double-click press and its release.
void doubleClick(QTableView &grid, int row, int col)
{
    // The rectangle is only meaningful once the dialog is shown and the grid laid out, so callers
    // show the dialog first.
    const QPoint cell = grid.visualRect(grid.model()->index(row, col)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell);
}

QList<int> column(db::Query &q, int c)
{
    QList<int> values;
    for (int r = 0; r < q.recordCount(); ++r)
        values << q.value(r, c).toInt();
    return values;
}

// Blanks in front are ignored when matching, but the line is returned untouched, so expected
// values must include trailing blanks.
QStringList statementLinesStartingWith(db::Query &q, const QString &start)
{
    QStringList found;
    for (const QString &line : q.sql()) {
        if (line.trimmed().startsWith(start))
            found << line;
    }
    return found;
}

// Seven products, chosen for their edge cases: a quote in D'AVILA, "50% OFF" beside "50 OFF" to
// tell a literal percent sign from a wildcard, and two inactive rows, 3 and 7. The base SetUp has
// to run first, since the table is created through its connection.
class LookupDialogsTest : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db.exec("CREATE TABLE pesq_produto (codigo integer, nome varchar(40), ativo integer);"
                "INSERT INTO pesq_produto VALUES (1, 'ALFACE', 1), (2, 'ALHO', 1), (3, 'BATATA', 0),"
                " (4, 'D''AVILA', 1), (5, '50% OFF', 1), (6, '50 OFF', 1), (7, 'CEBOLA', 0)");
    }

    forms::ScopedDialogResponder dialogs;
};

// Sorted by codigo, so row index r holds codigo r + 1 as long as no filter is applied; tests that
// address rows by index rely on this. It also names ativo, which the report dialog reacts to.
const QString produtos = "SELECT codigo, nome, ativo FROM pesq_produto ORDER BY codigo";

// Uses no database fixture: building the dialogs must not need a connection.
TEST(LookupDialogsCreationTest, DialogsAreBuiltWithoutADatabaseAndShareTheirLook)
{
    TF_PesquisaGlobal global;
    TF_PesquisaGlobal2 global2;
    TF_PesquisaGlobal5 global5;
    TF_PesquisaGlobal5Report report;
    for (QDialog *d : std::initializer_list<QDialog *>{&global, &global2, &global5, &report}) {
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->windowTitle(), "Pesquisa ");
        EXPECT_EQ(child<QToolButton>(*d, "B_OK")->text(), "&OK");
        EXPECT_EQ(child<QToolButton>(*d, "B_Cancela")->text(), "&Cancela");
        EXPECT_EQ(child<QToolButton>(*d, "B_Localizar")->toolTip(), "Localiza um registro");
        auto *toolBar = child<QToolBar>(*d, "ToolBar1");
        EXPECT_FALSE(toolBar->actions().at(toolBar->actions().size() - 1)->isVisible()) << "&Tabela is hidden";
    }

    // Reads the entries in display order, because the default operator is given to Open as a
    // number and a changed order would alter its meaning.
    const auto operators = [](QDialog &d) {
        QStringList texts;
        auto *box = child<QComboBox>(d, "CB_Operador");
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    EXPECT_EQ(operators(global2),
              QStringList({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
    const QStringList fiveOrder{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    EXPECT_EQ(operators(global5), fiveOrder);
    EXPECT_EQ(operators(report), fiveOrder);
}

TEST(LookupDialogsCreationTest, TextsFollowTheLanguageChosenAfterCreation)
{
    TF_PesquisaGlobal2 global2;
    TF_PesquisaGlobal5Report report;
    auto *operators = child<QComboBox>(global2, "CB_Operador");
    // Index 1 is "Iniciado" here; the translation must neither move the selection nor change the
    // data behind it.
    operators->setCurrentIndex(1);

    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/lookup_en.qm"));
    QCoreApplication::installTranslator(&english);
    // The dialogs receive the language change as a posted event, and no event loop is running here
    // to deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(global2.windowTitle(), "Search ");
    EXPECT_EQ(child<QToolButton>(global2, "B_Cancela")->text(), "&Cancel");
    EXPECT_EQ(child<QRadioButton>(global2, "RB_Maiusculas")->text(), "&Upper case");
    EXPECT_EQ(operators->itemText(0), "Containing");
    EXPECT_EQ(operators->currentIndex(), 1);
    EXPECT_EQ(operators->currentData().toString(), "Iniciado"); // the search still knows the operator
    EXPECT_EQ(child<QCheckBox>(report, "CkB_Inativos")->text(), "Inactive");

    // Taken out before the translator is destroyed, which also lets the original texts be checked
    // as they return.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(operators->itemText(0), "Contendo");
    EXPECT_EQ(child<QToolButton>(global2, "B_Cancela")->text(), "&Cancela");
}

// A search that leaves one row accepts the dialog by itself; none or several keep it open. So
// "bat" returns 3 at once, while "al" matches ALFACE and ALHO and waits with the first row
// current.
TEST_F(LookupDialogsTest, Global5TakesASingleHitAtOnceAndStaysOpenOnSeveral)
{
    const struct
    {
        QString operador, texto;
        bool closes;
        int rows;
        int codigo; // returned when it closes
    } cases[] = {
        {"Iniciado", "bat", true, 1, 3},
        {"Iniciado", "al", false, 2, 0},
        {"Contendo", "'", true, 1, 4},         // a quote is searched for, not a syntax error
        {"=", "D'AVILA", true, 1, 4},
        {"Contendo", "50%", true, 1, 5},       // '%' is not a wildcard: "50 OFF" does not match
        {"Contendo", "x'; DROP TABLE pesq_produto; --", false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texto.toStdString());
        TF_PesquisaGlobal5 dialog;
        // Starts at a value no query gives, so a function that was never called shows up as a
        // failure.
        int rows = -1;
        int currentRow = -1;
        dialogs.answerModalsWith([&](QDialog &d) {
            d.show();
            search(d, "NOME", c.operador, c.texto);
            // Readable even after the search has closed the dialog, because the query is closed
            // only once the modal run is over; the isActive check below covers that.
            rows = lookupQuery(d).recordCount();
            currentRow = lookupQuery(d).recNo();
            return outcome(d);
        });
        const QVariant picked = dialog.Open("SELECT codigo, nome FROM pesq_produto ORDER BY codigo", 1, 2, 1, pgWordSearch);
        EXPECT_EQ(rows, c.rows);
        if (c.closes) {
            EXPECT_EQ(picked.toInt(), c.codigo);
        } else {
            EXPECT_TRUE(picked.isNull());
            // recNo counts from 0, and -1 means there is no current row.
            EXPECT_EQ(currentRow, c.rows > 0 ? 0 : -1);
        }
        EXPECT_FALSE(lookupQuery(dialog).isActive());
    }
    // All seven rows are still there, so the text holding a DROP TABLE was only searched for, not
    // executed.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM pesq_produto"), "7");
}

TEST_F(LookupDialogsTest, Global5HidesRowidAndStartsInTheGivenOrder)
{
    TF_PesquisaGlobal5 dialog;
    QStringList listed, shown;
    // Starts as true so that the check fails if the function below does not run.
    bool panelShown = true;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        auto *campos = child<QComboBox>(d, "CB_Campo");
        for (int i = 0; i < campos->count(); ++i)
            listed << campos->itemText(i);
        QAbstractItemModel *model = gridOf(d).model();
        for (int c = 0; c < model->columnCount(); ++c)
            shown << model->headerData(c, Qt::Horizontal).toString();
        panelShown = child<QWidget>(d, "Panel_Pesquisa")->isVisible();
        return int(QDialog::Accepted);
    });
    // The result field is 2 because the hidden rowid still counts: rowid, codigo, nome. The order
    // text is accepted with blanks around it, and accepting without a choice returns the first
    // row. The pgSingle style leaves out the search panel.
    const QVariant picked =
        dialog.Open("SELECT ctid::text AS rowid, codigo, nome FROM pesq_produto", 2, 1, 1, pgSingle, " nome ");
    EXPECT_EQ(picked.toInt(), 6); // "50 OFF" sorts first
    EXPECT_EQ(listed, QStringList({"CODIGO", "NOME"}));
    EXPECT_EQ(shown, QStringList({"CODIGO", "NOME"}));
    EXPECT_FALSE(panelShown);
}

TEST_F(LookupDialogsTest, Global5Keyboard)
{
    // One dialog is opened four times, so each run also checks that the one before left nothing
    // behind that disturbs it.
    TF_PesquisaGlobal5 dialog;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *box = child<QLineEdit>(d, "Edt_Pesquisa");
        auto *localizar = child<QToolButton>(d, "B_Localizar");
        EXPECT_TRUE(box->hasFocus());
        EXPECT_FALSE(localizar->isEnabled());

        search(d, "NOME", "Iniciado", "AL"); // two rows: the search stops, the box keeps the focus
        EXPECT_TRUE(localizar->isEnabled());
        EXPECT_TRUE(box->hasFocus());
        search(d, "NOME", "Iniciado", "XYZ"); // none: the box keeps the focus and what is typed
        EXPECT_TRUE(box->hasFocus());
        // The text must stay unselected with the cursor at its end; if it were selected, this key
        // would give "Z" instead of "XYZZ".
        QTest::keyClicks(box, "Z");
        EXPECT_EQ(box->text(), "XYZZ");
        QTest::keyClick(box, Qt::Key_Return); // searches again; no empty pick
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(box->hasFocus());

        // The operator is still "Iniciado" from the last search, and only CEBOLA starts with CEB.
        // F3 is sent to the grid to show that the shortcut does not depend on the search box.
        box->setText("CEB");
        QTest::keyClick(&gridOf(d), Qt::Key_F3); // one row: taken at once
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    EXPECT_EQ(dialog.Open(produtos, 1, 2, 1, pgWordSearch).toInt(), 7);

    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        search(d, "NOME", "Iniciado", "AL");
        gridOf(d).setFocus();
        // The search leaves row 0 current, so one step down reaches ALHO, codigo 2.
        QTest::keyClick(&gridOf(d), Qt::Key_Down);
        QTest::keyClick(&gridOf(d), Qt::Key_Return); // Enter in the grid is OK
        return outcome(d);
    });
    EXPECT_EQ(dialog.Open(produtos, 1, 2, 1, pgWordSearch).toInt(), 2);

    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(child<QLineEdit>(d, "Edt_Pesquisa"), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    EXPECT_TRUE(dialog.Open(produtos, 1, 2, 1, pgWordSearch).isNull());

    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        // No search was made, so row 2 is codigo 3; with result field 2 the name comes back.
        doubleClick(gridOf(d), 2, 1);
        return outcome(d);
    });
    EXPECT_EQ(dialog.Open(produtos, 2, 2, 1, pgWordSearch).toString(), "BATATA");
}

// Searches and sorts rewrite the statement's text. A new search has to replace the WHERE line and
// leave ORDER BY alone, so after three searches and two title clicks there is one line of each.
TEST_F(LookupDialogsTest, Global2SearchesAndSortsEditOnlyTheirOwnLines)
{
    TF_PesquisaGlobal2 dialog;
    QStringList whereLines, orderLines;
    QList<int> codigos;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        search(d, "NOME", "Contendo", "al");
        search(d, "NOME", "Contendo", "a"); // replaces the first condition
        emit gridOf(d).horizontalHeader()->sectionClicked(1);
        // A second click on the same title keeps the order ascending here; no DESC is added.
        emit gridOf(d).horizontalHeader()->sectionClicked(1);
        search(d, "NOME", "Contendo", "a"); // the order stays
        whereLines = statementLinesStartingWith(lookupQuery(d), "WHERE");
        orderLines = statementLinesStartingWith(lookupQuery(d), "ORDER BY");
        codigos = column(lookupQuery(d), 0);
        return outcome(d);
    });
    // Five rows match, so the dialog is still open at the end and outcome cancels it.
    EXPECT_TRUE(dialog.Open("SELECT codigo, nome FROM pesq_produto", 1, 1, 1, pgWordSearch).isNull());
    // The typed "a" is written in capitals and compared with the column in capitals, so the search
    // ignores case. The trailing blank is part of the line.
    EXPECT_EQ(whereLines, QStringList{"WHERE Upper(voran.sem_acento(CAST(\"nome\" AS text))) LIKE '%A%' "});
    EXPECT_EQ(orderLines, QStringList{"ORDER BY \"nome\""});
    EXPECT_EQ(codigos, QList<int>({1, 2, 3, 7, 4})); // ALFACE, ALHO, BATATA, CEBOLA, D'AVILA
}

// A caller's quoted aliases keep their case in the statement the dialog writes.
TEST_F(LookupDialogsTest, Global2SearchesAndSortsQuotedAliases)
{
    TF_PesquisaGlobal2 dialog;
    QStringList whereLines, orderLines;
    QList<int> codigos;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        // The list shows the column name in capitals, but the statement needs "Nome Produto" as
        // the caller wrote it: PostgreSQL compares quoted names exactly.
        search(d, "NOME PRODUTO", "Contendo", "al");
        emit gridOf(d).horizontalHeader()->sectionClicked(1);
        whereLines = statementLinesStartingWith(lookupQuery(d), "WHERE");
        orderLines = statementLinesStartingWith(lookupQuery(d), "ORDER BY");
        codigos = column(lookupQuery(d), 0);
        return outcome(d);
    });
    dialog.Open("SELECT codigo AS \"Código\", nome AS \"Nome Produto\" FROM pesq_produto", 1, 1, 1, pgWordSearch);
    // PostgreSQL does not accept an output alias in the WHERE of its own SELECT, so this condition
    // has to stand outside the caller's statement.
    EXPECT_EQ(whereLines, QStringList{"WHERE Upper(voran.sem_acento(CAST(\"Nome Produto\" AS text))) LIKE '%AL%' "});
    EXPECT_EQ(orderLines, QStringList{"ORDER BY \"Nome Produto\""});
    EXPECT_EQ(codigos, QList<int>({1, 2})); // ALFACE, ALHO
}

// This dialog leaves the statement to the caller, who places :WordSearch in it; the radio buttons
// decide where the typed text may stand in the name. LIKE minds case in PostgreSQL, so "a" has to
// reach it in capitals to find these names.
TEST_F(LookupDialogsTest, GlobalWordSearchModes)
{
    const struct
    {
        const char *mode;
        QString texto;
        QList<int> codigos;
    } cases[] = {
        {"RB_Conteudo", " al ", {1, 2}},
        {"RB_IniciadoPor", "a", {1, 2}},
        {"RB_FinalizadoPor", "a", {3, 4, 7}},
        {"RB_Conteudo", "50%", {5}},
        {"RB_Conteudo", "'", {4}},
    };
    TF_PesquisaGlobal dialog;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // The dialog is shared by the cases, so the statement and both settings are given again
        // before each Open.
        dialog.Query->setSql(QStringList{"SELECT codigo, nome FROM pesq_produto", "WHERE nome LIKE :WordSearch",
                                         "ORDER BY codigo"});
        dialog.WordSearch = true;
        dialog.ResultField = 2;
        QList<int> beforeSearch, afterSearch;
        dialogs.answerModalsWith([&](QDialog &d) {
            d.show();
            beforeSearch = column(*dialog.Query, 0);
            child<QRadioButton>(d, c.mode)->setChecked(true);
            auto *box = child<QLineEdit>(d, "Edt_Pesquisa");
            box->setText(c.texto);
            QTest::keyClick(box, Qt::Key_Return);
            afterSearch = column(*dialog.Query, 0);
            return int(QDialog::Accepted);
        });
        const QVariant picked = dialog.Open();
        // Before the first search the parameter must let all seven rows through.
        EXPECT_EQ(beforeSearch.size(), 7);
        EXPECT_EQ(afterSearch, c.codigos);
        // Open returns the field named by ResultField, and GetResults reads any field of the taken
        // row, counted from 1. With two columns, field 3 is null.
        EXPECT_EQ(picked, dialog.GetResults(2));
        EXPECT_EQ(dialog.GetResults(1).toInt(), c.codigos.first());
        EXPECT_EQ(dialog.Results.size(), 2);
        EXPECT_TRUE(dialog.GetResults(3).isNull());
    }
}

TEST_F(LookupDialogsTest, GlobalTitleClicksSortAscendingThenDescending)
{
    TF_PesquisaGlobal dialog;
    dialog.Query->setSql(QStringList{"SELECT codigo, nome FROM pesq_produto", "WHERE nome LIKE :WordSearch"});
    dialog.WordSearch = true;
    dialog.ResultField = 2;
    QList<int> first, second;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        auto *box = child<QLineEdit>(d, "Edt_Pesquisa");
        box->setText("a");
        QTest::keyClick(box, Qt::Key_Return);
        QHeaderView *header = gridOf(d).horizontalHeader();
        // A real click inside the first title; the x position comes from the header, so it does
        // not depend on the column's width.
        const QPoint title(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        // The rows holding an "a" are 1, 2, 3, 4 and 7. The first click sorts them ascending, the
        // second turns them round, which makes CEBOLA the first row and so the value returned.
        first = column(*dialog.Query, 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        second = column(*dialog.Query, 0);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(dialog.Open().toString(), "CEBOLA");
    EXPECT_EQ(first, QList<int>({1, 2, 3, 4, 7}));
    EXPECT_EQ(second, QList<int>({7, 4, 3, 2, 1}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The direction also remains in the statement's text, as a comment at its end.
    EXPECT_TRUE(dialog.Query->sql().join('\n').endsWith(" order by \"codigo\" DESC /* ORDER DESC */"));
}

TEST_F(LookupDialogsTest, GlobalSortThatFailsPutsTheOldTextBack)
{
    TF_PesquisaGlobal dialog;
    // json has no ordering: sorting by that column fails.
    const QStringList text{"SELECT codigo, nome, CAST('{}' AS json) AS dados FROM pesq_produto",
                           "WHERE nome LIKE :WordSearch"};
    dialog.Query->setSql(text);
    dialog.WordSearch = true;
    QStringList sqlAfter;
    // -1 stands for a closed query, which keeps it apart from an open one without rows.
    int rowsAfter = -1;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        auto *box = child<QLineEdit>(d, "Edt_Pesquisa");
        box->setText("al");
        QTest::keyClick(box, Qt::Key_Return);
        // Column 2 is the json column. The failed sort has to show one message, restore the text
        // and run the query again, so that the user keeps the two rows found by "al".
        emit gridOf(d).horizontalHeader()->sectionClicked(2);
        sqlAfter = dialog.Query->sql();
        rowsAfter = dialog.Query->isActive() ? dialog.Query->recordCount() : -1;
        return outcome(d);
    });
    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Erro no filtro!"});
    EXPECT_EQ(sqlAfter, text);
    EXPECT_EQ(rowsAfter, 2); // reopened with the search value still bound
    EXPECT_TRUE(dialog.Results.isEmpty());
}

class ReportTest : public LookupDialogsTest
{
protected:
    // Fills in the settings for a query with tick boxes. The leading sel column holds the ticks
    // and is not counted, so result field 2 is nome. Naming ativo brings in the active filter,
    // which leaves rows 0 to 4 as ALFACE, ALHO, D'AVILA, 50% OFF and 50 OFF.
    void prepareMultiSelect(const QString &where = QString())
    {
        report.parametrosPesquisa.Sql = "SELECT 0 AS sel, codigo, nome, ativo FROM pesq_produto " + where
                                        + " ORDER BY codigo";
        report.parametrosPesquisa.ResultField = 2;
        report.parametrosPesquisa.utilizaMultiplasSelecao = true;
    }

    // Clicks the tick box in column 0 like a user, so the click also makes that row current.
    void clickCheck(QDialog &d, int row)
    {
        QTableView &grid = gridOf(d);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 0)).center());
    }

    TF_PesquisaGlobal5Report report;
};

// The result follows the order of the rows, not of the clicks: ticking row 2 and then row 0 gives
// ALFACE, D'AVILA. With several rows listed and none ticked, OK returns an empty list, which is
// not the same as the missing value of a cancel.
TEST_F(ReportTest, MultipleSelectionReturnsTheTickedRowsInOrder)
{
    const struct
    {
        const char *name;
        std::function<void(QDialog &)> act;
        QStringList expected;
        int currentRow; // the buttons go back to the row that was current
    } cases[] = {
        {"nothing ticked", [](QDialog &) {}, {}, 3},
        {"two ticked", [this](QDialog &d) { clickCheck(d, 2); clickCheck(d, 0); }, {"ALFACE", "D'AVILA"}, 0},
        {"ticked twice", [this](QDialog &d) { clickCheck(d, 1); clickCheck(d, 1); }, {}, 1},
        {"all", [](QDialog &d) { child<QToolButton>(d, "B_SelecionarTodos")->click(); },
         {"ALFACE", "ALHO", "D'AVILA", "50% OFF", "50 OFF"}, 3},
        {"inverted", [this](QDialog &d) { clickCheck(d, 0); child<QToolButton>(d, "B_InverterSelecao")->click(); },
         {"ALHO", "D'AVILA", "50% OFF", "50 OFF"}, 0},
        {"all, then none", [](QDialog &d) {
             child<QToolButton>(d, "B_SelecionarTodos")->click();
             child<QToolButton>(d, "B_DesmarcarTodos")->click();
         }, {}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case, since Open puts all settings back to their defaults.
        prepareMultiSelect();
        int currentAfter = -1;
        dialogs.answerModalsWith([&](QDialog &d) {
            d.show();
            // Starts on row 3, so a button that walks through all rows and does not return would
            // show up in currentAfter.
            gridOf(d).setCurrentIndex(gridOf(d).model()->index(3, 1));
            c.act(d);
            currentAfter = lookupQuery(d).recNo();
            child<QToolButton>(d, "B_OK")->click();
            return d.result();
        });
        const std::optional<QStringList> picked = report.Open();
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(*picked, c.expected);
        EXPECT_EQ(currentAfter, c.currentRow);
    }
}

TEST_F(ReportTest, DoubleClickTicksAndTakesTheRow)
{
    prepareMultiSelect();
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        clickCheck(d, 0);
        // Column 2 is the name, not the tick box, so the double click itself must tick row 3. The
        // row ticked earlier is returned with it.
        doubleClick(gridOf(d), 3, 2);
        return outcome(d);
    });
    EXPECT_EQ(report.Open(), QStringList({"ALFACE", "50% OFF"}));
}

// The rule that a single hit is taken at once applies to searches by the user, not to the query
// Open starts with. With only one row listed, OK returns it even though it is not ticked.
TEST_F(ReportTest, SingleRowIsReturnedUntickedAndNotTakenByTheFirstSearch)
{
    prepareMultiSelect("WHERE codigo = 2");
    bool openWhenShown = false;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        openWhenShown = d.isVisible() && lookupQuery(d).recordCount() == 1;
        child<QToolButton>(d, "B_OK")->click();
        return d.result();
    });
    EXPECT_EQ(report.Open(), QStringList{"ALHO"});
    EXPECT_TRUE(openWhenShown);
    EXPECT_EQ(dialogs.modalRuns().size(), 1);
}

TEST_F(ReportTest, ActiveFilterAndRowColours)
{
    report.parametrosPesquisa.Sql = produtos; // names ATIVO: the filter shows by itself
    report.parametrosPesquisa.ResultField = 2;
    QList<QList<int>> seen;
    QColor selectedBackground, selectedText, inactiveText, activeText;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        auto *ativos = child<QCheckBox>(d, "CkB_Ativos");
        auto *inativos = child<QCheckBox>(d, "CkB_Inativos");
        EXPECT_TRUE(ativos->isVisible());
        EXPECT_TRUE(ativos->isChecked());
        EXPECT_FALSE(inativos->isChecked());
        // Only the active rows at first, since the box for active rows starts checked.
        seen << column(lookupQuery(d), 0);
        inativos->setChecked(true);
        seen << column(lookupQuery(d), 0);

        auto *grid = child<forms::DataGrid>(d, "View_Pesquisa");
        // The paint hook is called directly with a hand-made option, so the colours are checked
        // without depending on pixels or on the style.
        QStyleOptionViewItem option;
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        grid->cellPainter()(option, grid->model()->index(0, 0));
        selectedBackground = option.palette.color(QPalette::Active, QPalette::Highlight);
        selectedText = option.palette.color(QPalette::Active, QPalette::HighlightedText);
        option.state = QStyle::State_Enabled;
        // Row 2 is codigo 3 only while both boxes are checked, so the colours have to be read
        // before the filter changes again.
        grid->cellPainter()(option, grid->model()->index(2, 0)); // BATATA, inactive
        inactiveText = option.palette.color(QPalette::Text);
        // The option still carries the red from the call before, so the hook has to set black
        // itself for an active row.
        grid->cellPainter()(option, grid->model()->index(1, 0));
        activeText = option.palette.color(QPalette::Text);

        ativos->setChecked(false);
        seen << column(lookupQuery(d), 0);
        inativos->setChecked(false); // neither: told, and the rows stay
        seen << column(lookupQuery(d), 0);
        child<QToolButton>(d, "B_OK")->click();
        return d.result();
    });
    // Rows 3 and 7 are left in the grid, and OK takes the first of them.
    EXPECT_EQ(report.Open(), QStringList{"BATATA"});
    EXPECT_EQ(seen, QList<QList<int>>({{1, 2, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, {3, 7}, {3, 7}}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
    EXPECT_EQ(selectedBackground, QColor(10, 36, 106));
    EXPECT_EQ(selectedText, QColor(Qt::white));
    EXPECT_EQ(inactiveText, QColor(Qt::red));
    EXPECT_EQ(activeText, QColor(Qt::black));
}

TEST_F(ReportTest, WideQueriesShowNineColumnsAndStillReturnTheLast)
{
    QStringList columns;
    // arg replaces both places of %1, giving 'v1' AS c1 up to 'v12' AS c12.
    for (int i = 1; i <= 12; ++i)
        columns << QString("'v%1' AS c%1").arg(i);
    report.parametrosPesquisa.Sql = "SELECT " + columns.join(", ");
    // Field 12 lies beyond the nine columns shown, so the result has to be read from the query and
    // not from the grid.
    report.parametrosPesquisa.ResultField = 12;
    int shown = -1;
    dialogs.answerModalsWith([&](QDialog &d) {
        d.show();
        shown = gridOf(d).model()->columnCount();
        child<QToolButton>(d, "B_OK")->click();
        return d.result();
    });
    EXPECT_EQ(report.Open(), QStringList{"v12"});
    EXPECT_EQ(shown, 9);
}

// Open uses up its settings: whichever way it ends, they go back to their defaults and the query
// is closed, so a later caller does not inherit them. Each value set here differs from its
// default, otherwise the reset could not be seen.
TEST_F(ReportTest, SettingsAreResetAfterOkCancelAndError)
{
    const struct
    {
        const char *name;
        QString sql;
        int answer;
        std::optional<QStringList> expected;
    } cases[] = {
        {"ok", "SELECT codigo, nome, ativo FROM pesq_produto WHERE codigo = 2", QDialog::Accepted, QStringList{"2"}},
        {"cancel", produtos, QDialog::Rejected, std::nullopt},
        {"error", "SELECT no_such_column FROM pesq_produto", QDialog::Accepted, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the dialog's own settings, so the checks after Open see what Open left in
        // them.
        TParametrosPesquisa &p = report.parametrosPesquisa;
        p.Sql = c.sql;
        p.DefaultField = 1;
        p.DefaultOperator = 1;
        p.nomeCampoAtivo = "ATIVO";
        p.Style = pgSingle;
        dialogs.answerModalsWith([&](QDialog &) { return c.answer; });
        std::optional<QStringList> picked;
        // This dialog keeps a failing query to itself and returns no value, unlike
        // TF_PesquisaGlobal5, whose Open throws.
        EXPECT_NO_THROW(picked = report.Open());
        EXPECT_EQ(picked, c.expected);
        EXPECT_TRUE(p.Sql.isEmpty());
        EXPECT_EQ(p.ResultField, QVariant(1));
        EXPECT_EQ(p.DefaultField, QVariant(2));
        EXPECT_EQ(p.DefaultOperator, QVariant(3));
        EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
        EXPECT_EQ(p.Style, pgWordSearch);
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
        EXPECT_FALSE(lookupQuery(report).isActive());
    }
}

// No answering function is set, and the recorder then cancels each modal run. All four dialogs
// must have reached theirs, which the count of four confirms.
TEST_F(LookupDialogsTest, CancelReturnsNothing)
{
    TF_PesquisaGlobal global;
    global.Query->setSql(produtos);
    TF_PesquisaGlobal2 global2;
    TF_PesquisaGlobal5 global5;
    TF_PesquisaGlobal5Report report;
    report.parametrosPesquisa.Sql = produtos;

    EXPECT_TRUE(global.Open().isNull());
    EXPECT_TRUE(global.Results.isEmpty());
    EXPECT_TRUE(global2.Open(produtos, 1, 1, 1, pgWordSearch).isNull());
    EXPECT_TRUE(global5.Open(produtos, 1, 1, 1, pgWordSearch).isNull());
    // A cancel gives no value at all, so the caller can tell it from OK with nothing ticked.
    EXPECT_EQ(report.Open(), std::nullopt);
    EXPECT_EQ(dialogs.modalRuns().size(), 4);
}

TEST_F(LookupDialogsTest, ErrorsOfTheCallersQueryReachTheCaller)
{
    TF_PesquisaGlobal5 global5;
    EXPECT_ANY_THROW(global5.Open("SELECT no_such_column FROM pesq_produto", 1, 1, 1, pgWordSearch));
    // The query is opened before the dialog is run, so a bad statement throws without anything
    // being shown, and the query must be left closed.
    EXPECT_TRUE(dialogs.modalRuns().isEmpty());
    EXPECT_FALSE(lookupQuery(global5).isActive());
}

} // namespace
