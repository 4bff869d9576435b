#include "forms/Dialogs.h"
#include "forms/ScopedDialogResponder.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

TEST(DialogsTest, RecorderAnswersMessagesWithTheAcceptingButtonUnlessTold)
{
    forms::ScopedDialogResponder dialogs;

    EXPECT_EQ(forms::showMessage(forms::MessageKind::Warning, "a"), QMessageBox::Ok);
    EXPECT_EQ(forms::showMessage(forms::MessageKind::Confirmation, "b", QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Yes);
    EXPECT_EQ(forms::showMessage(forms::MessageKind::Information, "c", QMessageBox::Cancel | QMessageBox::Retry),
              QMessageBox::Retry);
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

} // namespace
