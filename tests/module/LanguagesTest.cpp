#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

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
        const char *title, *sair, *tab, *toolkitCancel;
    };
    const Case cases[] = {
        {2, "Verificación Física de Suministros", "&Salir", "Redespachos", "Cancelar"},
        {3, "Physical Check of Supplies", "E&xit", "Redispatches", "Cancel"},
        {1, "Conferência Física de Suprimentos", "&Sair", "Redespachos", "Cancelar"},
    };
    LanguageDispatcher dispatcher;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.setActiveLanguage(c.language);
        TF_ConferenciaFisicaRedespacho console;
        EXPECT_EQ(console.windowTitle().toStdString(), c.title);
        EXPECT_EQ(console.findChild<QToolButton *>(QStringLiteral("B_Sair"))->text().toStdString(), c.sair);
        EXPECT_EQ(console.findChild<QTabWidget *>(QStringLiteral("PgC_Suprimentos"))->tabText(1).toStdString(), c.tab);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.toolkitCancel);
    }
}
