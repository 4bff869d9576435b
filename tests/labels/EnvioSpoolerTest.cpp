/*
 * Sends labels through a private CUPS daemon to raw printers run by the test and compares the
 * bytes that arrive. Daemon and printers are shared by the tests of a suite, so a test notes how
 * many jobs a printer already has and waits for the next by its index. The first fixture sends
 * text straight to a port name, while the second stores a layout in the database and prints it
 * through ImpressaoEtiqueta, collecting messages and cancellations. The selected printer outlives
 * a test, so SetUp clears it.
 */
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <memory>

#include "labels/ImpressaoEtiqueta.h"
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
    // Empty when the daemon and its queues are usable; otherwise the reason with which SetUp skips
    // each test.
    QString problema;

    Spooler()
    {
        // Both printers are members and so exist before this body runs, which is why their ports
        // can be used here. The chain stops at the first queue that cannot be added.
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
    // GoogleTest calls this once for each suite, so the tests of LayoutSpooler get a spooler of
    // their own.
    static void SetUpTestSuite() { s_spooler = std::make_unique<Spooler>(); }
    static void TearDownTestSuite() { s_spooler.reset(); }

    void SetUp() override
    {
        // GTEST_SKIP returns from this function only, before the base set-up; a derived SetUp must
        // check IsSkipped() itself before going on.
        if (!s_spooler->problema.isEmpty())
            GTEST_SKIP() << "private CUPS daemon not usable here: " << s_spooler->problema.toStdString();
        ImpressaoFixture::SetUp();
        setSetting(QStringLiteral("print/cupsServer"), s_spooler->cups.socketPath());
        // Bounds the wait for a job that stays pending because its printer is off.
        setSetting(QStringLiteral("print/spoolTimeoutMs"), 1500);
        print::spooler::setCurrentPrinter({});
    }

    static inline std::unique_ptr<Spooler> s_spooler;
};

} // namespace

TEST_F(EnvioSpooler, GenericGoesRawToTheGenericPrinterAndLeavesTheTextDeviceAlone)
{
    auto &zebra = s_spooler->zebra;
    auto &laser = s_spooler->laser;
    // With z jobs so far, the next one has index z, and waiting for z + 1 jobs ensures that it has
    // arrived.
    const int z = int(zebra.jobs().size());
    const int l = int(laser.jobs().size());

    // Before any selection the text device is the default printer.
    EnviarTextoPorta(QStringLiteral("linha de texto"), QStringLiteral("TSPRN"));
    EXPECT_TRUE(laser.waitForJobs(l + 1).value(l).contains("linha de texto"));

    // The lower-case "generic" must find the queue Zebra_Generic_Balanca, so case and the rest of
    // the queue's name do not matter.
    EnviarTextoPorta(QStringLiteral("^XA^FDAção^FS^XZ"), QStringLiteral("generic"));
    EXPECT_EQ(zebra.waitForJobs(z + 1).value(z), QByteArray("^XA^FDA\xE7\xE3o^FS^XZ")) << "raw, the text in its code page";

    // The generic printer served that label only: the text device is still the default printer.
    EnviarTextoPorta(QStringLiteral("segunda linha"), QStringLiteral("TSPRN"));
    EXPECT_TRUE(laser.waitForJobs(l + 2).value(l + 1).contains("segunda linha"));
    EXPECT_EQ(zebra.jobs().size(), z + 1);
}

TEST_F(EnvioSpooler, APrinterThatIsOffIsReportedNotTakenForPrinted)
{
    const QString antes = print::spooler::currentPrinter(s_spooler->cups.settings());
    // This call reports the failure as false, while EnviarTextoPorta below throws. The printer
    // selected before must still be selected afterwards, on failure too.
    EXPECT_FALSE(EnviarTextoImpressoraGenerica(QStringLiteral("desligada"), QStringLiteral("^XA^XZ")));
    EXPECT_EQ(print::spooler::currentPrinter(s_spooler->cups.settings()), antes);
    print::spooler::setCurrentPrinter(QStringLiteral("Argox_Desligada"));
    // Clears the selection however the test ends, so the switched-off printer does not stay
    // current.
    const auto volta = qScopeGuard([] { print::spooler::setCurrentPrinter({}); });
    try {
        EnviarTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("TSPRN"));
        ADD_FAILURE() << "printed on a printer that is off";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta TSPRN da impressora !"));
    }
}

