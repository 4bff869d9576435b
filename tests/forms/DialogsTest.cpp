/*
 * Checks how messages and modal dialogs are answered while a ScopedDialogResponder is alive, and
 * where a real message box is placed. The responder takes over showMessage and execModal for its
 * lifetime, records each request and supplies the answer, so these tests run without anyone at the
 * screen. The placement test works without one and examines a QMessageBox directly.
 */
#include "forms/Dialogs.h"
#include "forms/ScopedDialogResponder.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DialogsTest, RecorderAnswersMessagesWithTheAcceptingButtonUnlessTold)
{
    forms::ScopedDialogResponder dialogs;

    // Without an answer set, the accepting button among those offered is chosen: Ok by default,
    // Yes out of Yes and No, Retry out of Cancel and Retry.
    EXPECT_EQ(forms::showMessage(forms::MessageKind::Warning, "a"), QMessageBox::Ok);
    EXPECT_EQ(forms::showMessage(forms::MessageKind::Confirmation, "b", QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Yes);
    EXPECT_EQ(forms::showMessage(forms::MessageKind::Information, "c", QMessageBox::Cancel | QMessageBox::Retry),
              QMessageBox::Retry);
    // From here on a fixed answer replaces that choice.
    dialogs.answerMessages(QMessageBox::No);
    EXPECT_EQ(forms::showMessage(forms::MessageKind::Confirmation, "d", QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);

    ASSERT_EQ(dialogs.messages().size(), 4);
    EXPECT_EQ(dialogs.messageTexts(), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(dialogs.messages().at(1).kind, forms::MessageKind::Confirmation);
    EXPECT_EQ(dialogs.messages().at(1).buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST(DialogsTest, NestedRecordersRestoreTheOuterOne)
{
    forms::ScopedDialogResponder outer;
    {
        // The inner recorder takes the messages only inside this block; its destructor must hand
        // them back to the outer one, which therefore never sees "inner".
        forms::ScopedDialogResponder inner;
        forms::showMessage(forms::MessageKind::Error, "inner");
        EXPECT_EQ(inner.messageTexts(), QStringList{"inner"});
    }
    forms::showMessage(forms::MessageKind::Error, "outer");
    EXPECT_EQ(outer.messageTexts(), QStringList{"outer"});
}

TEST(DialogsTest, ModalRunIsAnsweredWithoutShowingTheDialog)
{
    forms::ScopedDialogResponder dialogs;
    QDialog dialog;
    dialog.setObjectName("F_Teste");
    dialog.setWindowTitle("Teste");
    bool visibleWhileAnswered = false;
    // The handler stands in for the modal loop: the number it returns becomes both execModal's
    // return value and the dialog's result().
    dialogs.answerModalsWith([&](QDialog &d) {
        visibleWhileAnswered = d.isVisible();
        return int(QDialog::Accepted);
    });

    EXPECT_EQ(forms::execModal(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(visibleWhileAnswered);
    ASSERT_EQ(dialogs.modalRuns().size(), 1);
    EXPECT_EQ(dialogs.modalRuns().at(0).objectName, "F_Teste");
    EXPECT_EQ(dialogs.modalRuns().at(0).className, "QDialog");
}

TEST(DialogsTest, MessageBoxesAreCentredOnTheWindowThatRaisedThemAndShowTheirWholeTitle)
{
    QDialog screenWindow;
    screenWindow.setGeometry(100, 80, 900, 700);
    screenWindow.show();
    // The window must be on screen before the cases are built, because they read its frame
    // geometry at that moment.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screenWindow));
    QWidget hidden; // the module's own window is never on screen
    hidden.setAttribute(Qt::WA_DontShowOnScreen);

    struct Case
    {
        const char *what;
        QWidget *owner;
        QPoint centre;
    };
    const Case cases[] = {
        {"over the screen that raised it", &screenWindow, screenWindow.frameGeometry().center()},
        {"no window on screen: the middle of the screen", &hidden,
         QGuiApplication::primaryScreen()->availableGeometry().center()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The text "12" is far shorter than the title, so the width checked below has to come from
        // the title and not from the message.
        QMessageBox box(QMessageBox::Information, forms::messageTitle(forms::MessageKind::Information), "12", QMessageBox::Ok,
                        c.owner);
        forms::placeMessageBox(box);
        const QPoint centre = QRect(box.pos(), box.size()).center();
        // The few pixels of tolerance absorb integer rounding when odd sizes are halved.
        EXPECT_LE((centre - c.centre).manhattanLength(), 4) << centre.x() << "," << centre.y();
        EXPECT_GT(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100);
    }
    // A widget raising a message: the box belongs to its window.
    QWidget *inside = new QWidget(&screenWindow);
    EXPECT_EQ(forms::messageOwner(inside), &screenWindow);
}

} // namespace
