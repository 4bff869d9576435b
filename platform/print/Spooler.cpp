/*
 * Lists and selects CUPS printers and runs print jobs to their end. printJob settles the queue
 * name, checks that the queue exists, creates a job, sends its single document and then polls
 * through awaitCompletion until the job completes, fails or runs out of time. Public calls that
 * talk to the spooler open connections of their own; the state they share is the selected
 * printer's name, kept under a mutex. Errors are built from libcups' last error, so they must be
 * made before the next libcups call on the same thread.
 */
#include "platform/print/Spooler.h"

#include "platform/print/FdIo.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>

#include "platform/print/PrintError.h"
#include "platform/print/internal/CupsHandles.h"

namespace print::spooler {

using namespace print::internal;

namespace {

QMutex g_currentMutex;
QString g_current; // guarded by g_currentMutex

using Step = PrintError::Step;

// Reads the text and code libcups kept from its last operation, so call it directly after the call
// that failed.
[[noreturn]] void fail(Step step, const QString &what)
{
    throw PrintError(step, QStringLiteral("%1: %2").arg(what, lastErrorText()), lastErrorCode());
}

QString defaultDestination(http_t *http)
{
    cups_dest_t *dests = nullptr;
    const int n = cupsGetDests2(http, &dests);
    const DestArray all(n, dests);
    for (int i = 0; i < all.count(); ++i)
        if (all[i].is_default)
            return QString::fromUtf8(all[i].name);
    return {};
}

// State 0 means the reply had no job-state. IPP job states start at 3, so awaitCompletion takes 0
// as unfinished and polls again.
struct JobState
{
    int state = 0;
    QString message;
};

JobState jobState(http_t *http, int jobId)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    // The URI only names the job; the request itself travels over the given connection, so
    // "localhost" does not choose the server.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char *const wanted[] = {"job-state", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const IppPtr response(cupsDoRequest(http, request, "/")); // frees the request
    // Codes up to this one are IPP's successes, including those with remarks such as ignored
    // attributes.
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        fail(Step::Schedule, QStringLiteral("state of job %1").arg(jobId));
    JobState s;
    if (ipp_attribute_t *a = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM))
        s.state = ippGetInteger(a, 0);
    if (ipp_attribute_t *a = ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_TEXT))
        s.message = QString::fromUtf8(ippGetString(a, 0, nullptr));
    return s;
}

// Polls the job until it ends; cancels it when the timeout passes first.
void awaitCompletion(http_t *http, const QByteArray &printer, int jobId, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    int pauseMs = 10;
    for (;;) {
        const JobState s = jobState(http, jobId);
        // Must come before the test against IPP_JSTATE_STOPPED: completed is 9 and stopped is 6,
        // so a finished job would otherwise be reported as failed. As the state is fetched before
        // the deadline is looked at, a job that finishes during the last pause still counts as
        // completed.
        if (s.state == IPP_JSTATE_COMPLETED)
            return;
        if (stopRequested()) {
            cupsCancelJob2(http, printer.constData(), jobId, 0);
            throw PrintError(Step::Schedule, QStringLiteral("job %1 on %2 cancelled: the program is ending").arg(jobId).arg(QString::fromUtf8(printer)),
                             int(IPP_STATUS_ERROR_DEVICE));
        }
        if (s.state >= IPP_JSTATE_STOPPED || deadline.hasExpired()) {
            cupsCancelJob2(http, printer.constData(), jobId, 0);
            const QString why = s.state >= IPP_JSTATE_STOPPED ? QStringLiteral("ended in state %1").arg(s.state)
                                                              : QStringLiteral("not completed within %1 ms").arg(timeoutMs);
            throw PrintError(Step::Schedule,
                             QStringLiteral("job %1 on %2 %3: %4").arg(jobId).arg(QString::fromUtf8(printer), why, s.message),
                             int(IPP_STATUS_ERROR_DEVICE));
        }
        // The pauses run 10, 20, 40, 80 and then 100 ms, so short jobs return quickly and long
        // ones cost few requests. A pause is cut to the time left, but is at least 1 ms so that
        // the loop does not spin.
        QThread::msleep(ulong(qMin<qint64>(pauseMs, qMax<qint64>(1, deadline.remainingTime()))));
        pauseMs = qMin(pauseMs * 2, 100);
    }
}

