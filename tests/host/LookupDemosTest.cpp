#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

#include "forms/ScopedDialogResponder.h"
#include "host/LookupDemos.h"
#include "module/TDataModule_Library.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

namespace {

// The host's "Pesquisas" menu over a host session on the demo plant.
class LookupDemosTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        db.loadDemoPlant();
        host = db.connect();
        ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);
        dados = std::make_unique<TDataModule_Library>();
        dados->adoptConnection(host.get());
        demos.addMenu(bar);
        menu = bar.actions().value(0) ? bar.actions().value(0)->menu() : nullptr;
        ASSERT_NE(menu, nullptr);
    }

    testsupport::PgConnection host;
    std::unique_ptr<TDataModule_Library> dados;
    QWidget window;
    QMenuBar bar{&window};
    LookupDemos demos{&window};
    QMenu *menu = nullptr;
};

} // namespace

// Every entry of the host's "Pesquisas" menu runs its lookup on the demo plant and reports the
// row the user took.
TEST_F(LookupDemosTest, EachEntryRunsItsLookupOnTheDemoPlant)
{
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

// "Ordens de compra" opens on "Contendo"; "gaucha" finds the orders of "Embalagens Serra Gaúcha"
// and its branch in either case mode, through the supplier-name index, while "Idêntico" stays
// exact; a search that finds nothing says so.
TEST_F(LookupDemosTest, OrderLookupIgnoresAccentsThroughItsIndex)
{
    QAction *ordens = menu->actions().value(1);
    ASSERT_NE(ordens, nullptr);

    forms::ScopedDialogResponder answers;
    answers.answerModalsWith([&](QDialog &d) {
        d.show();
        auto *operador = d.findChild<QComboBox *>(QStringLiteral("CB_Operador"));
        auto *campo = d.findChild<QComboBox *>(QStringLiteral("CB_Campo"));
        EXPECT_EQ(operador->currentData().toString(), QStringLiteral("Contendo"));
        EXPECT_GE(campo->width(), campo->sizeHint().width()); // the column name shows whole
        auto *texto = d.findChild<QLineEdit *>(QStringLiteral("Edt_Pesquisa"));
        auto *vazio = d.findChild<QLabel *>(QStringLiteral("lblResultado"));
        db::Query &q = *d.findChild<db::Query *>(QStringLiteral("Q_Pesquisa"));
        const auto fornecedores = [&] {
            QStringList nomes;
            for (int r = 0; r < q.recordCount(); ++r)
                nomes << q.value(r, q.fieldIndex(QStringLiteral("Fornecedor"))).toString();
            nomes.removeDuplicates();
            nomes.sort();
            return nomes;
        };
        const auto buscar = [&](const char *modo, const QString &palavra) {
            d.findChild<QRadioButton *>(QLatin1String(modo))->setChecked(true);
            texto->setText(palavra);
            QTest::keyClick(texto, Qt::Key_Return);
        };
        const QStringList gaucha{QStringLiteral("Embalagens Serra Gaúcha Ltda"),
                                 QStringLiteral("Embalagens Serra Gaúcha Ltda - Filial Chapecó")};
        buscar("RB_Maiusculas", QStringLiteral("gaucha"));
        EXPECT_EQ(fornecedores(), gaucha);
        EXPECT_FALSE(vazio->isVisibleTo(&d));
        buscar("RB_Minusculas", QStringLiteral("GAÚCHA"));
        EXPECT_EQ(fornecedores(), gaucha);

        // The search can use the index (the demo is small enough for the planner to scan it).
        db::Query plano;
        plano.setSql(QStringLiteral("SET enable_seqscan = off"));
        plano.execSql();
        plano.setSql(QStringLiteral("EXPLAIN ") + q.sql().join(QLatin1Char('\n')));
        plano.open();
        QStringList linhas;
        for (plano.first(); !plano.eof(); plano.next())
            linhas << plano.field(0).asString();
        plano.setSql(QStringLiteral("RESET enable_seqscan"));
        plano.execSql();
        EXPECT_TRUE(linhas.join(QLatin1Char('\n')).contains(QStringLiteral("fornecedor_razao_social_minusculas_ix")))
            << linhas.join(QLatin1Char('\n')).toStdString();

        buscar("RB_Identico", QStringLiteral("Serra Gaucha"));
        EXPECT_TRUE(fornecedores().isEmpty());
        EXPECT_TRUE(vazio->isVisibleTo(&d));
        EXPECT_FALSE(vazio->text().isEmpty());
        buscar("RB_Identico", QStringLiteral("Serra Gaúcha"));
        EXPECT_EQ(fornecedores(), gaucha);
        return int(QDialog::Rejected);
    });
    ordens->trigger();
}
