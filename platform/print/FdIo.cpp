/*
 * Pushes bytes into a non-blocking descriptor and turns system failures into PrintError.
 * writeAllBefore writes until the kernel has no room, then waitReady polls in short slices and
 * checks stopRequested before each. The stop source is per thread: the innermost StopFlag if there
 * is one, otherwise Qt's interruption request.
 */
#include "platform/print/FdIo.h"

#include <QThread>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/print/PrintError.h"

namespace print {

namespace {

// strerror_r comes in two forms: the XSI one returns a status and fills the buffer, the GNU one
// returns the text (which may not be the buffer).
[[maybe_unused]] const char *strerrorText(int status, const char *buffer)
{
    // Overload resolution on strerror_r's return type picks the right form at compile time, so the
    // other overload stays unused.
    return status == 0 ? buffer : "Unknown error";
}

[[maybe_unused]] const char *strerrorText(const char *text, const char *)
{
    return text;
}

thread_local const std::atomic<bool> *t_stopFlag = nullptr;

void throwIfInterrupted()
{
    if (stopRequested())
        throw PrintError(PrintError::Step::Write, QStringLiteral("interrupted: the program is ending"));
}

} // namespace

bool stopRequested()
{
    if (t_stopFlag)
        return t_stopFlag->load();
    return QThread::currentThread()->isInterruptionRequested();
}

StopFlag::StopFlag(const std::atomic<bool> &flag) : m_previous(t_stopFlag)
{
    // Scopes nest: the destructor puts the earlier flag back, so they must end in reverse order on
    // the thread that made them, and the flag must outlive its scope.
    t_stopFlag = &flag;
}

StopFlag::~StopFlag()
{
    t_stopFlag = m_previous;
}

QString errnoText(int error)
{
    char buffer[256] = {};
    return QString::fromLocal8Bit(strerrorText(::strerror_r(error, buffer, sizeof buffer), buffer));
}

bool waitReady(int fd, short events, const QDeadlineTimer &deadline)
{
    // Short polls, so that a thread asked to stop gives up within a fraction of a second.
    constexpr qint64 kSliceMs = 100;
    for (;;) {
        throwIfInterrupted();
        pollfd p{fd, events, 0};
        const qint64 left = deadline.remainingTime();
        // A negative remainder means no deadline, so full slices repeat. With 250 ms left the
        // polls last about 100, 100 and 50 ms.
        const int r = ::poll(&p, 1, int(left < 0 ? kSliceMs : qMin(left, kSliceMs)));
        // Errors and hang-ups count as ready too; the caller's next write reports them.
        if (r > 0)
            return true;
        if (r < 0 && errno != EINTR)
            throw PrintError(PrintError::Step::Write, QStringLiteral("poll: %1").arg(errnoText(errno)));
        if (deadline.hasExpired())
            return false;
    }
}

void writeAllBefore(int fd, const QByteArray &data, const QDeadlineTimer &deadline, bool socket)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const size_t chunk = size_t(data.size() - done);
        // MSG_NOSIGNAL makes a connection closed by the peer an EPIPE error instead of a SIGPIPE
        // that could end the process.
        const ssize_t n = socket ? ::send(fd, data.constData() + done, chunk, MSG_NOSIGNAL)
                                 : ::write(fd, data.constData() + done, chunk);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            throw PrintError(PrintError::Step::Write,
                             QStringLiteral("write failed after %1 of %2 bytes: %3")
                                 .arg(done).arg(data.size()).arg(errnoText(errno)));
        // Reached when there is no room or nothing was taken. The deadline covers the whole data,
        // so partial progress does not extend it.
        if (!waitReady(fd, POLLOUT, deadline))
            throw PrintError(PrintError::Step::Write,
                             QStringLiteral("printer took no data for too long: %1 of %2 bytes written")
                                 .arg(done).arg(data.size()));
    }
}

} // namespace print
