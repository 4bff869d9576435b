#include "platform/print/preview/LabelPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/print/preview/Gs1.h"
#include "platform/print/preview/LabelFont.h"
#include "platform/print/preview/ZintSymbol.h"

namespace print::preview {

namespace {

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

// A field measured and ready to paint in its own coordinates (x right, y down, origin top left).
struct Placed
{
    QSizeF size;
    qreal base = 0; // where ^FT's anchor sits on the field's left edge
    std::function<void(QPainter &, const QColor &ink)> paint;
    PreviewElement element;
};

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
    switch (angle) {
    case 90: t.translate(op.anchor.x() + h, op.anchor.y()); break;
    case 180: t.translate(op.anchor.x() + w, op.anchor.y() + h); break;
    case 270: t.translate(op.anchor.x(), op.anchor.y() + w); break;
    default: t.translate(op.anchor.x(), op.anchor.y()); break;
    }
    t.rotate(angle);
    return t;
}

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
            if (!line.isEmpty() && m.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
            if (lines.size() >= maxLines)
                return lines.mid(0, maxLines);
        }
        lines << line;
        if (lines.size() >= maxLines)
            break;
    }
    return lines.mid(0, maxLines);
}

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
    const QStringList lines = wrap(op.text, m, width / sx, op.blockLines);
    const int n = std::max<int>(1, int(lines.size()));
    const qreal step = op.height + op.blockSpacing;
    p.size = QSizeF(width, n * op.height + (n - 1) * op.blockSpacing);
    const char justify = op.blockJustify;
    p.paint = [font, sx, ascent, lines, width, step, justify](QPainter &g, const QColor &colour) {
        g.setFont(font);
        g.setPen(colour);
        const QFontMetricsF fm(font);
        for (int i = 0; i < lines.size(); ++i) {
            const qreal advance = fm.horizontalAdvance(lines[i]) * sx;
            qreal x = 0;
            if (justify == 'C')
                x = (width - advance) / 2;
            else if (justify == 'R')
                x = width - advance;
            g.save();
            g.translate(x, i * step);
            g.scale(sx, 1);
            g.drawText(QPointF(0, ascent), lines[i]);
            g.restore();
        }
    };
    return p;
}

Placed placeGraphic(const DrawOp &op)
{
    Placed p;
    const int w = op.width, h = op.height, t = op.thickness;
    p.size = QSizeF(w, h);
    p.base = h;
    switch (op.kind) {
    case DrawOp::Kind::Box: {
        p.element.kind = PreviewElement::Kind::Box;
        const int rounding = op.rounding;
        p.paint = [w, h, t, rounding](QPainter &g, const QColor &colour) {
            if (rounding > 0) {
                const qreal r = rounding / 8.0 * std::min(w, h) / 2.0;
                QPainterPath path;
                path.setFillRule(Qt::OddEvenFill);
                path.addRoundedRect(QRectF(0, 0, w, h), r, r);
                if (2 * t < std::min(w, h))
                    path.addRoundedRect(QRectF(t, t, w - 2 * t, h - 2 * t), std::max<qreal>(0, r - t),
                                        std::max<qreal>(0, r - t));
                g.fillPath(path, colour);
                return;
            }
            if (2 * t >= std::min(w, h)) {
                g.fillRect(QRect(0, 0, w, h), colour);
                return;
            }
            g.fillRect(QRect(0, 0, w, t), colour);
            g.fillRect(QRect(0, h - t, w, t), colour);
            g.fillRect(QRect(0, t, t, h - 2 * t), colour);
            g.fillRect(QRect(w - t, t, t, h - 2 * t), colour);
        };
        break;
    }
    case DrawOp::Kind::Circle:
    case DrawOp::Kind::Ellipse:
        p.element.kind = op.kind == DrawOp::Kind::Circle ? PreviewElement::Kind::Circle
                                                         : PreviewElement::Kind::Ellipse;
        p.paint = [w, h, t](QPainter &g, const QColor &colour) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            path.addEllipse(QRectF(0, 0, w, h));
            if (2 * t < std::min(w, h))
                path.addEllipse(QRectF(t, t, w - 2 * t, h - 2 * t));
            g.fillPath(path, colour);
        };
        break;
    default: {
        p.element.kind = PreviewElement::Kind::Diagonal;
        const bool right = op.leanRight;
        p.paint = [w, h, t, right](QPainter &g, const QColor &colour) {
            QPolygonF poly;
            if (right)
                poly << QPointF(0, h) << QPointF(t, h) << QPointF(w, 0) << QPointF(w - t, 0);
            else
                poly << QPointF(0, 0) << QPointF(t, 0) << QPointF(w, h) << QPointF(w - t, h);
            QPainterPath path;
            path.addPolygon(poly);
            g.fillPath(path, colour);
        };
        break;
    }
    }
    return p;
}

