#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace print {

// A failed step of sending data to a printer. The detail is technical text for the log; callers
// word the message the operator sees from the step that failed.
class PrintError : public std::exception
{
public:
    enum class Step {
        Resolve,      // the port text names no usable target
        Open,         // the output could not be opened or reached
        Write,        // the data could not be written in full
        Close,        // closing or finishing the output failed
        OpenPrinter,  // the spooler has no such printer
        CreateJob,    // the spooler refused a new job
        Transfer,     // the job's data did not reach the spooler
        Schedule,     // the job did not complete within the timeout
    };

    PrintError(Step step, QString detail, int code = 0)
        : m_step(step), m_detail(std::move(detail)), m_code(code), m_utf8(m_detail.toUtf8()) {}

    Step step() const noexcept { return m_step; }
    const char *stepName() const noexcept
    {
        switch (m_step) {
        case Step::Resolve: return "resolve";
        case Step::Open: return "open";
        case Step::Write: return "write";
        case Step::Close: return "close";
        case Step::OpenPrinter: return "open printer";
        case Step::CreateJob: return "create job";
        case Step::Transfer: return "transfer";
        case Step::Schedule: return "schedule";
        }
        return "?";
    }
    const QString &detail() const noexcept { return m_detail; }
    // The spooler's error code (an IPP status) where the spooler failed, else 0.
    int code() const noexcept { return m_code; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Step m_step;
    QString m_detail;
    int m_code;
    QByteArray m_utf8;
};

} // namespace print
