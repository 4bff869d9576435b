#include "platform/print/QueueOutput.h"

#include "platform/print/PrintError.h"
#include "platform/print/Spooler.h"

namespace print {

QueueOutput::QueueOutput(const QString &queue, const PrintSettings &settings)
    : m_queue(queue), m_settings(settings)
{
}

void QueueOutput::write(const QByteArray &data)
{
    if (!m_open)
        throw PrintError(PrintError::Step::Write, QStringLiteral("queue %1 is closed").arg(m_queue));
    m_data += data;
}

void QueueOutput::close()
{
    if (!m_open)
        return;
    m_open = false;
    try {
        spooler::printJob(m_queue, m_data, spooler::Format::Raw, QStringLiteral("Spooler Document Name"), m_settings);
    } catch (const PrintError &e) {
        // To the port's caller the spooler is just the far end of the port.
        throw PrintError(PrintError::Step::Close, e.detail(), e.code());
    }
}

} // namespace print
