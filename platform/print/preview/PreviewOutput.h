#pragma once

#include "platform/print/PortOutput.h"

namespace print {

// The virtual printer: on close, the text received is kept as <stamp>.zpl in the folder with a
// picture per label (<stamp>-<n>.png) and, when something could not be shown, <stamp>.txt.
// Pictures need a GUI application (offscreen is enough); without one only the text is kept.
class PreviewOutput : public PortOutput
{
public:
    PreviewOutput(const QString &folder, const PrintSettings &settings);
    void write(const QByteArray &data) override;
    void close() override;

private:
    QString m_folder;
    int m_dpi;
    QByteArray m_data;
};

namespace preview {

// Lets port "preview:" open a PreviewOutput in this program (see print::setVirtualPrinter).
void registerVirtualPrinter();

} // namespace preview

} // namespace print
