#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <atomic>

namespace print {

// The system's text for an errno value, safe on any thread (strerror is not).
QString errnoText(int error);

// Writes every byte to a non-blocking descriptor, waiting for room until the deadline.
// Throws PrintError(Write) on an error or when the deadline passes.
void writeAllBefore(int fd, const QByteArray &data, const QDeadlineTimer &deadline, bool socket);

// Waits until the descriptor is ready for the events or the deadline passes: true when ready.
// Throws PrintError(Write) when poll itself fails, or when stopRequested(), which the waits of
// this folder check several times a second.
bool waitReady(int fd, short events, const QDeadlineTimer &deadline);

// Whether the waits of this folder on the calling thread give up now: the thread has been asked
// to stop (QThread::requestInterruption), or, inside a StopFlag, that flag is set.
bool stopRequested();

// While it lives, the waits of this folder on the calling thread give up when the flag is set,
// no longer when the thread is asked to stop: data already on its way to a printer finishes
// within the port's own timeouts unless the owner of the flag cannot wait any longer.
class StopFlag
{
public:
    explicit StopFlag(const std::atomic<bool> &flag);
    ~StopFlag();
    StopFlag(const StopFlag &) = delete;
    StopFlag &operator=(const StopFlag &) = delete;

private:
    const std::atomic<bool> *m_previous;
};

} // namespace print
