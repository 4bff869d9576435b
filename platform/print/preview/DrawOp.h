#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include "platform/print/preview/ZintSymbol.h"

namespace print::preview {

// One field of a label with every setting it inherited resolved, in printer dots.
struct DrawOp
{
    enum class Kind { Text, Box, Circle, Diagonal, Ellipse, Barcode };
    Kind kind = Kind::Text;
    QPoint anchor;
    bool typeset = false; // ^FT: the anchor is the baseline (text) or bottom (others) at left
    char orientation = 'N';
    bool reverse = false;

    // Text
    QString text;
    char font = '0';
    int height = 0;
    int width = 0;
    bool block = false;
    int blockWidth = 0;
    int blockLines = 1;
    int blockSpacing = 0;
    char blockJustify = 'L';

    // Graphics: width, height in the fields above; line thickness, colour, rounding, lean.
    int thickness = 1;
    bool black = true;
    int rounding = 0;
    bool leanRight = true;

    // Barcodes
    QByteArray command;      // "BC", "BQ" ...
    SymbolRequest symbol;
    int moduleWidth = 2;
    double ratio = 3.0;
    int barHeight = 10;
    int moduleSize = 0;      // 2-D symbols: dots per module (rows of ^B7: row height)
    bool interpretation = false;
    bool interpretationAbove = false;
    bool wideNarrow = false; // bars are narrow or wide elements (Code 39, 2 of 5)
    char codeMode = 'N';     // ^BC mode: D is GS1 with the AIs in parentheses
    char escape = 0;         // ^BX at quality 200: its escape character (escape + "1" is FNC1)
};

} // namespace print::preview
