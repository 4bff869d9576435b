/*
 * Asks a printer how it is doing and reduces the answer to one PrinterStatus state. queryStatus
 * picks the way by port kind: a network target gets a query over a short-lived TcpOutput, and its
 * reply passes through readReply and parseHostStatus; a queue's attributes come from the spooler
 * and pass through fromQueueState. The two parsers do no I/O and keep nothing between calls. A
 * PrintError on either way is caught and becomes NotAnswering with the error's text as detail.
 */
#include "platform/print/PrinterStatus.h"

#include <QDeadlineTimer>
#include <QList>
#include <cerrno>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/print/FdIo.h"
#include "platform/print/PrintError.h"
#include "platform/print/TcpOutput.h"
#include "platform/print/internal/CupsHandles.h"

namespace print {

namespace {

using State = PrinterStatus::State;

// canPrint() is true for NotAnswering, so a query that failed does not hold back a job.
PrinterStatus notAnswering(const QString &why)
{
    PrinterStatus s;
    s.state = State::NotAnswering;
    s.detail = why;
    return s;
}

// The STX..ETX framed strings of a reply, complete ones only.
QList<QByteArray> framedStrings(const QByteArray &reply)
{
    // Bytes between frames, such as line ends, are skipped, and a last frame without its ETX is
    // dropped: STX a ETX CR LF STX b yields only "a".
    QList<QByteArray> strings;
    qsizetype at = 0;
    for (;;) {
        const qsizetype stx = reply.indexOf('\x02', at);
        if (stx < 0)
            break;
        const qsizetype etx = reply.indexOf('\x03', stx + 1);
        if (etx < 0)
            break;
        strings << reply.mid(stx + 1, etx - stx - 1);
        at = etx + 1;
    }
    return strings;
}

// A string with too few fields reads as "flag not set" instead of being indexed past its end.
bool flag(const QList<QByteArray> &fields, int i)
{
    return i < fields.size() && fields[i].trimmed() == "1";
}

// Reads until three framed strings arrived, the printer closed, or the deadline passed.
QByteArray readReply(int fd, const QDeadlineTimer &deadline)
{
    QByteArray reply;
    char buf[256];
    while (reply.count('\x03') < 3) {
        // TcpOutput opens its socket non-blocking, so recv takes what has arrived and waitReady is
        // needed only after EAGAIN. Each way out returns the bytes gathered so far;
        // parseHostStatus decides whether they are enough.
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            reply.append(buf, n);
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        if (!waitReady(fd, POLLIN, deadline))
            break;
    }
    return reply;
}

PrinterStatus askNetworkPrinter(const PortTarget &target, const PrintSettings &settings)
{
    const QString peer = QStringLiteral("%1:%2").arg(target.host).arg(target.port);
    try {
        // The status query has the same bound for connecting and for the answer: a printer busy
        // with a long job answers late and counts as not answering this time.
        PrintSettings quick = settings;
        quick.ioTimeoutMs = settings.connectTimeoutMs;
        // Otherwise close() would wait for the printer to end the connection, which a status query
        // does not need.
        quick.waitPrinterClose = false;
        TcpOutput connection(target.host, target.port, quick);
        connection.write(QByteArrayLiteral("~HS"));
        const QByteArray reply = readReply(connection.descriptor(), QDeadlineTimer(settings.connectTimeoutMs));
        connection.close();
        PrinterStatus s = parseHostStatus(reply);
        if (s.state == State::NotAnswering)
            s.detail = QStringLiteral("%1: no status answer within %2 ms").arg(peer).arg(settings.connectTimeoutMs);
        return s;
    } catch (const PrintError &e) {
        return notAnswering(e.detail());
    }
}

PrinterStatus askQueue(const PortTarget &target, const PrintSettings &settings)
{
    try {
        PrintSettings quick = settings;
        // connectSpooler hands this to libcups as the limit for waiting on the spooler's answers.
        quick.ioTimeoutMs = settings.connectTimeoutMs;
        const internal::HttpPtr http = internal::connectSpooler(quick);
        cups_dest_t *dest = cupsGetNamedDest(http.get(), target.queue.toUtf8().constData(), nullptr);
        const internal::DestArray found(dest ? 1 : 0, dest);
        if (!dest)
            return notAnswering(QStringLiteral("queue %1: %2").arg(target.queue, internal::lastErrorText()));
        const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
        const char *reasons = cupsGetOption("printer-state-reasons", dest->num_options, dest->options);
        // A queue that reports no state counts as 3 (idle), so with no reasons either it comes out
        // as Ready.
        PrinterStatus s = fromQueueState(reasons ? QByteArray(reasons) : QByteArray(), state ? QByteArray(state).toInt() : 3);
        s.detail = QStringLiteral("queue %1: state %2, reasons %3")
                       .arg(target.queue, QString::fromUtf8(state ? state : "?"), QString::fromUtf8(reasons ? reasons : "none"));
        return s;
    } catch (const PrintError &e) {
        return notAnswering(e.detail());
    }
}

} // namespace

// Two complete strings are enough, though readReply waits for three. With "030,1,0,1245,002" and
// "000,0,1,0" formatsInBuffer is 2, and the state is HeadOpen although the paper flag is set too,
// because the head is tested first.
PrinterStatus parseHostStatus(const QByteArray &reply)
{
    const QList<QByteArray> strings = framedStrings(reply);
    if (strings.size() < 2)
        return notAnswering(QStringLiteral("no status answer"));
    const QList<QByteArray> first = strings[0].split(',');
    const QList<QByteArray> second = strings[1].split(',');
    if (first.size() < 5 || second.size() < 4)
        return notAnswering(QStringLiteral("status answer not understood: %1").arg(QString::fromLatin1(reply.toPercentEncoding())));
    PrinterStatus s;
    s.formatsInBuffer = first[4].trimmed().toInt();
    // The printer's own order of urgency: what the operator must fix with his hands first.
    if (flag(second, 2))
        s.state = State::HeadOpen;
    else if (flag(first, 1))
        s.state = State::PaperOut;
    else if (flag(second, 3))
        s.state = State::RibbonOut;
    else if (flag(first, 2))
        s.state = State::Paused;
    else
        s.state = State::Ready;
    s.detail = QString::fromLatin1(strings[0] + " | " + strings[1]);
    return s;
}

// Reasons are matched by their beginning because IPP may add a severity: "media-empty-error"
// counts as media-empty. The first matching branch wins, so "paused,media-empty-error" with state
// 5 gives PaperOut; Stopped is left for a queue none of the earlier reasons explains.
PrinterStatus fromQueueState(const QByteArray &reasons, int state)
{
    PrinterStatus s;
    const auto has = [&](const char *word) {
        for (const QByteArray &r : reasons.split(','))
            if (r.trimmed().startsWith(word))
                return true;
        return false;
    };
    if (has("media-empty") || has("media-needed"))
        s.state = State::PaperOut;
    else if (has("cover-open") || has("door-open"))
        s.state = State::HeadOpen;
    else if (has("marker-supply-empty") || has("marker-supply-missing"))
        s.state = State::RibbonOut;
    else if (has("offline") || has("connecting-to-device"))
        s.state = State::NotAnswering;
    else if (has("paused"))
        s.state = State::Paused;
    else if (state == 5 || has("media-jam"))
        s.state = State::Stopped;
    else
        s.state = State::Ready;
    return s;
}

PrinterStatus queryStatus(const PortTarget &target, const PrintSettings &settings)
{
    switch (target.kind) {
    case PortTarget::Kind::Tcp:
        return askNetworkPrinter(target, settings);
    case PortTarget::Kind::Queue:
        return askQueue(target, settings);
    // The default PrinterStatus has state Unknown, which lets jobs through.
    default:
        return {};
    }
}

} // namespace print
