#pragma once

#include <QList>
#include <QStringList>

#include "platform/print/preview/DrawOp.h"
#include "platform/print/preview/LabelPreview.h"
#include "platform/print/preview/ZplReader.h"

namespace print::preview {

// The fields of one label and the label's own settings, ready to be painted.
struct InterpretedLabel
{
    QList<DrawOp> ops;
    int printWidth = 0;   // 0: not given
    int labelLength = 0;  // 0: not given
    int quantity = 1;
    QStringList problems;
};

// Runs the commands of one label (from ^XA to ^XZ, both included when present).
InterpretedLabel interpretLabel(const QList<ZplCommand> &commands, int dpi,
                                const PreviewLimits &limits);

} // namespace print::preview
