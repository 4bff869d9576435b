#pragma once

#include <QByteArray>
#include <QList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

// A network label printer on the loopback: every connection is one job, read to its end and
// then closed by the printer, like a port 9100 printer does. In NeverRead mode it accepts
// connections and never reads from them. In SlowClose mode it reads each job to its end and
// closes the connection only 1.5 s later, like a printer that takes its time to print.
// A connection that says "~HS" gets the printer's three status strings with the flags set
// below, and is not counted as a job.
class RawPrinter
{
public:
    enum class Mode { Read, NeverRead, SlowClose };

    explicit RawPrinter(Mode mode = Mode::Read);
    ~RawPrinter();
    RawPrinter(const RawPrinter &) = delete;
    RawPrinter &operator=(const RawPrinter &) = delete;

    quint16 port() const { return m_port; }
    QByteArray url() const;

    // Waits until at least n jobs have been received (or the timeout passes); the jobs so far.
    QList<QByteArray> waitForJobs(int n, int timeoutMs = 5000);
    QList<QByteArray> jobs();
    // When each job so far had been read whole.
    std::vector<std::chrono::steady_clock::time_point> receivedAt();
    int connections() const { return m_connections; }

    // The flags of the status answer; silent: the printer answers no status at all.
    struct Status
    {
        bool paperOut = false;
        bool paused = false;
        bool headUp = false;
        bool ribbonOut = false;
        bool silent = false;
    };
    void setStatus(const Status &status);
    // Like a printer that runs out of paper under a job: the next job is dropped with a reset
    // instead of read, and from then on the status says paper out.
    void runOutOfPaper() { m_refuse = true; }
    int statusQueries() const { return m_statusQueries; }

private:
    void run();

    Mode m_mode;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    QByteArray statusReply();

    std::atomic<int> m_connections{0};
    std::atomic<int> m_statusQueries{0};
    std::atomic<bool> m_refuse{false};
    Status m_status;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<QByteArray> m_jobs;
    std::vector<std::chrono::steady_clock::time_point> m_received;
    std::thread m_thread;
};

// A loopback port where nothing listens: connecting is refused.
quint16 closedPort();

} // namespace testsupport
