// The virtual printer: port "preview:" keeps each job's text and a picture per label.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/print/PortOutput.h"
#include "platform/print/PortTarget.h"
#include "platform/print/PrintError.h"

using namespace print;

namespace {

// A file that cannot be opened reads as empty, so a missing output fails the caller's comparison
// without ending the test there.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PreviewPort, ResolvesToTheSettingsFolderDirectlyOrThroughAMappedPort)
{
    PrintSettings settings;
    // previewFolder is still unset here, and a preview port with no folder is refused when it is
    // resolved.
    EXPECT_THROW(resolvePort(QStringLiteral("preview:"), settings), PrintError);
    settings.previewFolder = QStringLiteral("/tmp/labels");
    settings.ports.insert(QStringLiteral("LPT1"), QStringLiteral("preview:"));
    for (const char *port : {"preview:", "PREVIEW:", "LPT1"}) {
        const PortTarget t = resolvePort(QString::fromLatin1(port), settings);
        EXPECT_EQ(t.kind, PortTarget::Kind::Preview) << port;
        EXPECT_EQ(t.path, settings.previewFolder);
    }
    // The colon is part of the name: without it the same word is an ordinary file target.
    EXPECT_EQ(resolvePort(QStringLiteral("preview"), settings).kind, PortTarget::Kind::File);
}

TEST(PreviewPort, KeepsTheTextAPicturePerLabelAndTheProblems)
{
    QTemporaryDir dir;
    PrintSettings settings;
    // Neither var nor var/labels exists in the fresh temporary directory, so the files below are
    // found only if the output creates the whole path.
    settings.previewFolder = dir.filePath(QStringLiteral("var/labels"));
    const QByteArray job = "^XA^PW400^LL200^FO10,10^GB100,50,50^FS^XZ\r\n^XA^PW400^LL300^FO10,10^BY2^BCN,80^FD123456^FS^XYZ^XZ\r\n";
    const auto out = openPortOutput(resolvePort(QStringLiteral("preview:"), settings), settings);
    // Byte 20 falls inside a command: the first piece ends in "^FO10" and the second begins with
    // ",10^GB100". The pieces have to be joined before the job is read as labels.
    out->write(job.left(20));
    out->write(job.mid(20));
    out->close();

    const QDir folder(settings.previewFolder);
    const QStringList texts = folder.entryList({QStringLiteral("*.zpl")}, QDir::Files);
    ASSERT_EQ(texts.size(), 1);
    const QString base = texts[0].chopped(4);
    EXPECT_EQ(readAll(folder.filePath(texts[0])), job);
    const QImage first(folder.filePath(base + QStringLiteral("-1.png")));
    const QImage second(folder.filePath(base + QStringLiteral("-2.png")));
    EXPECT_EQ(first.size(), QSize(400, 200));
    EXPECT_EQ(second.size(), QSize(400, 300));
    // The box starts at 10,10, is 100 by 50 dots and has a border of 50, which fills it, so 20,20
    // is black.
    EXPECT_EQ(qGray(first.pixel(20, 20)), 0);
    EXPECT_TRUE(readAll(folder.filePath(base + QStringLiteral(".txt"))).contains("^XY"));
}

} // namespace
