#pragma once

#include "platform/print/PortOutput.h"

namespace print {

// A spooler queue reached as a port: the data is gathered and sent as one raw job on close.
class QueueOutput : public PortOutput
{
public:
    QueueOutput(const QString &queue, const PrintSettings &settings);
    void write(const QByteArray &data) override;
    void close() override;

private:
    QString m_queue;
    PrintSettings m_settings;
    QByteArray m_data;
    bool m_open = true;
};

} // namespace print
