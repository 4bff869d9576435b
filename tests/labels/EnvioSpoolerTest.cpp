#include <gtest/gtest.h>
#include <memory>

#include "labels/ImpressaoFixture.h"
#include "labels/U_EtiquetaZPL.h"
#include "platform/Error.h"
#include "platform/print/Spooler.h"
#include "support/print/PrivateCups.h"

namespace {

// One spooler for the suite: a raw "Generic" label printer, the default office printer, and a
// label printer that is switched off.
struct Spooler
{
    testsupport::PrivateCups cups;
    testsupport::RawPrinter zebra;
    testsupport::RawPrinter laser;
    QString problema;

    Spooler()
    {
        if (!cups.available())
            problema = cups.reason();
        else if (!cups.addRawQueue(QStringLiteral("Zebra_Generic_Balanca"), zebra.port())
                 || !cups.addRawQueue(QStringLiteral("Laser_Escritorio"), laser.port(), true)
                 || !cups.addRawQueue(QStringLiteral("Argox_Desligada"), testsupport::closedPort()))
            problema = cups.reason();
    }
};

class EnvioSpooler : public ImpressaoFixture
{
protected:
    static void SetUpTestSuite() { s_spooler = std::make_unique<Spooler>(); }
    static void TearDownTestSuite() { s_spooler.reset(); }

    void SetUp() override
    {
        if (!s_spooler->problema.isEmpty())
            GTEST_SKIP() << "private CUPS daemon not usable here: " << s_spooler->problema.toStdString();
        ImpressaoFixture::SetUp();
        setSetting(QStringLiteral("print/cupsServer"), s_spooler->cups.socketPath());
        setSetting(QStringLiteral("print/spoolTimeoutMs"), 1500);
        print::spooler::setCurrentPrinter({});
    }

    static inline std::unique_ptr<Spooler> s_spooler;
};

} // namespace

TEST_F(EnvioSpooler, GenericGoesRawToTheGenericPrinterWhichThenServesAsTheTextDevice)
{
    auto &zebra = s_spooler->zebra;
    auto &laser = s_spooler->laser;
    const int z = int(zebra.jobs().size());
    const int l = int(laser.jobs().size());

    // Before any selection the text device is the default printer.
    EnviarTextoPorta(QStringLiteral("linha de texto"), QStringLiteral("TSPRN"));
    EXPECT_TRUE(laser.waitForJobs(l + 1).value(l).contains("linha de texto"));

    EnviarTextoPorta(QStringLiteral("^XA^FDAção^FS^XZ"), QStringLiteral("generic"));
    EXPECT_EQ(zebra.waitForJobs(z + 1).value(z), QStringLiteral("^XA^FDAção^FS^XZ").toUtf8()) << "raw, exactly the text";

    // The selection is the process's current printer from now on.
    EnviarTextoPorta(QStringLiteral("segunda linha"), QStringLiteral("TSPRN"));
    EXPECT_TRUE(zebra.waitForJobs(z + 2).value(z + 1).contains("segunda linha"));
}

TEST_F(EnvioSpooler, APrinterThatIsOffIsReportedNotTakenForPrinted)
{
    EXPECT_FALSE(EnviarTextoImpressoraGenerica(QStringLiteral("desligada"), QStringLiteral("^XA^XZ")));
    EXPECT_EQ(print::spooler::currentPrinter(s_spooler->cups.settings()), QStringLiteral("Argox_Desligada"));
    try {
        EnviarTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("TSPRN"));
        ADD_FAILURE() << "printed on a printer that is off";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta TSPRN da impressora !"));
    }
}
