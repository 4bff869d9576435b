/*
 * Decides where a port text leads, without opening anything. resolvePort tries the spooler names
 * first, then the settings' port map, then refuses logical names left unmapped, and only then
 * reads the text as a full target. That order lets a mapping give LPT1 a destination before the
 * refusal is reached.
 */
#include "platform/print/PortTarget.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/print/PrintError.h"

namespace print {

namespace {

constexpr quint16 kRawPrinterPort = 9100;

[[noreturn]] void refuse(const QString &detail)
{
    throw PrintError(PrintError::Step::Resolve, detail);
}

// Names that are devices on the desktop systems the port texts come from; on this system they
// would silently become files in the current folder.
bool isLogicalName(const QString &upper)
{
    // Anchored at both ends and upper case only: "LPT12" matches, "LPT1.TXT" does not.
    static const QRegularExpression re(QStringLiteral("^(LPT\\d+|COM\\d+|PRN|AUX|NUL)$"));
    return re.match(upper).hasMatch();
}

PortTarget tcpTarget(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    // A path after the host is refused, except a lone "/".
    if (!url.isValid() || url.host().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")))
        refuse(QStringLiteral("invalid network printer address '%1'").arg(text));
    const int port = url.port(kRawPrinterPort);
    if (port <= 0 || port > 65535)
        refuse(QStringLiteral("invalid port in '%1'").arg(text));
    PortTarget t;
    t.kind = PortTarget::Kind::Tcp;
    t.host = url.host();
    t.port = quint16(port);
    return t;
}

// A target written out in full: never a logical name, GENERIC or TSPRN.
PortTarget directTarget(const QString &text, const PrintSettings &settings)
{
    PortTarget t;
    const QString lower = text.toLower();
    if (lower.startsWith(QLatin1String("tcp://")) || lower.startsWith(QLatin1String("socket://")))
        return tcpTarget(text);
    if (lower.startsWith(QLatin1String("cups:"))) {
        QString queue = text.mid(5);
        while (queue.startsWith(QLatin1Char('/')))
            queue.remove(0, 1);
        if (queue.isEmpty())
            refuse(QStringLiteral("no queue named in '%1'").arg(text));
        t.kind = PortTarget::Kind::Queue;
        t.queue = queue;
        return t;
    }
    if (lower == QLatin1String("preview:")) {
        if (settings.previewFolder.isEmpty())
            refuse(QStringLiteral("no folder for the label preview printer"));
        t.kind = PortTarget::Kind::Preview;
        t.path = settings.previewFolder;
        return t;
    }
    // Tested before the device check, so a path starting with two slashes is refused and never
    // becomes a file.
    if (text.startsWith(QLatin1String("\\\\")) || text.startsWith(QLatin1String("//")))
        refuse(QStringLiteral("network share '%1' is not reachable here; map a port to a printer").arg(text));
    t.kind = text.startsWith(QLatin1String("/dev/")) ? PortTarget::Kind::Device : PortTarget::Kind::File;
    t.path = text;
    return t;
}

bool spoolerTarget(const QString &port, PrnMeaning prn, PortTarget &t)
{
    if (port.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0) {
        t.kind = PortTarget::Kind::GenericPrinter;
        return true;
    }
    if (port == QLatin1String("TSPRN") || (prn == PrnMeaning::TextDevice && port == QLatin1String("PRN"))) {
        t.kind = PortTarget::Kind::TextDevice;
        return true;
    }
    return false;
}

} // namespace

PortTarget resolvePort(const QString &port, const PrintSettings &settings, PrnMeaning prn)
{
    if (port.trimmed().isEmpty())
        refuse(QStringLiteral("no printer port given"));

    PortTarget t;
    if (spoolerTarget(port, prn, t))
        return t;

    // Map keys must be upper case without the colon: " lpt1: " is looked up as "LPT1".
    QString key = port.trimmed().toUpper();
    if (key.endsWith(QLatin1Char(':')) && key != QLatin1String("PREVIEW:"))
        key.chop(1);
    const auto mapped = settings.ports.constFind(key);
    // A mapped value is resolved once and not looked up again, so ports mapped to each other
    // cannot loop. PrnMeaning::Port keeps a mapped "PRN" from meaning the text device.
    if (mapped != settings.ports.constEnd())
        return spoolerTarget(mapped.value(), PrnMeaning::Port, t) ? t : directTarget(mapped.value(), settings);
    if (isLogicalName(key))
        refuse(QStringLiteral("port %1 has no mapping in the [ports] section of the settings").arg(key));
    // Passes port instead of key, because file paths are case sensitive.
    return directTarget(port, settings);
}

} // namespace print
