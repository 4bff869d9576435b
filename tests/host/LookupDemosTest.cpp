#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

#include "forms/ScopedDialogResponder.h"
#include "host/LookupDemos.h"
#include "module/TDataModule_Library.h"
#include "support/TestDatabase.h"

namespace {

using LookupDemosTest = testsupport::DatabaseTest;

} // namespace

// Every entry of the host's "Pesquisas" menu runs its lookup on the demo plant and reports the
// row the user took.
TEST_F(LookupDemosTest, EachEntryRunsItsLookupOnTheDemoPlant)
{
    db.loadDemoPlant();
    testsupport::PgConnection host = db.connect();
    ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);

    TDataModule_Library dados;
    dados.AdoptConnection(host.get());
    QWidget window;
    QMenuBar bar(&window);
    LookupDemos demos(&window);
    demos.addMenu(bar);
    QMenu *menu = bar.actions().value(0) ? bar.actions().value(0)->menu() : nullptr;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);

    forms::ScopedDialogResponder answers;
    // Takes the current row; in the multiple-selection list, every row.
    answers.answerModalsWith([](QDialog &dialog) {
        if (auto *all = dialog.findChild<QToolButton *>(QStringLiteral("B_SelecionarTodos")))
            all->click();
        return int(QDialog::Accepted);
    });
    for (QAction *entry : menu->actions()) {
        SCOPED_TRACE(entry->text().toStdString());
        answers.clear();
        entry->trigger();
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.messages().first().kind, forms::MessageKind::Information);
        EXPECT_TRUE(answers.messageTexts().first().startsWith(QStringLiteral("Escolhido: ")))
            << answers.messageTexts().first().toStdString();
    }
}
