#pragma once

#include "platform/print/preview/LabelInterpreter.h"
#include "platform/print/preview/LabelPreview.h"

namespace print::preview {

// Paints the fields of a label on a canvas of the label's size (capped by the limits).
LabelPreview paintLabel(const InterpretedLabel &label, int dpi, const PreviewLimits &limits);

} // namespace print::preview
