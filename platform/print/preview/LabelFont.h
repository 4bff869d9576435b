#pragma once

#include <QFont>

namespace print::preview {

// The condensed sans face that stands for the printer's scalable font 0 (and approximates the
// bitmap fonts), with the share of its pixel size that one line takes and where the baseline is.
struct LabelFont
{
    QFont font;              // pixel size 1000, no antialiasing
    double lineFactor = 1.0; // (ascent + descent) / pixel size
    double ascentFactor = 0.8;
};

const LabelFont &labelFont();

} // namespace print::preview