// Uses a fresh connection because the job's own may have stopped in the middle of a document. The
// last argument, 1, purges the job rather than only cancelling it.
void cancelQuietly(const PrintSettings &settings, const QByteArray &printer, int jobId)
{
    try {
        const HttpPtr http = connectSpooler(settings);
        cupsCancelJob2(http.get(), printer.constData(), jobId, 1);
    } catch (const PrintError &) {
        // The job stays behind in the queue; the failure itself is reported by the caller.
    }
}

} // namespace

QStringList printers(const PrintSettings &settings)
{
    const HttpPtr http = connectSpooler(settings);
    cups_dest_t *dests = nullptr;
    const int n = cupsGetDests2(http.get(), &dests);
    const DestArray all(n, dests);
    QStringList names;
    // An instance is a saved set of options for a queue, listed under the same name; skipping it
    // keeps the name from appearing twice.
    for (int i = 0; i < all.count(); ++i)
        if (!all[i].instance)
            names << QString::fromUtf8(all[i].name);
    return names;
}

QString currentPrinter(const PrintSettings &settings)
{
    {
        // The lock ends with this block, so a slow spooler does not hold up other threads that
        // read or set the selection.
        QMutexLocker lock(&g_currentMutex);
        if (!g_current.isEmpty())
            return g_current;
    }
    const HttpPtr http = connectSpooler(settings);
    return defaultDestination(http.get());
}

void setCurrentPrinter(const QString &name)
{
    QMutexLocker lock(&g_currentMutex);
    g_current = name;
}

// An empty fragment matches the first installed printer, since every name contains it.
QString printerContaining(const QString &fragment, const PrintSettings &settings)
{
    const QString wanted = fragment.toUpper();
    for (const QString &name : printers(settings))
        if (name.toUpper().contains(wanted))
            return name;
    return {};
}

bool selectPrinterContaining(const QString &fragment, const PrintSettings &settings)
{
    const QString name = printerContaining(fragment, settings);
    if (!name.isEmpty())
        setCurrentPrinter(name);
    return !name.isEmpty();
}

// Blocks the calling thread until the job has ended, and returns normally only if it completed.
void printJob(const QString &printer, const QByteArray &data, Format format, const QString &title,
              const PrintSettings &settings)
{
    const QString name = printer.isEmpty() ? currentPrinter(settings) : printer;
    if (name.isEmpty())
        throw PrintError(Step::OpenPrinter, QStringLiteral("no printer selected and no default destination"),
                         int(IPP_STATUS_ERROR_NOT_FOUND));

    const HttpPtr http = connectSpooler(settings);
    const QByteArray queue = name.toUtf8();
    {
        // Looked up first so that an unknown queue fails as OpenPrinter and not as CreateJob.
        cups_dest_t *dest = cupsGetNamedDest(http.get(), queue.constData(), nullptr);
        const DestArray found(1, dest);
        if (!dest)
            fail(Step::OpenPrinter, QStringLiteral("printer %1").arg(name));
    }

    const QByteArray docName = title.toUtf8();
    const int jobId = cupsCreateJob(http.get(), queue.constData(), docName.constData(), 0, nullptr);
    if (jobId <= 0)
        fail(Step::CreateJob, QStringLiteral("new job on %1").arg(name));

    const char *mime = format == Format::Raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_TEXT;
    // The 1 marks this as the job's last document, which lets the spooler close the job and
    // process it. If starting fails, no data is written.
    const bool sent = cupsStartDocument(http.get(), queue.constData(), jobId, docName.constData(), mime, 1) == HTTP_STATUS_CONTINUE
                      && cupsWriteRequestData(http.get(), data.constData(), size_t(data.size())) == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = sent ? cupsFinishDocument(http.get(), queue.constData()) : cupsLastError();
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // Built before cancelQuietly, whose own libcups calls replace the last error.
        const PrintError error(Step::Transfer, QStringLiteral("data of job %1 on %2: %3").arg(jobId).arg(name, lastErrorText()),
                               lastErrorCode() > IPP_STATUS_OK_EVENTS_COMPLETE ? lastErrorCode() : int(finished));
        cancelQuietly(settings, queue, jobId);
        throw error;
    }
    awaitCompletion(http.get(), queue, jobId, settings.spoolTimeoutMs);
}

} // namespace print::spooler