namespace {

class LayoutSpooler : public EnvioSpooler
{
protected:
    void SetUp() override
    {
        EnvioSpooler::SetUp();
        // A skip in the base SetUp only returned here; without this check the inserts below would
        // run without the base fixture's set-up.
        if (IsSkipped())
            return;
        ASSERT_TRUE(tmp.isValid());
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toUtf8());
        // Layout 30 has two records: the first takes the column nome from the layout's statement,
        // the second is the constant ^XZ.
        db.exec(QStringLiteral(
            "INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) VALUES (30, 'Spool', 1, 0, 'SELECT ''Coração'' nome');"
            "INSERT INTO voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (301, 30, 1, 0), (302, 30, 2, 0);"
            "INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, tamanho, conteudo) VALUES"
            " (1, 301, 1, 'V', NULL, 'nome'), (2, 302, 1, 'C', NULL, '^XZ');"));
        etiqueta.idLayoutImpressao = 30;
        etiqueta.numeroCaixa = QStringLiteral("55");
        etiqueta.usaSpoolImpressora = true;
    }
    void TearDown() override
    {
        // TearDown runs for a skipped test as well; previousTmp is then still null and TMPDIR was
        // never changed.
        if (!previousTmp.isNull())
            qputenv("TMPDIR", previousTmp);
        EnvioSpooler::TearDown();
    }

    bool imprimir()
    {
        ContextoImpressao c{etiqueta, impressa, dll};
        // Records a message as "9|text", font size first, instead of showing it. The text is
        // filled in last, so a percent sign in it is not taken for a place marker.
        c.MostrarMensagem = [this](const QString &texto, int fonte, bool) { mensagens << QStringLiteral("%1|%2").arg(fonte).arg(texto); };
        c.CancelarImpressao = [this](const QString &motivo) { cancelamentos << motivo; };
        return ImpressaoEtiqueta(c).ImprimirEtiqueta(0);
    }

    QTemporaryDir tmp;
    QByteArray previousTmp;
    TEtiqueta etiqueta;
    bool impressa = false;
    bool dll = false;
    QStringList mensagens;
    QStringList cancelamentos;
};

} // namespace

TEST_F(LayoutSpooler, TheLabelFileGoesByteForByteToTheCurrentPrinter)
{
    auto &laser = s_spooler->laser;
    const int l = int(laser.jobs().size());
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    // In the spooled file each record ends with CR LF, and ç and ã are single bytes, E7 and E3.
    EXPECT_EQ(laser.waitForJobs(l + 1).value(l), QByteArray("Cora\xE7\xE3o\r\n^XZ\r\n"));
    EXPECT_TRUE(cancelamentos.isEmpty());

    // The generic route with a field layout: the port text itself names the printer.
    auto &zebra = s_spooler->zebra;
    const int z = int(zebra.jobs().size());
    etiqueta.usaSpoolImpressora = false;
    etiqueta.portaImpressora = QStringLiteral("Generic");
    EXPECT_TRUE(imprimir());
    // On this route the records follow each other with no line ends, unlike in the spooled file
    // above.
    EXPECT_EQ(zebra.waitForJobs(z + 1).value(z), QByteArray("Cora\xE7\xE3o^XZ"));

    // The spooler's next label still goes to the current printer.
    etiqueta.usaSpoolImpressora = true;
    EXPECT_TRUE(imprimir()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(laser.waitForJobs(l + 2).value(l + 1), QByteArray("Cora\xE7\xE3o\r\n^XZ\r\n"));
    EXPECT_EQ(zebra.jobs().size(), z + 1);
}

TEST_F(LayoutSpooler, ASpoolerThatCannotPrintCancelsWithItsErrorCode)
{
    // This queue exists but its printer never answers; the name used further down belongs to no
    // queue, and each case must give its own message.
    print::spooler::setCurrentPrinter(QStringLiteral("Argox_Desligada"));
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("9|Problemas ao escalonar impressão na fila de Impressão!\r\rCódigo Técnico do Erro => 1284")});
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("04-Falha na impressão")});

    print::spooler::setCurrentPrinter(QStringLiteral("Nao_Instalada"));
    // Both attempts share one fixture, so the first message has to go before the second is
    // counted.
    mensagens.clear();
    EXPECT_FALSE(imprimir());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("9|Impressora Padrão não localizada !\rCaso não exista impressora Padrão")));
}
