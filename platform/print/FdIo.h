#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace print {

// The system's text for an errno value, safe on any thread (strerror is not).
QString errnoText(int error);

// Writes every byte to a non-blocking descriptor, waiting for room until the deadline.
// Throws PrintError(Write) on an error or when the deadline passes.
void writeAllBefore(int fd, const QByteArray &data, const QDeadlineTimer &deadline, bool socket);

// Waits until the descriptor is ready for the events or the deadline passes: true when ready.
// Throws PrintError(Write) when poll itself fails, or when the calling thread has been asked to
// stop (QThread::requestInterruption), which the waits of this folder check several times a second.
bool waitReady(int fd, short events, const QDeadlineTimer &deadline);

} // namespace print
