#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/print/PrintSettings.h"

namespace testsupport {

// A CUPS daemon of the test's own: configuration, spool and socket in a temporary folder.
// When it cannot start, available() is false and reason() says why.
class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    bool available() const { return m_running; }
    const QString &reason() const { return m_reason; }
    QString socketPath() const;

    // Settings that reach this daemon.
    print::PrintSettings settings() const;

    // A raw queue sending to a network printer (socket://127.0.0.1:port). False with reason().
    bool addRawQueue(const QString &name, quint16 port, bool makeDefault = false);

    // Stops a queue the way an operator does ("cupsdisable"): it reports state stopped, reason
    // paused.
    bool stopQueue(const QString &name);

private:
    bool run(const QString &program, const QStringList &args);
    bool start();

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_daemon;
    bool m_running = false;
    QString m_reason;
};

} // namespace testsupport
