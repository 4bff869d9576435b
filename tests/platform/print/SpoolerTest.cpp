/*
 * Tests the spooler functions against a private CUPS daemon whose queues lead to RawPrinter
 * sockets, so a job can be compared with the bytes the printer received. The daemon, queues and
 * printers live in one Plant shared by the suite, which means that received jobs pile up from test
 * to test. The selected printer is also kept between calls, and the fixture clears it before each
 * test.
 */
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

#include "platform/print/PortOutput.h"
#include "platform/print/PrintError.h"
#include "platform/print/Spooler.h"
#include "support/print/PrivateCups.h"
#include "support/print/RawPrinter.h"

using print::PrintError;
using testsupport::PrivateCups;
using testsupport::RawPrinter;
namespace spooler = print::spooler;

namespace {

// One daemon for the whole suite: starting and stopping one takes more than a second.
struct Plant
{
    PrivateCups cups;
    RawPrinter zebra;
    RawPrinter laser;
    // Empty when the plant is usable. SetUp() reads it and skips each test with this text
    // otherwise.
    QString problem;

    // The chain stops at the first queue that cannot be added, so reason() is read right after the
    // call that failed. The laser is the one queue added with true, and the tests below expect it
    // as the default printer. Desligada points at a closed port, so its jobs cannot be delivered.
    Plant()
    {
        if (!cups.available())
            problem = cups.reason();
        else if (!cups.addRawQueue(QStringLiteral("Zebra_Generic_Expedicao"), zebra.port())
                 || !cups.addRawQueue(QStringLiteral("Laser_Escritorio"), laser.port(), true)
                 || !cups.addRawQueue(QStringLiteral("Desligada"), testsupport::closedPort()))
            problem = cups.reason();
    }
};

class Spooler : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_plant = std::make_unique<Plant>(); }
    static void TearDownTestSuite() { s_plant.reset(); }

    void SetUp() override
    {
        // A skip in SetUp() keeps the test body from running, so the tests can use s_plant without
        // checking it.
        if (!s_plant->problem.isEmpty())
            GTEST_SKIP() << "private CUPS daemon not usable here: " << s_plant->problem.toStdString();
        // The selection outlives a test. Without this, the printer picked in the listing test
        // would also receive the text job that is meant for the default one.
        spooler::setCurrentPrinter({});
    }

    static print::PrintSettings settings() { return s_plant->cups.settings(); }
    // Made before the first test and reset after the last, so the daemon ends with the suite and
    // not during static destruction.
    static inline std::unique_ptr<Plant> s_plant;
};

} // namespace

TEST_F(Spooler, ListsPrintersAndFollowsTheDefaultUntilOneIsSelected)
{
    EXPECT_EQ(spooler::printers(settings()),
              (QStringList{QStringLiteral("Desligada"), QStringLiteral("Laser_Escritorio"), QStringLiteral("Zebra_Generic_Expedicao")}));
    EXPECT_EQ(spooler::currentPrinter(settings()), QStringLiteral("Laser_Escritorio"));

    // A search that finds nothing must leave the current printer as it was.
    EXPECT_FALSE(spooler::selectPrinterContaining(QStringLiteral("Matricial"), settings()));
    EXPECT_EQ(spooler::currentPrinter(settings()), QStringLiteral("Laser_Escritorio"));
    // Lower case generic finds Zebra_Generic_Expedicao: the search ignores case and matches inside
    // the name.
    EXPECT_TRUE(spooler::selectPrinterContaining(QStringLiteral("generic"), settings()));
    EXPECT_EQ(spooler::currentPrinter(settings()), QStringLiteral("Zebra_Generic_Expedicao"));
}

TEST_F(Spooler, RawAndTextJobsReachThePrinter)
{
    // The last letter of the word is written \x61 because a plain a after \xA7 is a hex digit and
    // would become part of the escape.
    QByteArray label = "^XA^FDPe\xC3\xA7\x61^FS^XZ";
    for (int i = 0; i < 256; ++i)
        label += char(i);
    spooler::printJob(QStringLiteral("Zebra_Generic_Expedicao"), label, spooler::Format::Raw,
                      QStringLiteral("Spooler Document Name"), settings());
    EXPECT_EQ(s_plant->zebra.waitForJobs(1).value(0), label);

    // The text job goes to the current printer: the default one here.
    const int before = int(s_plant->laser.jobs().size());
    spooler::printJob({}, "linha 1\r\nlinha 2\r\n", spooler::Format::Text, QStringLiteral("Etiqueta"), settings());
    const auto laserJobs = s_plant->laser.waitForJobs(before + 1);
    ASSERT_EQ(laserJobs.size(), before + 1);
    EXPECT_TRUE(laserJobs.last().contains("linha 2"));
}

TEST_F(Spooler, QueueAsAPortSendsOneRawJobPerLabel)
{
    // Earlier tests may have left jobs in the shared printer's list. With the count taken first,
    // the new job is the one at index before.
    const int before = int(s_plant->zebra.jobs().size());
    print::sendToPort(print::resolvePort(QStringLiteral("cups:Zebra_Generic_Expedicao"), settings()), "^XA^XZ", settings());
    EXPECT_EQ(s_plant->zebra.waitForJobs(before + 1).value(before), QByteArray("^XA^XZ"));
}

TEST_F(Spooler, FailuresCarryTheStepAndAnErrorCode)
{
    try {
        spooler::printJob(QStringLiteral("Nao_Existe"), "x", spooler::Format::Raw, QStringLiteral("t"), settings());
        ADD_FAILURE() << "printed to a missing printer";
    } catch (const PrintError &e) {
        // An unknown queue fails when the printer is opened, before there is a job to schedule.
        EXPECT_EQ(e.step(), PrintError::Step::OpenPrinter);
        EXPECT_NE(e.code(), 0);
    }

    // A printer that is off keeps the job processing: it is cancelled when the timeout passes.
    print::PrintSettings s = settings();
    // The wait ends after 1.5 seconds, and the check below leaves 2.5 more for cancelling the job.
    s.spoolTimeoutMs = 1500;
    QElapsedTimer t;
    t.start();
    try {
        spooler::printJob(QStringLiteral("Desligada"), "x", spooler::Format::Raw, QStringLiteral("t"), s);
        ADD_FAILURE() << "printed to a printer that is off";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.step(), PrintError::Step::Schedule);
        EXPECT_NE(e.code(), 0);
    }
    EXPECT_LT(t.elapsed(), 4000);

    // With no daemon at the socket, listing must throw; an empty list would look like a system
    // without printers.
    print::PrintSettings nowhere = settings();
    nowhere.cupsServer = QStringLiteral("/nonexistent/cups.sock");
    EXPECT_THROW(spooler::printers(nowhere), PrintError);
}
