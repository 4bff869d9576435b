/*
 * Drives a small screen with simulated keys to pin down what TF_Single_Form5 gives the screens
 * derived from it: the frame and tool bar, the order of the life-cycle calls, and the handling of
 * Enter and Esc. TestScreen stacks line edits, grids and memos and counts the calls that reach its
 * handlers. SingleFormTest shows that screen before each of its tests, because focus and keys need
 * an active window. The frame, life-cycle and modal tests build their own screen, since they look
 * at construction or at the modal loop.
 */
#include "forms/DataGrid.h"
#include "forms/ScopedDialogResponder.h"
#include "forms/StandardGrid.h"
#include "forms/TF_Single_Form5.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A screen as the module builds them: widgets in the constructor, initialize() last.
class TestScreen final : public TF_Single_Form5
{
public:
    explicit TestScreen(const bool *pendingEventRan = nullptr)
        : m_pendingEventRan(pendingEventRan)
    {
        auto *layout = new QVBoxLayout(clientArea());
        // The creation order is also Qt's default tab order, and the Enter tests expect the focus
        // to follow it, so a control inserted here changes their expected neighbours.
        first = new QLineEdit(clientArea());
        first->setObjectName("first");
        second = new QLineEdit(clientArea());
        second->setObjectName("second");
        dataGrid = new forms::DataGrid(clientArea());
        standardGrid = new forms::StandardGrid(clientArea());
        plainMemo = new QPlainTextEdit(clientArea());
        richMemo = new QTextEdit(clientArea());
        last = new QLineEdit(clientArea());
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(dataGrid), static_cast<QWidget *>(standardGrid),
                           static_cast<QWidget *>(plainMemo), static_cast<QWidget *>(richMemo),
                           static_cast<QWidget *>(last)})
            layout->addWidget(w);

        // Both grids share this model. Five columns make column 4 the last one, from which the
        // Enter test expects a wrap to column 0.
        model.setRowCount(3);
        model.setColumnCount(5);
        dataGrid->setModel(&model);
        standardGrid->setModel(&model);

        addToolDivider();
        addToolButton("B_Localiza", "&Localiza", "Localiza um registro", &TestScreen::B_LocalizaClick);
        resize(500, 700);
        // FormCreate() runs from here, so it finds this class's override and finished widgets.
        // Called from the base constructor, C++ would run the base version, before any of the
        // fields below were set.
        initialize();
    }

    void FormCreate() override
    {
        TF_Single_Form5::FormCreate();
        ++creates;
        // The pointer starts as nullptr and is the last widget created, so a value here proves
        // that the layout code ran first.
        widgetsExistedAtCreate = last != nullptr;
        pendingEventsProcessedAtCreate = m_pendingEventRan && *m_pendingEventRan;
    }
    void FormShow() override
    {
        TF_Single_Form5::FormShow();
        ++shows;
    }
    void B_SairClick() override
    {
        // Counted before the base handler closes the screen, so the tests can tell a close that
        // went through this handler from a plain reject().
        ++sairClicks;
        TF_Single_Form5::B_SairClick();
    }
    void B_LocalizaClick() { ++localizaClicks; }

    QStandardItemModel model;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    forms::DataGrid *dataGrid = nullptr;
    forms::StandardGrid *standardGrid = nullptr;
    QPlainTextEdit *plainMemo = nullptr;
    QTextEdit *richMemo = nullptr;
    QLineEdit *last = nullptr;
    int creates = 0;
    int shows = 0;
    int sairClicks = 0;
    int localizaClicks = 0;
    bool widgetsExistedAtCreate = false;
    bool pendingEventsProcessedAtCreate = false;

private:
    const bool *m_pendingEventRan;
};

class SingleFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen.show();
        // Keys sent before the window is active could miss their control. A fatal failure here
        // also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Confirms that the focus really arrived, so that a later key press is judged from the
    // intended control. It returns void because GoogleTest's ASSERT macros require it.
    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    TestScreen screen;
};

