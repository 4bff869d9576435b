/*
 * Checks how port text and the settings' port map become a PortTarget, without opening anything.
 * One table covers the accepted forms, another test the special names PRN and TSPRN, and the last
 * the texts that must raise a PrintError at the Resolve step.
 */
#include <gtest/gtest.h>

#include "platform/print/PortTarget.h"
#include "platform/print/PrintError.h"

using print::PortTarget;
using print::PrintError;
using Kind = print::PortTarget::Kind;

namespace {

// Each logical name maps to a different form of target. LPT2 maps to GENERIC, so the mapped text
// has to be resolved again and not taken as a path.
print::PrintSettings mapped()
{
    print::PrintSettings s;
    s.ports.insert(QStringLiteral("LPT1"), QStringLiteral("/dev/usb/lp0"));
    s.ports.insert(QStringLiteral("COM2"), QStringLiteral("tcp://10.1.2.3"));
    s.ports.insert(QStringLiteral("PRN"), QStringLiteral("cups:Office_Laser"));
    s.ports.insert(QStringLiteral("LPT2"), QStringLiteral("GENERIC"));
    return s;
}

} // namespace

TEST(PortTarget, ResolvesEachFormOfPortText)
{
    struct Case { const char *port; Kind kind; const char *where; quint16 tcpPort; };
    const Case cases[] = {
        {"GENERIC", Kind::GenericPrinter, "", 0},
        {"generic", Kind::GenericPrinter, "", 0},
        {"TSPRN", Kind::TextDevice, "", 0},
        {"LPT1", Kind::Device, "/dev/usb/lp0", 0},
        {"lpt1:", Kind::Device, "/dev/usb/lp0", 0},
        {"COM2", Kind::Tcp, "10.1.2.3", 9100},
        {"PRN", Kind::Queue, "Office_Laser", 0},
        {"LPT2", Kind::GenericPrinter, "", 0},
        {"tcp://printer.plant:6101", Kind::Tcp, "printer.plant", 6101},
        {"tcp://[::1]", Kind::Tcp, "::1", 9100},
        {"cups:Zebra_Generic", Kind::Queue, "Zebra_Generic", 0},
        {"/dev/ttyS0", Kind::Device, "/dev/ttyS0", 0},
        {"/tmp/etiquetas/out.zpl", Kind::File, "/tmp/etiquetas/out.zpl", 0},
        {"saida.txt", Kind::File, "saida.txt", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        const PortTarget t = print::resolvePort(QString::fromLatin1(c.port), mapped());
        EXPECT_EQ(t.kind, c.kind);
        // Picks the one text field that the kind uses. GenericPrinter and TextDevice fall through
        // to path, which must then be empty.
        const QString where = t.kind == Kind::Tcp ? t.host : t.kind == Kind::Queue ? t.queue : t.path;
        EXPECT_EQ(where, QString::fromLatin1(c.where));
        EXPECT_EQ(t.port, c.tcpPort);
    }
}

TEST(PortTarget, PrnIsTheTextDeviceOnlyWhenAskedAndTsprnIsCaseSensitive)
{
    EXPECT_EQ(print::resolvePort(QStringLiteral("PRN"), {}, print::PrnMeaning::TextDevice).kind, Kind::TextDevice);
    EXPECT_EQ(print::resolvePort(QStringLiteral("PRN"), mapped(), print::PrnMeaning::Port).kind, Kind::Queue);
    // "tsprn" is no spooler name: it is a file name like any other.
    EXPECT_EQ(print::resolvePort(QStringLiteral("tsprn"), {}).kind, Kind::File);
}

TEST(PortTarget, RefusesWhatWouldSilentlyBecomeAStrayFile)
{
    // The settings are empty here, so logical names have no mapping to fall back on. The other
    // texts are a network share, blank text, a TCP address without a host, and a port above 65535.
    for (const char *port : {"LPT1", "COM3", "prn", "LPT4:", "\\\\server\\zebra", "", "   ", "tcp://", "tcp://host:99999"}) {
        SCOPED_TRACE(port);
        try {
            print::resolvePort(QString::fromLatin1(port), {});
            ADD_FAILURE() << "resolved";
        } catch (const PrintError &e) {
            EXPECT_EQ(e.step(), PrintError::Step::Resolve);
            EXPECT_FALSE(e.detail().isEmpty());
        }
    }
}
