// Pictures need fonts and a painter: a GUI application on the offscreen platform.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/print/preview/PreviewOutput.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    print::preview::registerVirtualPrinter();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
