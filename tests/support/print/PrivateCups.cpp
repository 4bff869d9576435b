/*
 * Runs a cupsd whose files all lie in a temporary folder and drives it with the CUPS command line
 * tools. The constructor calls start(), which checks the installed programs, writes the
 * configuration, launches the daemon and polls until it answers. Queue calls go through run(),
 * which points each tool at the private socket and records a failure text. A caller checks
 * available() first, since queues need a running daemon, and hands settings() to the code that
 * prints.
 */
#include "support/print/PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace testsupport {

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    // Compares byte counts, not characters, because UTF-8 can be longer than the text.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateCups::PrivateCups()
{
    m_running = start();
}

PrivateCups::~PrivateCups()
{
    // Asks the daemon to end and kills it after 5 s. This comes before the members go, so the
    // folder is not removed under a running daemon.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
}

QString PrivateCups::socketPath() const
{
    // Empty until start() has created the folder, so also when the programs were not found.
    return m_dir ? m_dir->filePath(QStringLiteral("cups.sock")) : QString();
}

print::PrintSettings PrivateCups::settings() const
{
    print::PrintSettings s;
    s.cupsServer = socketPath();
    s.connectTimeoutMs = 2000;
    s.ioTimeoutMs = 2000;
    s.spoolTimeoutMs = 5000;
    return s;
}

bool PrivateCups::run(const QString &program, const QStringList &args)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    // CUPS tools read the server from this variable; without it they would reach the machine's own
    // daemon and change its queues.
    env.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Covers four failures: a program that cannot start, one that runs past 10 s, a crash and a
    // non-zero exit code.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_reason = QStringLiteral("%1 %2 failed: %3").arg(program, args.join(QLatin1Char(' ')),
                                                           QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool PrivateCups::start()
{
    // The folders are given because /usr/sbin is often absent from an ordinary user's PATH.
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")}).isEmpty()) {
        m_reason = QStringLiteral("cupsd or lpadmin is not installed (packages cups-daemon, cups-client, cups)");
        return false;
    }
    if (!QFile::exists(QStringLiteral("/usr/lib/cups/backend/socket"))) {
        m_reason = QStringLiteral("the CUPS socket backend is missing (package cups)");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cups-test-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("no temporary folder");
        return false;
    }
    // The backends run as another user and must reach the spool below this folder.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString d = m_dir->path();
    // The folders must exist before the configuration files are written into etc.
    for (const char *sub : {"etc", "run", "cache", "log", "spool", "tmp"})
        QDir(d).mkdir(QString::fromLatin1(sub));
    // One arg(d) replaces every %1 in the text.
    const QString files = QStringLiteral(
        "ServerRoot %1/etc\nStateDir %1/run\nCacheDir %1/cache\nRequestRoot %1/spool\nTempDir %1/tmp\n"
        "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
        "FileDevice Yes\nSystemGroup root\nPrintcap %1/run/printcap\n").arg(d);
    // Listens on the socket file alone, so no TCP port can clash with another daemon.
    // Authentication is off so that the tools run without a password prompt.
    const QString conf = QStringLiteral(
        "LogLevel warn\nListen %1/cups.sock\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n").arg(d);
    if (!writeFile(d + QStringLiteral("/etc/cups-files.conf"), files) || !writeFile(d + QStringLiteral("/etc/cupsd.conf"), conf)) {
        m_reason = QStringLiteral("cannot write the CUPS configuration");
        return false;
    }

    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -f cupsd stays in the foreground, so m_daemon holds the real process and the destructor
    // can end it.
    m_daemon.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/etc/cupsd.conf"),
                           QStringLiteral("-s"), d + QStringLiteral("/etc/cups-files.conf")});
    if (!m_daemon.waitForStarted(5000)) {
        m_reason = QStringLiteral("cupsd did not start: %1").arg(m_daemon.errorString());
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_daemon.state() == QProcess::NotRunning) {
            m_reason = QStringLiteral("cupsd exited at once (exit code %1); see %2/log/error_log")
                           .arg(m_daemon.exitCode()).arg(d);
            return false;
        }
        // The socket file can appear before the daemon answers, so lpstat has to succeed as well.
        // While the file is missing, no process is started.
        if (QFile::exists(socketPath()) && run(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
            return true;
        QThread::msleep(50);
    }
    // The m_reason on the right still holds the last lpstat failure, or nothing if the socket
    // never appeared.
    m_reason = QStringLiteral("cupsd did not answer within 10 s: %1").arg(m_reason);
    return false;
}

bool PrivateCups::addRawQueue(const QString &name, quint16 port, bool makeDefault)
{
    // The order matters: after -p, -E enables the queue and lets it accept jobs, while before it
    // lpadmin takes -E as a request for encryption.
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                         QStringLiteral("socket://127.0.0.1:%1").arg(port)}))
        return false;
    // Without makeDefault no second command runs, and the created queue is enough for success.
    return !makeDefault || run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

bool PrivateCups::stopQueue(const QString &name)
{
    return run(QStringLiteral("cupsdisable"), {name});
}

} // namespace testsupport
