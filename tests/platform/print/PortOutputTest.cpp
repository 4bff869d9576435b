/*
 * Sends print data to real local targets and checks either the bytes that arrive or the step at
 * which a PrintError is raised. A test goes through send(), which resolves the port text and
 * writes the data with the same settings, or through failingStep(), which turns the exception into
 * its step. The targets are a RawPrinter on a TCP port, files in a temporary directory, and ports
 * that must fail.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/print/PortOutput.h"
#include "platform/print/PrintError.h"
#include "support/print/RawPrinter.h"

using print::PrintError;
using testsupport::RawPrinter;

namespace {

print::PrintSettings quick()
{
    print::PrintSettings s;
    s.connectTimeoutMs = 1000;
    s.ioTimeoutMs = 400;
    return s;
}

// Holds the values 0 to 255 once each, so NUL, CR, LF and bytes above 127 are all in it. A path
// that treats data as text or stops at NUL cannot deliver it unchanged.
QByteArray everyByte()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b;
}

void send(const QString &port, const QByteArray &data, const print::PrintSettings &s = quick())
{
    print::sendToPort(print::resolvePort(port, s), data, s);
}

// ADD_FAILURE records a failure without stopping, so the Resolve at the end only gives the
// function a value to return. A caller that expects Resolve still fails if nothing was thrown.
PrintError::Step failingStep(const QString &port, const QByteArray &data)
{
    try {
        send(port, data);
    } catch (const PrintError &e) {
        return e.step();
    }
    ADD_FAILURE() << "no failure for " << port.toStdString();
    return PrintError::Step::Resolve;
}

} // namespace

TEST(PortOutput, NetworkPrinterReceivesExactlyTheBytesOfEachJob)
{
    RawPrinter printer;
    const QByteArray label = "^XA^FO50,50^FDCaixa 123^FS^XZ\r\n" + everyByte();
    const QByteArray big(3 * 1024 * 1024, 'Z'); // more than the socket buffers hold
    send(QString::fromLatin1(printer.url()), label);
    send(QString::fromLatin1(printer.url()), big);

    const auto jobs = printer.waitForJobs(2);
    // Must be an ASSERT: a shorter list would make the indexing below go out of range.
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0], label);
    EXPECT_EQ(jobs[1], big);
}

TEST(PortOutput, LogicalPortMappedToANetworkPrinter)
{
    RawPrinter printer;
    print::PrintSettings s = quick();
    s.ports.insert(QStringLiteral("LPT2"), QString::fromLatin1(printer.url()));
    send(QStringLiteral("LPT2"), "etiqueta", s);
    // value(0) gives an empty array when no job arrived, so a missing job fails the comparison
    // instead of reading past the list.
    EXPECT_EQ(printer.waitForJobs(1).value(0), QByteArray("etiqueta"));
}

TEST(PortOutput, FilePortIsWrittenFromTheStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("porta.prn"));
    send(path, "a longer first label text");
    // The texts are 25 and 256 bytes long: appending would leave 281 bytes starting with the first
    // label.
    send(path, everyByte());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), everyByte());
}

TEST(PortOutput, UnreachableTargetsFailAtTheStepThatFailed)
{
    QTemporaryDir dir;
    RawPrinter deaf(RawPrinter::Mode::NeverRead);
    const QString deafUrl = QString::fromLatin1(deaf.url());
    const QString refused = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::closedPort());
    const QString missingDevice = QStringLiteral("/dev/conferencia-no-such-printer");

    // Both texts are valid ports, so they pass resolving and fail only when the target is opened.
    EXPECT_EQ(failingStep(refused, "x"), PrintError::Step::Open);
    EXPECT_EQ(failingStep(missingDevice, "x"), PrintError::Step::Open);
    EXPECT_FALSE(QFile::exists(missingDevice)) << "a device path must never be created";
    EXPECT_EQ(failingStep(dir.filePath(QStringLiteral("no/such/folder/out")), "x"), PrintError::Step::Open);

    // A printer that takes the connection but reads nothing: a small label fits the socket
    // buffers, so only the closing handshake notices; a large one stalls while writing.
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(failingStep(deafUrl, "^XA^XZ"), PrintError::Step::Close);
    EXPECT_EQ(failingStep(deafUrl, QByteArray(32 * 1024 * 1024, 'Z')), PrintError::Step::Write);
    EXPECT_LT(t.elapsed(), 5000) << "the timeouts bound the waits";
}

TEST(PortOutput, UnmappedLogicalNameCreatesNoFile)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // A bare name such as LPT1 taken as a file would land in the current directory, so the test
    // moves to an empty one. That directory is process-wide state and has to be put back for later
    // tests.
    QDir::setCurrent(dir.path());
    EXPECT_EQ(failingStep(QStringLiteral("LPT1"), "etiqueta"), PrintError::Step::Resolve);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QDir::setCurrent(previous);
}
