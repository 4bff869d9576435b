/*
 * Turns the interpreted fields of one label into a picture, one pixel per printer dot, in two
 * passes. The first pass measures each field and builds a closure that paints it in its own
 * upright coordinates, plus a transform that puts it on the label. The second creates the canvas
 * and runs the closures in label order. Measuring has to come first, because a label without a
 * given length gets its canvas height from the lowest field. Problems met on the way are collected
 * in the preview, and a field that cannot be drawn is skipped without stopping the others.
 */
#include "platform/print/preview/LabelPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/print/preview/Gs1.h"
#include "platform/print/preview/LabelFont.h"
#include "platform/print/preview/ZintSymbol.h"

namespace print::preview {

namespace {

// The context "LabelPreview" is the key under which translations are looked up, so changing it
// loses them.
QString tr(const char *text)
{
    return QCoreApplication::translate("LabelPreview", text);
}

int degrees(char orientation)
{
    switch (orientation) {
    case 'R': return 90;
    case 'I': return 180;
    case 'B': return 270;
    default: return 0;
    }
}

using Paint = std::function<void(QPainter &, const QColor &ink)>;

// A field measured and ready to paint in its own coordinates (x right, y down, origin top left).
struct Placed
{
    QSizeF size;
    qreal base = 0; // where ^FT's anchor sits on the field's left edge
    // Runs after the measuring function has returned, so the closures capture their values by copy
    // and not the DrawOp.
    Paint paint;
    PreviewElement element;
};

// Maps field coordinates to label dots. QTransform applies the call made last to a point first, so
// the steps read backwards: a typeset field is raised by its base, turned, then moved to the
// anchor.
QTransform placement(const DrawOp &op, const Placed &p)
{
    QTransform t;
    const qreal w = p.size.width(), h = p.size.height();
    const int angle = degrees(op.orientation);
    if (op.typeset) {
        t.translate(op.anchor.x(), op.anchor.y());
        t.rotate(angle);
        t.translate(0, -p.base);
        return t;
    }
    // Here the anchor is the top left corner of the field after turning. Rotation about the origin
    // swings the field to negative coordinates, and the extra shift brings it back: a 100 x 30
    // field turned by 90 covers x from -30 to 0, so h = 30 is added.
    switch (angle) {
    case 90: t.translate(op.anchor.x() + h, op.anchor.y()); break;
    case 180: t.translate(op.anchor.x() + w, op.anchor.y() + h); break;
    case 270: t.translate(op.anchor.x(), op.anchor.y() + w); break;
    default: t.translate(op.anchor.x(), op.anchor.y()); break;
    }
    t.rotate(angle);
    return t;
}

// Picks the pixel size whose line is about height dots high: with a lineFactor of 1.25, a height
// of 50 gives 40 pixels. The minimum of 1 is needed because Qt rejects a pixel size of zero.
QFont sizedFont(int height)
{
    const LabelFont &lf = labelFont();
    QFont f = lf.font;
    f.setPixelSize(std::max(1, int(std::lround(height / lf.lineFactor))));
    return f;
}

// Word wrap of a field block; "\&" breaks a line.
QStringList wrap(const QString &text, const QFontMetricsF &m, qreal width, int maxLines)
{
    QStringList lines;
    const QStringList paragraphs = text.split(QStringLiteral("\\&"));
    for (const QString &para : paragraphs) {
        QString line;
        const QStringList words = para.split(QLatin1Char(' '));
        for (const QString &word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word wider than the block is kept whole on a line of its own, since an empty line
            // accepts its first word whatever its width.
            if (!line.isEmpty() && m.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
            // Stops as soon as the allowed lines are full, so a long text is not measured to its
            // end.
            if (lines.size() >= maxLines)
                return lines.mid(0, maxLines);
        }
        // The last line of a paragraph is added even when empty, which is how two breaks in a row
        // leave a blank line.
        lines << line;
        if (lines.size() >= maxLines)
            break;
    }
    return lines.mid(0, maxLines);
}

// The font is sized by height alone and stretched sideways by sx to get the asked width: height 40
// and width 20 give sx = 0.5, so text measuring 200 takes 100 dots. Height and width must be above
// zero, since height is a divisor here and sx is one for blocks.
Placed placeText(const DrawOp &op)
{
    Placed p;
    const LabelFont &lf = labelFont();
    const QFont font = sizedFont(op.height);
    const QFontMetricsF m(font);
    const qreal sx = qreal(op.width) / op.height;
    const qreal ascent = op.height * lf.ascentFactor;
    p.base = ascent;
    p.element.kind = PreviewElement::Kind::Text;
    p.element.data = op.text;
    if (!op.block) {
        const QString text = op.text;
        // At least one dot wide, so that an empty text still has a box that can meet the canvas.
        p.size = QSizeF(std::max<qreal>(1, m.horizontalAdvance(text) * sx), op.height);
        p.paint = [font, sx, ascent, text](QPainter &g, const QColor &colour) {
            g.setFont(font);
            g.setPen(colour);
            g.scale(sx, 1);
            g.drawText(QPointF(0, ascent), text);
        };
        return p;
    }
    const qreal width = std::max(1, op.blockWidth);
    // Wrapping measures the unstretched font, so the block width is converted first: 300 dots at
    // sx = 0.5 hold 600 units of text.
    const QStringList lines = wrap(op.text, m, width / sx, op.blockLines);
    const int n = std::max<int>(1, int(lines.size()));
    const qreal step = op.height + op.blockSpacing;
    // Spacing counts only between lines: three lines of 30 with spacing 5 make 100 dots, while
    // step is 35.
    p.size = QSizeF(width, n * op.height + (n - 1) * op.blockSpacing);
    const char justify = op.blockJustify;
    p.paint = [font, sx, ascent, lines, width, step, justify](QPainter &g, const QColor &colour) {
        g.setFont(font);
        g.setPen(colour);
        const QFontMetricsF fm(font);
        for (int i = 0; i < lines.size(); ++i) {
            const qreal advance = fm.horizontalAdvance(lines[i]) * sx;
            qreal x = 0;
            // Any letter other than C and R leaves the line at the left edge.
            if (justify == 'C')
                x = (width - advance) / 2;
            else if (justify == 'R')
                x = width - advance;
            // Each line starts again from the field's own transform, otherwise shifts and
            // stretches would add up from line to line. The shift comes before the scale so that x
            // stays in dots.
            g.save();
            g.translate(x, i * step);
            g.scale(sx, 1);
            g.drawText(QPointF(0, ascent), lines[i]);
            g.restore();
        }
    };
    return p;
}

Paint boxPaint(const DrawOp &op)
{
    const int w = op.width, h = op.height, t = op.thickness, rounding = op.rounding;
    return [w, h, t, rounding](QPainter &g, const QColor &colour) {
        if (rounding > 0) {
            // Rounding counts in eighths of half the shorter side: 4 on a 100 x 40 box gives r =
            // 10, and 8 gives 20, a fully round end.
            const qreal r = rounding / 8.0 * std::min(w, h) / 2.0;
            QPainterPath path;
            // With the odd-even rule the second, inner outline cuts a hole instead of being filled
            // again.
            path.setFillRule(Qt::OddEvenFill);
            path.addRoundedRect(QRectF(0, 0, w, h), r, r);
            if (2 * t < std::min(w, h))
                path.addRoundedRect(QRectF(t, t, w - 2 * t, h - 2 * t), std::max<qreal>(0, r - t),
                                    std::max<qreal>(0, r - t));
            g.fillPath(path, colour);
            return;
        }
        // Borders that meet in the middle leave no hole: a 100 x 20 box with thickness 10 is
        // solid.
        if (2 * t >= std::min(w, h)) {
            g.fillRect(QRect(0, 0, w, h), colour);
            return;
        }
        g.fillRect(QRect(0, 0, w, t), colour);
        g.fillRect(QRect(0, h - t, w, t), colour);
        // The side bars run between the top and bottom bars, not over them. In a reverse field a
        // corner painted twice would flip back to what it was.
        g.fillRect(QRect(0, t, t, h - 2 * t), colour);
        g.fillRect(QRect(w - t, t, t, h - 2 * t), colour);
    };
}

// Uses the same odd-even hole as the rounded box, and is solid once the border reaches half the
// shorter side.
Paint ellipsePaint(const DrawOp &op)
{
    const int w = op.width, h = op.height, t = op.thickness;
    return [w, h, t](QPainter &g, const QColor &colour) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(QRectF(0, 0, w, h));
        if (2 * t < std::min(w, h))
            path.addEllipse(QRectF(t, t, w - 2 * t, h - 2 * t));
        g.fillPath(path, colour);
    };
}

// Thickness is measured along the horizontal, not across the stroke: a right-leaning line of 100 x
// 50 with thickness 10 covers x 0 to 10 at the bottom and 90 to 100 at the top. The corners are
// listed going round the shape, so its edges do not cross.
Paint diagonalPaint(const DrawOp &op)
{
    const int w = op.width, h = op.height, t = op.thickness;
    const bool right = op.leanRight;
    return [w, h, t, right](QPainter &g, const QColor &colour) {
        QPolygonF poly;
        if (right)
            poly << QPointF(0, h) << QPointF(t, h) << QPointF(w, 0) << QPointF(w - t, 0);
        else
            poly << QPointF(0, 0) << QPointF(t, 0) << QPointF(w, h) << QPointF(w - t, h);
        QPainterPath path;
        path.addPolygon(poly);
        g.fillPath(path, colour);
    };
}

Placed placeGraphic(const DrawOp &op)
{
    Placed p;
    p.size = QSizeF(op.width, op.height);
    // A typeset graphic therefore stands on its anchor with its bottom left corner.
    p.base = op.height;
    switch (op.kind) {
    case DrawOp::Kind::Box:
        p.element.kind = PreviewElement::Kind::Box;
        p.paint = boxPaint(op);
        break;
    case DrawOp::Kind::Circle:
    case DrawOp::Kind::Ellipse:
        p.element.kind = op.kind == DrawOp::Kind::Circle ? PreviewElement::Kind::Circle
                                                         : PreviewElement::Kind::Ellipse;
        p.paint = ellipsePaint(op);
        break;
    // Texts and barcodes never get here because placeFields sends them elsewhere, so a kind not
    // listed above is drawn as a diagonal.
    default:
        p.element.kind = PreviewElement::Kind::Diagonal;
        p.paint = diagonalPaint(op);
        break;
    }
    return p;
}

// The symbol's rectangles scaled to whole dots, each dot once even where zint's rectangles
// overlap (a reverse field would flip a dot painted twice back).
QRegion symbolDots(const SymbolDrawing &s, qreal moduleW, qreal rowH)
{
    QRegion dots;
    for (const QRectF &r : s.dark) {
        // Edges are rounded, not widths, so neighbours sharing an edge neither gap nor overlap: an
        // edge at 1.5 modules of 3 dots becomes 5 for both.
        const int left = int(std::lround(r.left() * moduleW)), right = int(std::lround(r.right() * moduleW));
        const int top = int(std::lround(r.top() * rowH)), bottom = int(std::lround(r.bottom() * rowH));
        dots += QRect(left, top, right - left, bottom - top);
    }
    return dots;
}

void placeMatrix(const DrawOp &op, const SymbolDrawing &s, Placed &p)
{
    // Only B7 has rows of a different height than its modules are wide. With moduleWidth 2 and no
    // moduleSize its rows are 6 dots high; the others use square modules.
    const qreal mw = op.command == "B7" ? op.moduleWidth : op.moduleSize;
    const qreal rh = op.command == "B7" ? (op.moduleSize > 0 ? op.moduleSize : op.moduleWidth * 3)
                                        : op.moduleSize;
    p.size = QSizeF(s.width * mw, s.rows * rh);
    p.base = p.size.height();
    const QRegion dots = symbolDots(s, mw, rh);
    p.paint = [dots](QPainter &g, const QColor &colour) {
        for (const QRect &r : dots)
            g.fillRect(r, colour);
    };
}

// A stretch of neighbouring modules of one colour.
struct Run
{
    bool dark;
    int modules;
};

// Bars and spaces of a linear symbol in modules: its rectangles across, the gaps between them.
QList<Run> linearRuns(const SymbolDrawing &s)
{
    QList<QPair<int, int>> bars; // first module, module after the last
    for (const QRectF &r : s.dark)
        bars.append({int(std::lround(r.left())), int(std::lround(r.right()))});
    // The merging below needs the bars from left to right, with at marking the end of what is
    // already covered.
    std::sort(bars.begin(), bars.end());
    QList<Run> runs;
    int at = 0;
    // Bars 0-2, 2-3 and 5-6 in a symbol 8 wide give dark 3, light 2, dark 1, light 2. A light run
    // is always followed at once by its dark one, so the last run is dark whenever a bar is
    // widened.
    for (const auto &[from, to] : bars) {
        if (to <= at)
            continue;
        if (from > at)
            runs.append({false, from - at});
        if (from > at || runs.isEmpty())
            runs.append({true, to - std::max(from, at)});
        else
            runs.last().modules += to - at; // touches the bar before it: one wider bar
        at = to;
    }
    if (s.width > at)
        runs.append({false, s.width - at});
    return runs;
}

// Lays the runs side by side and keeps only the dark ones as bars. The caller must have set
// p.element.data, which serves as the text when the symbol brings none.
void placeLinear(const DrawOp &op, const SymbolDrawing &s, Placed &p)
{
    // Each run of equal modules is one bar or space.
    QList<QPair<int, int>> bars; // x, width in dots
    int x = 0;
    for (const auto &[dark, run] : linearRuns(s)) {
        // With wideNarrow only two widths exist, however many modules a run has: moduleWidth 3 and
        // ratio 2.5 give 3 dots for a single module and 8 for any longer run. Otherwise the width
        // grows with the module count.
        const int w = op.wideNarrow ? (run == 1 ? op.moduleWidth
                                                : int(std::lround(op.moduleWidth * op.ratio)))
                                    : run * op.moduleWidth;
        if (dark)
            bars.append({x, w});
        x += w;
    }
    const int barH = op.barHeight;
    // A module width of 2 gives text 20 dots high and a gap of 4. Without interpretation both are
    // zero, which also makes barTop zero.
    const int textH = op.interpretation ? std::clamp(op.moduleWidth * 10, 14, 80) : 0;
    const int gap = op.interpretation ? std::max(2, op.moduleWidth * 2) : 0;
    const int barTop = op.interpretationAbove ? textH + gap : 0;
    p.size = QSizeF(x, barH + textH + gap);
    // The anchor of a typeset barcode sits at the foot of the bars, so text below them hangs under
    // the anchor.
    p.base = barTop + barH;
    const QString text = s.humanText.isEmpty() ? p.element.data : s.humanText;
    const int totalW = x;
    const bool above = op.interpretationAbove;
    p.paint = [bars, barTop, barH, textH, gap, text, totalW, above](QPainter &g, const QColor &colour) {
        for (const auto &[bx, bw] : bars)
            g.fillRect(QRect(bx, barTop, bw, barH), colour);
        if (textH <= 0)
            return;
        const QFont font = sizedFont(textH);
        g.setFont(font);
        g.setPen(colour);
        const QFontMetricsF m(font);
        const qreal tx = (totalW - m.horizontalAdvance(text)) / 2;
        const qreal top = above ? 0 : barTop + barH + gap;
        g.drawText(QPointF(tx, top + textH * labelFont().ascentFactor), text);
    };
}

// False when nothing can be drawn; error() also holds a warning of a symbol that is drawn.
bool placeBarcode(const DrawOp &op, Placed &p, QString *error)
{
    SymbolDrawing s;
    ZintSymbol symbol;
    const bool encoded = symbol.encode(op.symbol, &s);
    *error = symbol.error();
    if (!encoded || s.rows <= 0 || s.width <= 0)
        return false;
    p.element.kind = PreviewElement::Kind::Barcode;
    p.element.data = QString::fromUtf8(op.symbol.utf8);
    p.element.symbology = QString::fromLatin1(op.command);
    // These three are drawn as a grid of modules; any other command is treated as a row of bars.
    if (op.command == "BQ" || op.command == "BX" || op.command == "B7")
        placeMatrix(op, s, p);
    else
        placeLinear(op, s, p);
    return true;
}

// op points into the label's own list, so the InterpretedLabel must outlive the items and its list
// must not change meanwhile.
struct Item
{
    Placed placed;
    QTransform transform;
    const DrawOp *op;
};

// Encodes the label's n-th symbol; false when it is not drawn. The problems go to out.
bool placeBarcodeField(const DrawOp &op, int n, const PreviewLimits &limits, Placed &p, LabelPreview &out)
{
    // Encoding is the costly step: a label full of symbols stops at the limit.
    if (n > limits.maxBarcodes) {
        // Added again for each further symbol; paintLabel removes the repeats at the end.
        out.problems << tr("Mais de %1 códigos de barras: o restante não foi desenhado").arg(limits.maxBarcodes);
        return false;
    }
    QString error;
    const bool placed = placeBarcode(op, p, &error);
    // zint names only the first problem of GS1 data; the operator needs them all.
    const QStringList gs1 = op.symbol.gs1 && !error.isEmpty() ? gs1FieldProblems(op) : QStringList();
    out.gs1Problems << gs1;
    out.problems << gs1;
    // The general message is left out when the GS1 problems already explain the failure. A symbol
    // that is drawn despite a warning reports only GS1 problems.
    if (!placed && gs1.isEmpty())
        out.problems << tr("Código de barras ^%1 não gerado: %2").arg(QString::fromLatin1(op.command), error);
    return placed;
}

// Every field that can be drawn, measured and placed on the label; *bottom: the lowest dot
// they reach.
QList<Item> placeFields(const InterpretedLabel &label, const PreviewLimits &limits, LabelPreview &out, qreal *bottom)
{
    QList<Item> items;
    items.reserve(label.ops.size());
    // Counts symbols that fail to encode too, since they cost time as well.
    int barcodes = 0;
    for (const DrawOp &op : label.ops) {
        Placed p;
        if (op.kind == DrawOp::Kind::Text)
            p = placeText(op);
        else if (op.kind != DrawOp::Kind::Barcode)
            p = placeGraphic(op);
        else if (!placeBarcodeField(op, ++barcodes, limits, p, out))
            continue;
        const QTransform t = placement(op, p);
        p.element.rotation = degrees(op.orientation);
        // The box is widened outwards to whole dots. QRect::bottom() is the last row inside it,
        // hence the 1 added below.
        p.element.box = t.mapRect(QRectF(QPointF(0, 0), p.size)).toAlignedRect();
        *bottom = std::max<qreal>(*bottom, p.element.box.bottom() + 1);
        items.append({std::move(p), t, &op});
    }
    return items;
}

// The canvas: the label's width and length as given (a length down to the lowest field when
// not given), within the limits.
QSize canvasSize(const InterpretedLabel &label, int dpi, const PreviewLimits &limits, qreal bottom,
                 QStringList &problems)
{
    const int cap = limits.maxCanvasDots;
    // Without a given width the label is taken as four inches wide, 812 dots at 203 dpi.
    int width = label.printWidth > 0 ? label.printWidth : dpi * 4;
    if (width > cap) {
        problems << tr("Largura da etiqueta %1 pontos reduzida a %2").arg(width).arg(cap);
        width = cap;
    }
    int length = label.labelLength;
    if (length > cap) {
        problems << tr("Comprimento da etiqueta %1 pontos reduzido a %2").arg(length).arg(cap);
        length = cap;
    }
    // The length leaves an eighth of an inch below the lowest field and is at least half an inch:
    // at 203 dpi a bottom of 300 gives 325. std::clamp needs its bounds in order, so maxCanvasDots
    // must not be below dpi / 2.
    if (length <= 0)
        length = std::clamp(int(std::ceil(bottom)) + dpi / 8, dpi / 2, cap);
    // Both sides can pass their own limit and still be too much together. With the default limits
    // 4800 x 4800 is cut to 4800 x 1875. The product is taken in 64 bits so it cannot overflow an
    // int.
    if (qint64(width) * length > limits.maxCanvasArea) {
        const int shorter = int(std::max<qint64>(1, limits.maxCanvasArea / width));
        problems << tr("Comprimento da etiqueta %1 pontos reduzido a %2").arg(length).arg(shorter);
        length = shorter;
    }
    return QSize(width, length);
}

// Paints the fields that reach the canvas, and lists them as the preview's elements.
void paintFields(QList<Item> &items, LabelPreview &out)
{
    QPainter g(&out.image);
    // Without smoothing each dot is either inked or not, as on a printer, and reverse fields flip
    // cleanly.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
    g.setPen(Qt::black);
    const QRect canvas = out.image.rect();
    bool outside = false;
    for (Item &item : items) {
        // A field that reaches the canvas only in part is still painted, clipped by the image, and
        // listed with its full box.
        if (!canvas.intersects(item.placed.element.box)) {
            outside = true;
            continue;
        }
        g.save();
        g.setTransform(item.transform);
        QColor ink = item.op->black ? Qt::black : Qt::white;
        if (item.op->reverse) {
            // Reverse fields flip what is under them.
            g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            // XOR with white inverts a dot, while black would change nothing, so the field's own
            // colour is ignored.
            ink = Qt::white;
        }
        item.placed.paint(g, ink);
        g.restore();
        out.elements.append(item.placed.element);
    }
    if (outside)
        out.problems << tr("Campos fora da etiqueta não foram desenhados");
}

} // namespace

LabelPreview paintLabel(const InterpretedLabel &label, int dpi, const PreviewLimits &limits)
{
    LabelPreview out;
    out.dpi = dpi;
    out.quantity = label.quantity;
    out.problems = label.problems;
    qreal bottom = 0;
    QList<Item> items = placeFields(label, limits, out, &bottom);
    // canvasSize may add its own problems here, after those of the fields. A new QImage holds
    // undefined pixels, so it must be filled before painting.
    out.image = QImage(canvasSize(label, dpi, limits, bottom, out.problems), QImage::Format_RGB32);
    out.image.fill(Qt::white);
    paintFields(items, out);
    out.problems.removeDuplicates();
    out.gs1Problems.removeDuplicates();
    return out;
}

} // namespace print::preview