TEST(SingleFormFrameTest, HasTheNamedComponentsWithSairFirst)
{
    TestScreen screen;
    EXPECT_EQ(screen.windowTitle(), "<Inserir um Título>");

    auto *toolBar = screen.findChild<QToolBar *>("ToolBar1");
    ASSERT_NE(toolBar, nullptr);
    for (const char *name : {"Panel_ToolBar", "Panel_TopToolBar", "Panel_Separator_1", "Bevel_Panel"})
        EXPECT_NE(screen.findChild<QFrame *>(name), nullptr) << name;
    EXPECT_EQ(screen.findChild<QFrame *>("Panel_ToolBar")->height(), 37);
    EXPECT_EQ(screen.findChild<QFrame *>("Panel_ToolBar")->palette().color(QPalette::Window), QColor(Qt::white));

    auto *sair = screen.findChild<QToolButton *>("B_Sair");
    ASSERT_NE(sair, nullptr);
    EXPECT_EQ(sair->text(), "&Sair");
    EXPECT_EQ(sair->toolTip(), "Fechar a tela");
    EXPECT_TRUE(sair->font().bold());
    EXPECT_EQ(sair->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    EXPECT_EQ(sair->size(), QSize(65, 26));

    // Tool bar order: the separator panel, "&Sair", then what the screen added behind a divider.
    const QList<QAction *> actions = toolBar->actions();
    // Four entries: the separator panel, B_Sair, the divider from addToolDivider() and the button
    // from addToolButton().
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(toolBar->widgetForAction(actions.at(0))->objectName(), "Panel_Separator_1");
    EXPECT_EQ(toolBar->widgetForAction(actions.at(1)), sair);
    EXPECT_TRUE(actions.at(2)->isSeparator());
    auto *localiza = qobject_cast<QToolButton *>(toolBar->widgetForAction(actions.at(3)));
    ASSERT_NE(localiza, nullptr);
    EXPECT_EQ(localiza->objectName(), "B_Localiza");
    EXPECT_EQ(localiza->toolTip(), "Localiza um registro");
    // The click shows that the member function passed to addToolButton() is connected to this
    // screen.
    localiza->click();
    EXPECT_EQ(screen.localizaClicks, 1);

    auto *sair1 = screen.findChild<QAction *>("Sair1");
    ASSERT_NE(sair1, nullptr);
    EXPECT_EQ(sair1->text(), "&Sair");
    EXPECT_EQ(sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(screen.findChild<QMenu *>("PopupMenu3")->actions().contains(sair1));
    EXPECT_FALSE(screen.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(SingleFormLifeCycleTest, FormCreateRunsOnceAfterWidgetsAndPendingEvents)
{
    bool pendingEventRan = false;
    // A zero timer fires only when events are processed, and nothing here does so before the
    // constructor. A true flag in FormCreate() therefore means that initialize() handled the
    // waiting events first.
    QTimer::singleShot(0, [&] { pendingEventRan = true; });
    TestScreen screen(&pendingEventRan);
    EXPECT_EQ(screen.creates, 1);
    EXPECT_TRUE(screen.widgetsExistedAtCreate);
    EXPECT_TRUE(screen.pendingEventsProcessedAtCreate);

    // Showing twice with a hide between gives two FormShow() calls, while FormCreate() stays at
    // the one run from construction.
    screen.show();
    screen.hide();
    screen.show();
    EXPECT_EQ(screen.creates, 1);
    EXPECT_EQ(screen.shows, 2);
}

TEST_F(SingleFormTest, EnterMovesToTheNextControlAndIsSwallowed)
{
    struct Case
    {
        const char *name;
        QWidget *from;
        QWidget *expectedNext;
        Qt::Key key;
    };
    const Case cases[] = {
        {"line edit", screen.first, screen.second, Qt::Key_Return},
        {"line edit, keypad Enter", screen.first, screen.second, Qt::Key_Enter},
        {"screen grid", screen.dataGrid, screen.standardGrid, Qt::Key_Return},
    };
    // Moving the focus is not enough: these two spies must stay at zero, which shows that the key
    // was taken before the line edit or the grid could act on it.
    QSignalSpy returnPressed(screen.first, &QLineEdit::returnPressed);
    QSignalSpy rowActivated(screen.dataGrid, &forms::DataGrid::rowActivated);
    // Gives the grid a row that Enter could activate; without one, a count of zero would prove
    // little.
    screen.dataGrid->setCurrentRow(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        focus(c.from);
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.expectedNext);
    }
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(rowActivated.count(), 0);

    // A cell editor counts as its grid: the focus leaves the grid and the edit is kept.
    screen.dataGrid->setReadOnly(false);
    screen.dataGrid->edit(screen.model.index(0, 0));
    // Opening the editor gives it the focus, so the focus widget is the editor itself, a child of
    // the grid and not the grid.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(screen.dataGrid->isAncestorOf(editor));
    editor->setText("12");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.standardGrid);
    // Leaving through Enter must commit the editor's text to the model, not discard it.
    EXPECT_EQ(screen.model.index(0, 0).data().toString(), "12");
}

TEST_F(SingleFormTest, EnterInStandardGridMovesOneColumnRightAndReachesTheGrid)
{
    struct Case
    {
        int fromColumn;
        int expectedColumn;
    };
    QSignalSpy activated(screen.standardGrid, &QAbstractItemView::activated);
    // From column 4 the move wraps to column 0 of the same row 1, not to row 2; from column 1 it
    // goes to 2.
    for (const Case c : {Case{4, 0}, Case{1, 2}}) {
        SCOPED_TRACE(c.fromColumn);
        // The spy lives through both cases, so without clearing it the second would count two
        // activations.
        activated.clear();
        screen.standardGrid->setCurrentIndex(screen.model.index(1, c.fromColumn));
        focus(screen.standardGrid);

        QTest::keyClick(screen.standardGrid, Qt::Key_Return);

        EXPECT_EQ(screen.standardGrid->currentIndex(), screen.model.index(1, c.expectedColumn));
        EXPECT_EQ(QApplication::focusWidget(), screen.standardGrid);
        ASSERT_EQ(activated.count(), 1); // the grid got the key after the move
        // The activated index is the new cell, which proves the order: first the move, then the
        // key reaches the grid.
        EXPECT_EQ(activated.at(0).at(0).toModelIndex(), screen.model.index(1, c.expectedColumn));
    }
}

TEST_F(SingleFormTest, EnterInMemoStartsANewLine)
{
    focus(screen.plainMemo);
    QTest::keyClicks(screen.plainMemo, "a");
    QTest::keyClick(screen.plainMemo, Qt::Key_Return);
    QTest::keyClicks(screen.plainMemo, "b");
    EXPECT_EQ(screen.plainMemo->toPlainText(), "a\nb");
    EXPECT_EQ(QApplication::focusWidget(), screen.plainMemo);

    focus(screen.richMemo);
    QTest::keyClick(screen.richMemo, Qt::Key_Enter, Qt::KeypadModifier);
    // An empty document already has one block, so a single Enter makes two.
    EXPECT_EQ(screen.richMemo->document()->blockCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), screen.richMemo);
}

TEST_F(SingleFormTest, EscRunsTheScreensOwnSairHandlerAndCloses)
{
    focus(screen.second);
    // Here Esc goes through the Sair1 shortcut, although the focus is in a line edit.
    QTest::keyClick(screen.second, Qt::Key_Escape);
    EXPECT_EQ(screen.sairClicks, 1);
    EXPECT_FALSE(screen.isVisible());

    // Also when the shortcut cannot take the key and QDialog would otherwise just reject().
    screen.show();
    // An event sent straight to the dialog skips the shortcut handling and arrives as an ordinary
    // key press. The count must still go from 1 to 2.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&screen, &esc);
    EXPECT_EQ(screen.sairClicks, 2);
    EXPECT_FALSE(screen.isVisible());
}

TEST(SingleFormModalTest, EscEndsTheModalRunThroughSairHandler)
{
    TestScreen screen;
    // execModal() blocks until the screen closes, so the key press is queued beforehand and runs
    // inside the modal event loop. If the window never becomes active, reject() ends the loop and
    // the click count of 0 fails the test instead of leaving it hanging.
    QTimer::singleShot(0, &screen, [&] {
        if (QTest::qWaitForWindowActive(&screen))
            QTest::keyClick(screen.first, Qt::Key_Escape);
        else
            screen.reject();
    });
    EXPECT_EQ(forms::execModal(screen), QDialog::Rejected);
    EXPECT_EQ(screen.sairClicks, 1);
}

} // namespace
