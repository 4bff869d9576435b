/*
 * Checks how a printer's condition is found and turned into a PrinterStatus. Network printers are
 * asked over TCP against a RawPrinter whose flags the test sets, queues are asked through a
 * private CUPS daemon, and the two translations, from host status strings and from queue reasons,
 * are also called directly. Alongside the state, the tests check canPrint(), which stays true when
 * a printer merely cannot tell its condition.
 */
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/print/PortOutput.h"
#include "platform/print/PrinterStatus.h"
#include "support/print/PrivateCups.h"
#include "support/print/RawPrinter.h"

using print::PortTarget;
using print::PrinterStatus;
using State = print::PrinterStatus::State;
using testsupport::RawPrinter;

namespace {

// Fills the target directly, so these tests do not depend on how port text is resolved.
PortTarget network(quint16 port)
{
    PortTarget t;
    t.kind = PortTarget::Kind::Tcp;
    t.host = QStringLiteral("127.0.0.1");
    t.port = port;
    return t;
}

print::PrintSettings quick()
{
    print::PrintSettings s;
    s.connectTimeoutMs = 500;
    return s;
}

} // namespace

TEST(PrinterStatus, NetworkPrinterTellsItsFlagsOnTheConnection)
{
    struct Case
    {
        // Flags not named in a row keep their default, so each row sets just what it tests.
        RawPrinter::Status flags;
        State expected;
    } cases[] = {
        {{}, State::Ready},
        {{.paperOut = true}, State::PaperOut},
        {{.paused = true}, State::Paused},
        {{.headUp = true}, State::HeadOpen},
        {{.ribbonOut = true}, State::RibbonOut},
        // The head open hides the paper: closing it is what the operator does first.
        {{.paperOut = true, .paused = true, .headUp = true}, State::HeadOpen},
        {{.silent = true}, State::NotAnswering},
    };
    RawPrinter printer;
    for (const Case &c : cases) {
        // One printer serves all rows, so the flags are replaced before each query and nothing
        // carries over from the row before.
        printer.setStatus(c.flags);
        const PrinterStatus s = print::queryStatus(network(printer.port()), quick());
        EXPECT_EQ(s.state, c.expected) << s.detail.toStdString();
        // Of the states in this table only Ready and NotAnswering let a job go out. Silence is no
        // proof of a fault, so it must not block printing.
        EXPECT_EQ(s.canPrint(), c.expected == State::Ready || c.expected == State::NotAnswering);
    }
    // One query per row, seven in all, and the silent row counts too: the printer got the question
    // even though it did not answer.
    EXPECT_EQ(printer.statusQueries(), int(std::size(cases)));
    // Asking is not printing.
    EXPECT_TRUE(printer.jobs().isEmpty());
}

TEST(PrinterStatus, APrinterThatDoesNotAnswerIsNotAnErrorAndStillPrints)
{
    RawPrinter printer;
    printer.setStatus({.silent = true});
    QElapsedTimer t;
    t.start();
    // The silent printer accepts the connection, so the wait for an answer has to end by itself.
    // The time check below allows it 3 seconds.
    EXPECT_EQ(print::queryStatus(network(printer.port()), quick()).state, State::NotAnswering);
    EXPECT_LT(t.elapsed(), 3000);
    print::sendToPort(network(printer.port()), "^XA^XZ", quick());
    EXPECT_EQ(printer.waitForJobs(1), QList<QByteArray>{"^XA^XZ"});

    // Here nothing accepts the connection at all. The state is the same as for silence, but detail
    // must say something.
    const PrinterStatus off = print::queryStatus(network(testsupport::closedPort()), quick());
    EXPECT_EQ(off.state, State::NotAnswering);
    EXPECT_FALSE(off.detail.isEmpty());
}