// Horizontal runs of dark modules, so a symbol is painted with few rectangles.
void paintMatrix(QPainter &g, const SymbolModules &s, qreal moduleW, qreal rowH, const QColor &ink)
{
    for (int r = 0; r < s.rows; ++r) {
        const auto &row = s.dark[r];
        int c = 0;
        while (c < s.width) {
            if (!row[c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < s.width && row[c])
                ++c;
            g.fillRect(QRectF(start * moduleW, r * rowH, (c - start) * moduleW, rowH), ink);
        }
    }
}

// False when nothing can be drawn; error() also holds a warning of a symbol that is drawn.
bool placeBarcode(const DrawOp &op, Placed &p, QString *error)
{
    SymbolModules s;
    ZintSymbol symbol;
    const bool encoded = symbol.encode(op.symbol, &s);
    *error = symbol.error();
    if (!encoded || s.rows <= 0 || s.width <= 0)
        return false;
    p.element.kind = PreviewElement::Kind::Barcode;
    p.element.data = QString::fromUtf8(op.symbol.utf8);
    p.element.symbology = QString::fromLatin1(op.command);

    if (op.command == "BQ" || op.command == "BX" || op.command == "B7") {
        const qreal mw = op.command == "B7" ? op.moduleWidth : op.moduleSize;
        const qreal rh = op.command == "B7" ? (op.moduleSize > 0 ? op.moduleSize : op.moduleWidth * 3)
                                            : op.moduleSize;
        p.size = QSizeF(s.width * mw, s.rows * rh);
        p.base = p.size.height();
        p.paint = [s, mw, rh](QPainter &g, const QColor &colour) { paintMatrix(g, s, mw, rh, colour); };
        return true;
    }

    // Linear symbols: each run of equal modules is one bar or space.
    QList<QPair<int, int>> bars; // x, width in dots
    int x = 0;
    const auto &row = s.dark[0];
    for (int c = 0; c < s.width;) {
        const bool dark = row[c];
        int run = 0;
        while (c < s.width && row[c] == dark) {
            ++c;
            ++run;
        }
        const int w = op.wideNarrow ? (run == 1 ? op.moduleWidth
                                                : int(std::lround(op.moduleWidth * op.ratio)))
                                    : run * op.moduleWidth;
        if (dark)
            bars.append({x, w});
        x += w;
    }
    const int barH = op.barHeight;
    const int textH = op.interpretation ? std::clamp(op.moduleWidth * 10, 14, 80) : 0;
    const int gap = op.interpretation ? std::max(2, op.moduleWidth * 2) : 0;
    const int barTop = op.interpretationAbove ? textH + gap : 0;
    p.size = QSizeF(x, barH + textH + gap);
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
    return true;
}

} // namespace

LabelPreview paintLabel(const InterpretedLabel &label, int dpi, const PreviewLimits &limits)
{
    LabelPreview out;
    out.dpi = dpi;
    out.quantity = label.quantity;
    out.problems = label.problems;

    struct Item { Placed placed; QTransform transform; const DrawOp *op; };
    QList<Item> items;
    items.reserve(label.ops.size());
    qreal bottom = 0;
    int barcodes = 0;
    for (const DrawOp &op : label.ops) {
        Placed p;
        if (op.kind == DrawOp::Kind::Text) {
            p = placeText(op);
        } else if (op.kind == DrawOp::Kind::Barcode) {
            // Encoding is the costly step: a label full of symbols stops at the limit.
            if (++barcodes > limits.maxBarcodes) {
                out.problems << tr("Mais de %1 códigos de barras: o restante não foi desenhado")
                                    .arg(limits.maxBarcodes);
                continue;
            }
            QString error;
            const bool placed = placeBarcode(op, p, &error);
            // zint names only the first problem of GS1 data; the operator needs them all.
            const QStringList gs1 = op.symbol.gs1 && !error.isEmpty() ? gs1FieldProblems(op) : QStringList();
            out.gs1Problems << gs1;
            out.problems << gs1;
            if (!placed) {
                if (gs1.isEmpty())
                    out.problems << tr("Código de barras ^%1 não gerado: %2")
                                        .arg(QString::fromLatin1(op.command), error);
                continue;
            }
        } else {
            p = placeGraphic(op);
        }
        const QTransform t = placement(op, p);
        p.element.rotation = degrees(op.orientation);
        p.element.box = t.mapRect(QRectF(QPointF(0, 0), p.size)).toAlignedRect();
        bottom = std::max<qreal>(bottom, p.element.box.bottom() + 1);
        items.append({std::move(p), t, &op});
    }

    const int cap = limits.maxCanvasDots;
    int width = label.printWidth > 0 ? label.printWidth : dpi * 4;
    if (width > cap) {
        out.problems << tr("Largura da etiqueta %1 pontos reduzida a %2").arg(width).arg(cap);
        width = cap;
    }
    int length = label.labelLength;
    if (length > cap) {
        out.problems << tr("Comprimento da etiqueta %1 pontos reduzido a %2").arg(length).arg(cap);
        length = cap;
    }
    if (length <= 0)
        length = std::clamp(int(std::ceil(bottom)) + dpi / 8, dpi / 2, cap);
    if (qint64(width) * length > limits.maxCanvasArea) {
        const int shorter = int(std::max<qint64>(1, limits.maxCanvasArea / width));
        out.problems << tr("Comprimento da etiqueta %1 pontos reduzido a %2").arg(length).arg(shorter);
        length = shorter;
    }

    out.image = QImage(width, length, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    QPainter g(&out.image);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
    g.setPen(Qt::black);
    const QRect canvas(0, 0, width, length);
    bool outside = false;
    for (Item &item : items) {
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
            ink = Qt::white;
        }
        item.placed.paint(g, ink);
        g.restore();
        out.elements.append(item.placed.element);
    }
    if (outside)
        out.problems << tr("Campos fora da etiqueta não foram desenhados");
    out.problems.removeDuplicates();
    out.gs1Problems.removeDuplicates();
    return out;
}

} // namespace print::preview
