#pragma once

#include "platform/print/PortOutput.h"
#include "platform/print/UniqueFd.h"

namespace print {

// A file (created or emptied) or a device (opened as it is, never created). Writes wait for a
// device that takes no data only up to the settings' timeout.
class FileOutput : public PortOutput
{
public:
    FileOutput(const QString &path, bool device, const PrintSettings &settings);
    void write(const QByteArray &data) override;
    void close() override;

private:
    QString m_path;
    UniqueFd m_fd;
    int m_ioTimeoutMs;
};

} // namespace print
