// Test main: GUI tests need a QApplication, created before any test runs.
#include <QApplication>
#include <QLocale>
#include <gmock/gmock.h>

#include "module/AliasModulo.h"
#include "platform/db/AliasRegistry.h"
#include "platform/print/preview/PreviewOutput.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The plant's workstations run in Brazilian Portuguese; number texts depend on it.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Statements that name no alias run on the one the module uses.
    db::aliases::setDefaultName(aliasModulo());
    // As at the module's load: label jobs may print to the virtual printer.
    print::preview::registerVirtualPrinter();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
