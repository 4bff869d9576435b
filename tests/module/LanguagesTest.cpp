/*
 * Drives one dispatcher through three languages and, after each switch, builds a fresh console and
 * button box and compares their texts with a table. The default QLocale is checked too, by how it
 * writes 12.5. It is captured before the dispatcher exists and must be back once the dispatcher is
 * destroyed.
 */
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "check/CheckFixture.h"
#include "module/LanguageDispatcher.h"

namespace {

using Languages = CheckFixture;

} // namespace

// The language the host passes switches the module's own texts and the toolkit's alike.
TEST_F(Languages, OneScreenInEachLanguage)
{
    struct Case
    {
        int language;
        const char *title, *sair, *tab, *toolkitCancel, *number;
    };
    // English stands between the two languages that share "Cancelar" and "12,5", so both of these
    // results have to change at each step of the table.
    const Case cases[] = {
        {2, "Verificación Física de Suministros", "&Salir", "Redespachos", "Cancelar", "12,5"},
        {3, "Physical Check of Supplies", "E&xit", "Redispatches", "Cancel", "12.5"},
        {1, "Conferência Física de Suprimentos", "&Sair", "Redespachos", "Cancelar", "12,5"},
    };
    const QLocale before = QLocale();
    auto dispatcher = std::make_unique<LanguageDispatcher>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher->setActiveLanguage(c.language);
        TF_ConferenciaFisicaRedespacho console;
        // The host's own windows (built with their own copy of the module's layers) read the
        // process's locale.
        EXPECT_EQ(QLocale().toString(12.5).toStdString(), c.number);
        EXPECT_EQ(console.windowTitle().toStdString(), c.title);
        EXPECT_EQ(console.findChild<QToolButton *>(QStringLiteral("B_Sair"))->text().toStdString(), c.sair);
        EXPECT_EQ(console.findChild<QTabWidget *>(QStringLiteral("PgC_Suprimentos"))->tabText(1).toStdString(), c.tab);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.toolkitCancel);
    }
    // The locale must be restored while a language is still active; nothing switches back first.
    dispatcher->setActiveLanguage(3);
    dispatcher.reset();
    EXPECT_EQ(QLocale(), before);
}
