/*
 * Opens connections to the CUPS server and gives access to libcups' last error. connectSpooler
 * takes the server from the settings or, if none is set, from libcups, and turns a failed
 * connection into a PrintError.
 */
#include "platform/print/internal/CupsHandles.h"

#include <QString>
#include <sys/socket.h>

#include "platform/print/PrintError.h"

namespace print::internal {

namespace {

// "/run/x.sock", "host", "host:port", "[::1]:631".
void splitServer(const QString &server, QByteArray &host, int &port)
{
    // Stays in force for a plain host, a socket path and a port outside 1 to 65535.
    port = ippPort();
    if (server.startsWith(QLatin1Char('/'))) {
        host = server.toLocal8Bit();
        return;
    }
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    const int bracket = server.lastIndexOf(QLatin1Char(']'));
    // A colon before the bracket belongs to an IPv6 address: "[::1]:631" splits into "[::1]" and
    // 631, while "[::1]" stays whole. The brackets come off afterwards.
    if (colon > bracket && colon > 0) {
        bool ok = false;
        const int p = server.mid(colon + 1).toInt(&ok);
        if (ok && p > 0 && p < 65536)
            port = p;
        host = server.left(colon).toUtf8();
    } else {
        host = server.toUtf8();
    }
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
}

// Tells httpSetTimeout to give up instead of waiting again.
int giveUp(http_t *, void *) { return 0; }

} // namespace

int lastErrorCode() { return int(cupsLastError()); }

// libcups may have no text to give; the result is then an empty string.
QString lastErrorText()
{
    const char *text = cupsLastErrorString();
    return text ? QString::fromUtf8(text) : QString();
}

HttpPtr connectSpooler(const PrintSettings &settings)
{
    QByteArray host;
    int port = 0;
    if (settings.cupsServer.isEmpty()) {
        // libcups has already split a port off its server setting.
        host = cupsServer();
        port = ippPort();
    } else {
        splitServer(settings.cupsServer, host, port);
    }
    HttpPtr http(httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              settings.connectTimeoutMs, nullptr));
    if (!http) {
        // Keeps the code an error even if libcups' last status still reads as a success.
        const int code = lastErrorCode() > IPP_STATUS_OK_EVENTS_COMPLETE ? lastErrorCode()
                                                                         : int(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
        throw PrintError(PrintError::Step::OpenPrinter,
                         QStringLiteral("spooler %1 not reachable: %2").arg(QString::fromLocal8Bit(host), lastErrorText()),
                         code);
    }
    // libcups wants seconds, and dividing by 1000.0 keeps fractions: 500 ms becomes 0.5, not 0.
    // With giveUp the first timeout is final.
    httpSetTimeout(http.get(), settings.ioTimeoutMs / 1000.0, giveUp, nullptr);
    return http;
}

} // namespace print::internal