TEST(PrinterStatus, ReadsTheHostStatusStringsAndRefusesGarbage)
{
    // Each string is framed by the bytes 2 and 3. The literals are split after \x02 because a hex
    // escape takes in all hex digits that follow, so "\x02030" would be read as one character.
    const QByteArray ready = "\x02" "030,0,0,1245,003,0,0,0,000,0,0,0\x03\r\n"
                             "\x02" "001,0,0,0,1,2,6,0,00000000,1,000\x03\r\n"
                             "\x02" "1234,0\x03\r\n";
    const PrinterStatus s = print::parseHostStatus(ready);
    EXPECT_EQ(s.state, State::Ready);
    // The 3 comes from the fifth field of the first string, 003.
    EXPECT_EQ(s.formatsInBuffer, 3);
    EXPECT_EQ(print::parseHostStatus("").state, State::NotAnswering);
    // Correct framing is not enough: a first string with two fields is refused as a whole.
    EXPECT_EQ(print::parseHostStatus("\x02" "030,1\x03").state, State::NotAnswering);
    EXPECT_EQ(print::parseHostStatus("hello\r\n").state, State::NotAnswering);
}

TEST(PrinterStatus, QueueReasonsInTheOperatorsWords)
{
    // A known reason decides whatever the number is: cover-open-report gives HeadOpen with state
    // 3. With none, the number decides, 3 and 4 being Ready and 5 Stopped. The endings -error,
    // -warning and -report make no difference, and a list such as media-needed-warning,other is
    // searched for a known part.
    const struct
    {
        const char *reasons;
        int state;
        State expected;
    } cases[] = {
        {"none", 3, State::Ready},
        {"none", 4, State::Ready},
        {"media-empty-error", 5, State::PaperOut},
        {"media-needed-warning,other", 4, State::PaperOut},
        {"cover-open-report", 3, State::HeadOpen},
        {"marker-supply-empty-error", 5, State::RibbonOut},
        {"offline-report", 3, State::NotAnswering},
        {"paused", 5, State::Paused},
        {"media-jam-error", 3, State::Stopped},
        {"none", 5, State::Stopped},
    };
    for (const auto &c : cases)
        EXPECT_EQ(print::fromQueueState(c.reasons, c.state).state, c.expected) << c.reasons;
}

TEST(PrinterStatus, PortsThatCannotBeAskedAreUnknown)
{
    // These go through resolvePort, so a file, a device, the generic printer and the text device
    // are all covered. Unknown must leave printing allowed.
    for (const QString &port : {QStringLiteral("/tmp/etiqueta.prn"), QStringLiteral("/dev/null"), QStringLiteral("GENERIC"),
                                QStringLiteral("TSPRN")}) {
        const PrinterStatus s = print::queryStatus(print::resolvePort(port, quick()), quick());
        EXPECT_EQ(s.state, State::Unknown) << port.toStdString();
        EXPECT_TRUE(s.canPrint());
    }
}

TEST(PrinterStatus, SpoolerQueueReportsItsStateAndReasons)
{
    testsupport::PrivateCups cups;
    RawPrinter printer;
    // The queue is added only if the daemon is available. GTEST_SKIP returns from the test, so
    // nothing below runs without a working queue.
    if (!cups.available() || !cups.addRawQueue(QStringLiteral("Expedicao"), printer.port()))
        GTEST_SKIP() << "private CUPS daemon not usable here: " << cups.reason().toStdString();
    print::PrintSettings settings = cups.settings();
    PortTarget queue;
    queue.kind = PortTarget::Kind::Queue;
    queue.queue = QStringLiteral("Expedicao");
    EXPECT_EQ(print::queryStatus(queue, settings).state, State::Ready);

    ASSERT_TRUE(cups.stopQueue(QStringLiteral("Expedicao"))) << cups.reason().toStdString();
    const PrinterStatus stopped = print::queryStatus(queue, settings);
    // A queue stopped on purpose counts as Paused, not Stopped, and unlike silence it blocks
    // printing.
    EXPECT_EQ(stopped.state, State::Paused) << stopped.detail.toStdString();
    EXPECT_FALSE(stopped.canPrint());

    // A queue the daemon does not know gives a status and no exception.
    queue.queue = QStringLiteral("Inexistente");
    EXPECT_EQ(print::queryStatus(queue, settings).state, State::NotAnswering);
}
