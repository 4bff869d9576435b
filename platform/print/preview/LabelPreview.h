#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace print::preview {

// What was drawn, in printer dots on the picture.
struct PreviewElement
{
    enum class Kind { Text, Box, Circle, Diagonal, Ellipse, Barcode };
    Kind kind = Kind::Text;
    QRect box;
    int rotation = 0;  // degrees clockwise: 0, 90, 180, 270
    QString data;      // text shown or barcode content
    QString symbology; // barcodes: the command name, "BC", "BQ" ...
};

struct LabelPreview
{
    QImage image;          // one pixel per printer dot, black on white
    int dpi = 203;
    int quantity = 1;      // copies asked for
    QStringList problems;  // what could not be shown, in the interface language
    QStringList gs1Problems; // of those, what zint finds wrong in the GS1 symbols' data
    QList<PreviewElement> elements;
};

// Limits that keep any input, however bad, to bounded time and memory.
struct PreviewLimits
{
    int maxCanvasDots = 4800;        // each side
    qint64 maxCanvasArea = 9000000;  // a 4 x 6 inch label at 600 dpi fits
    qsizetype maxCommands = 20000;
    int maxElements = 2000;
    int maxBarcodes = 100;
    int maxFieldBytes = 4096;
    int maxFontDots = 1500;
    int maxLabels = 20;
};

// Draws the first label of a printer text at the printer's resolution (203, 300 or 600; 0 takes
// it from the text's ^MU conversion, else 203).
LabelPreview renderLabel(const QByteArray &printerText, int dpi, const PreviewLimits &limits = {});

// Every label of the text (each ^XA ... ^XZ), up to limits.maxLabels.
QList<LabelPreview> renderLabels(const QByteArray &printerText, int dpi,
                                 const PreviewLimits &limits = {});

// What zint finds wrong in the GS1 symbols of every label of the text (up to limits.maxLabels),
// without drawing anything: the same texts as LabelPreview::gs1Problems.
QStringList gs1Problems(const QByteArray &printerText, const PreviewLimits &limits = {});

} // namespace print::preview
