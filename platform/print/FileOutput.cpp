/*
 * Writes print data to a path through a non-blocking descriptor that the object holds from
 * construction until close. The constructor opens it or throws, and each write gets a fresh
 * deadline.
 */
#include "platform/print/FileOutput.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>

#include "platform/print/FdIo.h"
#include "platform/print/PrintError.h"

namespace print {

FileOutput::FileOutput(const QString &path, bool device, const PrintSettings &settings)
    : m_path(path), m_ioTimeoutMs(settings.ioTimeoutMs)
{
    // O_NONBLOCK lets a full device return at once, so the timeout decides how long to wait;
    // O_NOCTTY keeps a terminal device from becoming the controlling one.
    const int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (device ? 0 : O_CREAT | O_TRUNC);
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(native.constData(), flags, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw PrintError(PrintError::Step::Open, QStringLiteral("%1: %2").arg(path, errnoText(errno)));
    m_fd.reset(fd);
}

void FileOutput::write(const QByteArray &data)
{
    if (!m_fd.valid())
        throw PrintError(PrintError::Step::Write, QStringLiteral("%1 is closed").arg(m_path));
    writeAllBefore(m_fd.get(), data, QDeadlineTimer(m_ioTimeoutMs), false);
}

void FileOutput::close()
{
    // Checked because some file systems report a failed write only at close.
    if (m_fd.close() != 0)
        throw PrintError(PrintError::Step::Close, QStringLiteral("%1: %2").arg(m_path, errnoText(errno)));
}

} // namespace print
