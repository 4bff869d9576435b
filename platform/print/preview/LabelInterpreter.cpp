/*
 * Walks a label's ZPL commands in order and turns them into draw operations, label settings and a
 * list of problems. Commands between field separators fill one Field; ^FS resolves it against the
 * current defaults and appends a DrawOp. Defaults bind at different moments: home, shift and units
 * when a position or size is read, ^BY values when the barcode command comes, the ^CF font and the
 * code page at ^FS. Barcode data also loses its printer prefixes there, and GS1 data takes the
 * parenthesised form of Gs1.h. Delaying or reordering a handler's work therefore changes the
 * result.
 */
#include "platform/print/preview/LabelInterpreter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringDecoder>
#include <QHash>
#include <QSet>

#include <zint.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/print/CodePage.h"
#include "platform/print/preview/Gs1.h"
#include "platform/print/preview/LabelFont.h"

namespace print::preview {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelPreview", text);
}

// Commands that set up the printer or the media: accepted, nothing to draw.
const QSet<QByteArray> &settingCommands()
{
    static const QSet<QByteArray> names{
        "SD", "MD", "PR", "MN", "MM", "JU", "MT", "MF", "PO", "PM", "LT", "JM", "JZ", "JS", "JT",
        "ML", "SZ", "KL", "KD", "JB", "JC", "JD", "JE", "JA", "HS", "HH", "HI", "HM", "XB", "PF",
        "PH", "PP", "PS", "TA", "WC", "DG", "EG", "CV", "JX", "NC", "NT", "SS", "SN", "SE", "MP",
        "PN", "PL"};
    return names;
}

struct BitmapFont { int height; int width; };

std::optional<BitmapFont> bitmapFont(char f)
{
    switch (f) {
    case 'A': return BitmapFont{9, 5};
    case 'B': return BitmapFont{11, 7};
    case 'C': case 'D': return BitmapFont{18, 10};
    case 'E': return BitmapFont{28, 15};
    case 'F': return BitmapFont{26, 13};
    case 'G': return BitmapFont{60, 40};
    case 'H': return BitmapFont{21, 13};
    default: return std::nullopt;
    }
}

bool isOrientation(char c)
{
    return c == 'N' || c == 'R' || c == 'I' || c == 'B';
}

// Interprets one label: call run once and then take, which moves the result out. The limits are
// kept by reference and have to outlive the object.
class Interpreter
{
public:
    Interpreter(int dpi, const PreviewLimits &limits) : m_dpi(dpi), m_limits(limits) {}

    void run(const QList<ZplCommand> &commands)
    {
        for (const ZplCommand &c : commands) {
            if (c.truncated) {
                m_out.problems << tr("Comando incompleto no fim do texto (posição %1)").arg(c.offset);
                continue;
            }
            command(c);
        }
        // An open field has no op yet, since endField is what appends one; it is reported and not
        // drawn.
        if (m_fieldOpen)
            m_out.problems << tr("Campo sem ^FS no fim da etiqueta");
        m_out.problems.removeDuplicates();
    }

    InterpretedLabel take() { return std::move(m_out); }

private:
    // What has been said about the field since the last ^FS. An empty font, an orientation of 0,
    // sizes of 0 and a field number of -1 mean not given, and leave the choice to endField and
    // textSize.
    struct Field
    {
        QPoint origin;
        bool typeset = false;
        std::optional<char> font;
        char orientation = 0;
        int height = 0, width = 0;
        bool block = false;
        int blockWidth = 0, blockLines = 1, blockSpacing = 0;
        char blockJustify = 'L';
        bool hex = false;
        char hexChar = '_';
        bool reverse = false;
        int fieldNumber = -1;
        QByteArray data;
        bool hasData = false;
        std::optional<DrawOp> graphic;
        std::optional<DrawOp> barcode;
    };

    int m_dpi;
    const PreviewLimits &m_limits;
    InterpretedLabel m_out;
    Field m_field;
    bool m_fieldOpen = false;
    QPoint m_home;
    int m_shift = 0;
    char m_defaultFont = 'A';
    int m_defaultHeight = 9, m_defaultWidth = 5;
    char m_defaultOrientation = 'N';
    int m_moduleWidth = 2;
    double m_ratio = 3.0;
    int m_barHeight = 10;
    // 27 reads data as windows-1252 and 28 as UTF-8; other numbers read it as Latin-1.
    int m_codePage = 0;
    double m_unit = 1.0; // dots per unit of every later size or position

    // Turns a size or position into dots with the current unit. At 203 dpi in millimetres "10" is
    // 10 * 203 / 25.4 = 79.9, so 80. The fallback is already in dots and is returned unscaled and
    // unclamped when the parameter is blank or unreadable.
    int dots(const QByteArray &p, int fallback, int lo = 0) const
    {
        bool ok = false;
        const double v = p.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return fallback;
        const double scaled = std::round(v * m_unit);
        const double hi = 1e6;
        return int(std::clamp(scaled, double(lo), hi));
    }

    // For counts, codes and levels, which ^MU does not scale; "2.5" is not an integer and gives
    // the fallback.
    static int number(const QByteArray &p, int fallback)
    {
        bool ok = false;
        const int v = p.trimmed().toInt(&ok);
        return ok ? v : fallback;
    }

    static char letter(const QByteArray &p, char fallback)
    {
        const QByteArray t = p.trimmed().toUpper();
        return t.isEmpty() ? fallback : t[0];
    }

    int capSize(int v, const char *what)
    {
        if (v > m_limits.maxFontDots) {
            m_out.problems << tr("Tamanho %1 reduzido a %2 pontos (%3)")
                                  .arg(v).arg(m_limits.maxFontDots).arg(QLatin1String(what));
            return m_limits.maxFontDots;
        }
        return v;
    }

    // Marks the field as begun so that run can report a missing ^FS; commands that set defaults do
    // not call it.
    void touchField() { m_fieldOpen = true; }

    using Handler = void (Interpreter::*)(const ZplCommand &);

    // What each command of a label does; the media and printer settings are not here.
    static const QHash<QByteArray, Handler> &handlers()
    {
        static const QHash<QByteArray, Handler> table{
            {"XA", &Interpreter::ignore},
            {"XZ", &Interpreter::ignore},
            {"FX", &Interpreter::ignore},
            // a field
            {"FO", &Interpreter::originCommand},
            {"FT", &Interpreter::originCommand},
            {"A", &Interpreter::fontCommand},
            {"FB", &Interpreter::blockCommand},
            {"FD", &Interpreter::dataCommand},
            {"FV", &Interpreter::dataCommand},
            {"FH", &Interpreter::hexCommand},
            {"FN", &Interpreter::fieldNumberCommand},
            {"FR", &Interpreter::reverseCommand},
            {"FS", &Interpreter::endField},
            // what later fields inherit
            {"CF", &Interpreter::defaultFontCommand},
            {"FW", &Interpreter::orientationCommand},
            {"CI", &Interpreter::codePageCommand},
            {"BY", &Interpreter::barcodeDefaultsCommand},
            {"MU", &Interpreter::unitsCommand},
            {"LH", &Interpreter::homeCommand},
            {"LS", &Interpreter::shiftCommand},
            // the label
            {"PW", &Interpreter::printWidthCommand},
            {"LL", &Interpreter::labelLengthCommand},
            {"PQ", &Interpreter::quantityCommand},
            // graphics and symbols
            {"GB", &Interpreter::graphicCommand},
            {"GC", &Interpreter::graphicCommand},
            {"GD", &Interpreter::graphicCommand},
            {"GE", &Interpreter::graphicCommand},
            {"BC", &Interpreter::barcodeCommand},
            {"BE", &Interpreter::barcodeCommand},
            {"BU", &Interpreter::barcodeCommand},
            {"B2", &Interpreter::barcodeCommand},
            {"B3", &Interpreter::barcodeCommand},
            {"BQ", &Interpreter::barcodeCommand},
            {"BX", &Interpreter::barcodeCommand},
            {"B7", &Interpreter::barcodeCommand},
        };
        return table;
    }

    void command(const ZplCommand &c)
    {
        // A ~ command skips the handler table, so one that shares its name with a field command
        // does not run that handler. It is either a known setting or reported.
        if (c.prefix != '~') {
            const auto handler = handlers().constFind(c.name);
            if (handler != handlers().cend())
                return (this->*handler.value())(c);
        }
        if (!settingCommands().contains(c.name))
            notShown(c);
    }

    void ignore(const ZplCommand &) {}

    void originCommand(const ZplCommand &c)
    {
        const auto a = splitParams(c.params, 3);
        // ^LH10,20 and ^LS5 before ^FO50,30 give 50 + 10 - 5 = 55 and 30 + 20 = 50. The result is
        // stored, so a later ^LH or ^LS leaves this field alone.
        const int x = dots(a.value(0), 0) + m_home.x() - m_shift;
        const int y = dots(a.value(1), 0) + m_home.y();
        m_field.origin = QPoint(x, y);
        m_field.typeset = c.name == "FT";
        touchField();
    }

    void defaultFontCommand(const ZplCommand &c)
    {
        const auto a = splitParams(c.params, 3);
        m_defaultFont = letter(a.value(0), m_defaultFont);
        if (m_defaultFont == '@')
            m_defaultFont = '0';
        m_defaultHeight = capSize(dots(a.value(1), m_defaultHeight, 1), "^CF");
        // A missing width follows the height just set, not the old width: ^CF0,40 gives 40 by 40.
        m_defaultWidth = capSize(dots(a.value(2), m_defaultHeight, 1), "^CF");
    }

    void orientationCommand(const ZplCommand &c)
    {
        const char o = letter(c.params, 'N');
        if (isOrientation(o))
            m_defaultOrientation = o;
    }

    void dataCommand(const ZplCommand &c)
    {
        if (c.params.size() > m_limits.maxFieldBytes)
            m_out.problems << tr("Dados do campo cortados em %1 bytes").arg(m_limits.maxFieldBytes);
        // The cut is made on the raw bytes, before decodedData resolves hex escapes, which can
        // only shorten them. A repeated ^FD replaces the earlier data, and an empty one still
        // counts as data.
        m_field.data = c.params.left(m_limits.maxFieldBytes);
        m_field.hasData = true;
        touchField();
    }

    void hexCommand(const ZplCommand &c)
    {
        m_field.hex = true;
        m_field.hexChar = c.params.isEmpty() ? '_' : c.params[0];
        touchField();
    }

    void fieldNumberCommand(const ZplCommand &c)
    {
        m_field.fieldNumber = std::max(0, number(c.params, 0));
        touchField();
    }

    void reverseCommand(const ZplCommand &)
    {
        m_field.reverse = true;
        touchField();
    }

    void codePageCommand(const ZplCommand &c)
    {
        m_codePage = number(c.params, 0);
        if (m_codePage != 0 && m_codePage != 27 && m_codePage != 28)
            m_out.problems << tr("Conjunto de caracteres ^CI%1 mostrado como ^CI0").arg(m_codePage);
    }

    void printWidthCommand(const ZplCommand &c) { m_out.printWidth = dots(c.params, 0); }

    void labelLengthCommand(const ZplCommand &c)
    {
        m_out.labelLength = dots(splitParams(c.params, 2).value(0), 0);
    }

    void homeCommand(const ZplCommand &c)
    {
        const auto a = splitParams(c.params, 2);
        m_home = QPoint(dots(a.value(0), 0), dots(a.value(1), 0));
    }

    void shiftCommand(const ZplCommand &c)
    {
        bool ok = false;
        // Read apart from dots because a shift may be negative, where dots stops at 0 by default.
        // ^LS-20 moves later fields 20 dots to the right.
        const double v = c.params.trimmed().toDouble(&ok);
        m_shift = ok && std::isfinite(v) ? int(std::clamp(std::round(v * m_unit), -1e6, 1e6)) : 0;
    }

    void quantityCommand(const ZplCommand &c)
    {
        m_out.quantity = std::max(1, number(splitParams(c.params, 2).value(0), 1));
    }

    void barcodeDefaultsCommand(const ZplCommand &c)
    {
        const auto a = splitParams(c.params, 3);
        // Blank parameters keep the values of an earlier ^BY. The ratio is a plain number that the
        // unit does not scale, and "5" ends up as 3.0.
        m_moduleWidth = std::clamp(dots(a.value(0), m_moduleWidth, 1), 1, 10);
        bool ok = false;
        const double r = a.value(1).trimmed().toDouble(&ok);
        if (ok && std::isfinite(r))
            m_ratio = std::clamp(r, 2.0, 3.0);
        m_barHeight = capSize(dots(a.value(2), m_barHeight, 1), "^BY");
    }

    void notShown(const ZplCommand &c)
    {
        m_out.problems << tr("Comando não mostrado: %1")
                              .arg(QLatin1Char(c.prefix) + QString::fromLatin1(c.name));
    }

    void unitsCommand(const ZplCommand &c)
    {
        const QByteArray &p = c.params;
        const auto a = splitParams(p, 3);
        const char u = letter(a.value(0), 'D');
        if (u == 'I')
            m_unit = m_dpi;
        else if (u == 'M')
            m_unit = m_dpi / 25.4;
        else
            m_unit = 1.0;
        const int from = number(a.value(1), 0), to = number(a.value(2), 0);
        // Conversion between resolutions: ^MUD,200,600 makes a unit 600 / 200 = 3 dots. A blank or
        // out-of-range pair keeps 1.0.
        if (u == 'D' && from > 0 && to > 0 && from <= 600 && to <= 600)
            m_unit = double(to) / from;
    }

    void fontCommand(const ZplCommand &c)
    {
        const QByteArray &p = c.params;
        // ^Afo,h,w: font letter then orientation glued to it; ^A@o,h,w,name.
        if (p.isEmpty())
            return;
        const char f = char(std::toupper(static_cast<unsigned char>(p[0])));
        // For "0N,30,20" the first byte is the font, and the rest splits into N, 30 and 20.
        const auto a = splitParams(p.mid(1), 4);
        const char o = letter(a.value(0), m_defaultOrientation);
        m_field.orientation = isOrientation(o) ? o : m_defaultOrientation;
        m_field.font = (f == '@') ? '0' : f;
        if (f != '@' && f != '0' && !bitmapFont(f) && !(f >= '1' && f <= '9')
            && !(f >= 'I' && f <= 'Z'))
            m_out.problems << tr("Fonte %1 desconhecida, mostrada como a fonte 0").arg(QLatin1Char(f));
        m_field.height = capSize(dots(a.value(1), 0), "^A");
        m_field.width = capSize(dots(a.value(2), 0), "^A");
        touchField();
    }

    void blockCommand(const ZplCommand &c)
    {
        const QByteArray &p = c.params;
        const auto a = splitParams(p, 5);
        m_field.block = true;
        // These settings reach the op only for text; endField does not copy them for graphics and
        // barcodes.
        m_field.blockWidth = std::min(dots(a.value(0), 0), m_limits.maxCanvasDots);
        m_field.blockLines = std::clamp(number(a.value(1), 1), 1, 200);
        m_field.blockSpacing = std::clamp(dots(a.value(2), 0), 0, m_limits.maxFontDots);
        const char j = letter(a.value(3), 'L');
        m_field.blockJustify = (j == 'C' || j == 'R' || j == 'J') ? j : 'L';
        touchField();
    }

    void graphicCommand(const ZplCommand &c)
    {
        const QByteArray &n = c.name;
        const QByteArray &p = c.params;
        const int cap = m_limits.maxCanvasDots;
        DrawOp op;
        const auto a = splitParams(p, 5);
        if (n == "GB") {
            op.kind = DrawOp::Kind::Box;
            op.thickness = std::clamp(dots(a.value(2), 1, 1), 1, cap);
            op.width = std::clamp(dots(a.value(0), op.thickness), op.thickness, cap);
            op.height = std::clamp(dots(a.value(1), op.thickness), op.thickness, cap);
            op.black = letter(a.value(3), 'B') != 'W';
            op.rounding = std::clamp(number(a.value(4), 0), 0, 8);
        } else if (n == "GC") {
            op.kind = DrawOp::Kind::Circle;
            op.width = op.height = std::clamp(dots(a.value(0), 3, 3), 3, cap);
            op.thickness = std::clamp(dots(a.value(1), 1, 1), 1, cap);
            op.black = letter(a.value(2), 'B') != 'W';
        } else if (n == "GE") {
            op.kind = DrawOp::Kind::Ellipse;
            op.width = std::clamp(dots(a.value(0), 3, 3), 3, cap);
            op.height = std::clamp(dots(a.value(1), 3, 3), 3, cap);
            op.thickness = std::clamp(dots(a.value(2), 1, 1), 1, cap);
            op.black = letter(a.value(3), 'B') != 'W';
        } else {
            // The dispatch table leaves ^GD for this branch. It leans right unless the letter is
            // L.
            op.kind = DrawOp::Kind::Diagonal;
            op.thickness = std::clamp(dots(a.value(2), 1, 1), 1, cap);
            op.width = std::clamp(dots(a.value(0), op.thickness), op.thickness, cap);
            op.height = std::clamp(dots(a.value(1), op.thickness), op.thickness, cap);
            op.black = letter(a.value(3), 'B') != 'W';
            op.leanRight = letter(a.value(4), 'R') != 'L';
        }
        // Held back until ^FS, since origin and reverse print can still come after it.
        m_field.graphic = op;
        touchField();
    }

    void barcodeCommand(const ZplCommand &c)
    {
        const QByteArray &n = c.name;
        DrawOp op;
        op.kind = DrawOp::Kind::Barcode;
        op.command = n;
        // Copied now: a ^BY or ^FW that follows does not change this symbol.
        op.moduleWidth = m_moduleWidth;
        op.ratio = m_ratio;
        const auto a = splitParams(c.params, 7);
        const char o = letter(a.value(0), m_defaultOrientation);
        op.orientation = isOrientation(o) ? o : m_defaultOrientation;
        auto yes = [&](int i, char fallback) { return letter(a.value(i), fallback) == 'Y'; };
        const int cap = m_limits.maxCanvasDots;
        // Linear symbols: height, then the interpretation line and whether it goes above.
        auto linear = [&](int heightAt) {
            // heightAt is the index of the height; the two flags follow it. Blank flags print the
            // text, below the bars.
            op.barHeight = std::clamp(dots(a.value(heightAt), m_barHeight, 1), 1, cap);
            op.interpretation = yes(heightAt + 1, 'Y');
            op.interpretationAbove = yes(heightAt + 2, 'N');
        };
        if (n == "BC") {
            op.symbol.symbology = BARCODE_CODE128;
            linear(1);
            op.codeMode = letter(a.value(5), 'N');
        } else if (n == "BE" || n == "BU") {
            op.symbol.symbology = n == "BE" ? BARCODE_EANX : BARCODE_UPCA;
            linear(1);
        } else if (n == "B2") {
            op.symbol.symbology = BARCODE_C25INTER;
            linear(1);
            op.wideNarrow = true;
        } else if (n == "B3") {
            op.symbol.symbology = BARCODE_CODE39;
            // The check digit flag takes index 1 here, which moves the height and its flags on by
            // one: ^B3N,Y,100 has Y at 1 and 100 at 2.
            op.symbol.option2 = yes(1, 'N') ? 1 : 0;
            linear(2);
            op.wideNarrow = true;
        } else if (n == "BQ") {
            op.symbol.symbology = BARCODE_QRCODE;
            const int fallback = m_dpi >= 300 ? 3 : 2;
            // A magnification rather than a length, so number reads it and ^MU does not scale it.
            op.moduleSize = std::clamp(number(a.value(2), fallback), 1, 10);
        } else if (n == "BX") {
            dataMatrixSettings(op, a);
        } else { // B7
            pdf417Settings(op, a);
        }
        m_field.barcode = op;
        touchField();
    }

    void dataMatrixSettings(DrawOp &op, const QList<QByteArray> &a) const
    {
        op.symbol.symbology = BARCODE_DATAMATRIX;
        // Without a size the module comes from the ^BY height: 100 dots give 10, and heights under
        // 20 give 1.
        op.moduleSize = std::clamp(dots(a.value(1), std::max(1, m_barHeight / 10), 1), 1, 100);
        const int cols = number(a.value(3), 0);
        const int rows = number(a.value(4), 0);
        // DM_SQUARE limits zint's choice of size to squares; column and row counts that differ
        // lift that limit.
        op.symbol.option3 = DM_SQUARE;
        if (cols > 0 && rows > 0 && cols != rows)
            op.symbol.option3 = 0;
        if (number(a.value(2), 0) == 200) {
            const QByteArray escape = a.value(6).trimmed();
            op.escape = escape.isEmpty() ? '~' : escape[0];
        }
    }

    void pdf417Settings(DrawOp &op, const QList<QByteArray> &a) const
    {
        op.symbol.symbology = BARCODE_PDF417;
        op.moduleSize = std::clamp(dots(a.value(1), 0), 0, m_limits.maxCanvasDots);
        const int security = number(a.value(2), 0);
        // -1 leaves the correction level to zint, and 0 below leaves it the number of columns.
        op.symbol.option1 = security >= 1 && security <= 8 ? security : -1;
        const int cols = number(a.value(3), 0);
        op.symbol.option2 = cols >= 1 && cols <= 30 ? cols : 0;
    }

    QString decodedData(const Field &field) const
    {
        // Hex escapes are resolved on bytes before the code page is applied, so "_C3_A7" under
        // ^CI28 becomes one character, ç.
        QByteArray bytes = field.data;
        if (field.hex) {
            QByteArray out;
            out.reserve(bytes.size());
            const char esc = field.hexChar;
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                // An escape character without two hex digits after it is ordinary text, and so is
                // one produced by an escape: "_5F41" gives "_41", not "A".
                const bool ok = bytes[i] == esc && i + 2 < bytes.size()
                    && std::isxdigit(static_cast<unsigned char>(bytes[i + 1]))
                    && std::isxdigit(static_cast<unsigned char>(bytes[i + 2]));
                if (ok) {
                    out.append(char(bytes.mid(i + 1, 2).toInt(nullptr, 16)));
                    i += 2;
                } else {
                    out.append(bytes[i]);
                }
            }
            bytes = out;
        }
        if (m_codePage == 28)
            return QString::fromUtf8(bytes);
        if (m_codePage == 27)
            return decodeText(bytes, QStringLiteral("windows-1252"));
        return QString::fromLatin1(bytes);
    }

    void endField(const ZplCommand &)
    {
        // The state is reset before the early returns below, so a field that draws nothing cannot
        // leak settings into the next.
        Field f = std::move(m_field);
        m_field = Field{};
        m_fieldOpen = false;
        if (m_out.ops.size() >= m_limits.maxElements) {
            m_out.problems << tr("Mais de %1 elementos: o restante não foi desenhado").arg(m_limits.maxElements);
            return;
        }
        DrawOp op;
        if (f.graphic)
            op = *f.graphic;
        else if (f.barcode) {
            op = *f.barcode;
            if (!f.hasData)
                return;
            // barcodeData also edits op: it can switch the symbology, set gs1 and choose the
            // correction level.
            op.symbol.utf8 = barcodeData(op, decodedData(f)).toUtf8();
        } else {
            QString text = decodedData(f);
            // Neither data nor a number leaves nothing to draw. A field with just a number shows
            // that number, such as "^FN3".
            if (!f.hasData && f.fieldNumber < 0)
                return;
            if (!f.hasData)
                text = QStringLiteral("^FN%1").arg(f.fieldNumber);
            op.kind = DrawOp::Kind::Text;
            op.text = text;
            op.font = f.font.value_or(m_defaultFont);
            op.orientation = f.orientation ? f.orientation : m_defaultOrientation;
            textSize(f, op);
            op.block = f.block;
            op.blockWidth = f.blockWidth;
            op.blockLines = f.blockLines;
            op.blockSpacing = f.blockSpacing;
            op.blockJustify = f.blockJustify;
        }
        op.anchor = f.origin;
        op.typeset = f.typeset;
        op.reverse = f.reverse;
        // The ^FN text made above is not the label's own data, so it is not checked.
        if (op.kind == DrawOp::Kind::Text && f.hasData)
            textProblems(op);
        m_out.ops.append(std::move(op));
    }

    // What would print wrong: bytes that are not in the label's code page, characters the
    // printer's font has no glyph for (the preview's face stands for it).
    void textProblems(const DrawOp &op)
    {
        const QString at = QStringLiteral("%1,%2").arg(op.anchor.x()).arg(op.anchor.y());
        if (m_codePage == 28 && op.text.contains(QChar::ReplacementCharacter)) {
            m_out.problems << tr("Texto em %1: bytes que não são UTF-8, mas a etiqueta diz ^CI28").arg(at);
        } else if (m_codePage != 28) {
            // Two or more bytes of one UTF-8 character read as as many 8-bit characters.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // The text goes back to the bytes it came from and is tried as UTF-8. Bytes C3 A7
            // decode to ç and differ from the two characters shown, so they are reported; plain
            // ASCII decodes to itself, and a lone E7 is an error. Stateless makes a sequence cut
            // off at the end an error too.
            const QByteArray bytes = m_codePage == 27 ? encodeText(op.text, QStringLiteral("windows-1252")) : op.text.toLatin1();
            const QString lido = utf8.decode(bytes);
            if (!utf8.hasError() && lido != op.text)
                m_out.problems << tr("Texto em %1: \"%2\" em UTF-8, mas a etiqueta não diz ^CI28").arg(at, lido);
        }
        static const QFontMetrics glyphs(labelFont().font);
        QStringList semGlifo;
        // Walks code points, so a surrogate pair is looked up as one character. Code points up to
        // the space and U+FFFD are skipped, and a repeated character is named once.
        for (const char32_t c : op.text.toUcs4()) {
            const QString ch = QString::fromUcs4(&c, 1);
            if (c > 0x20 && c != 0xFFFD && !glyphs.inFontUcs4(c) && !semGlifo.contains(ch))
                semGlifo << ch;
        }
        if (!semGlifo.isEmpty())
            m_out.problems << tr("Texto em %1: a fonte da impressora não desenha %2").arg(at, semGlifo.join(QLatin1Char(' ')));
    }

    void textSize(const Field &f, DrawOp &op) const
    {
        const bool explicitFont = f.font.has_value();
        int h = explicitFont ? f.height : 0;
        int w = explicitFont ? f.width : 0;
        // The ^CF size applies without ^A and also with an ^A that gives neither size. Otherwise
        // one of h and w is set, and the code below derives the other from it.
        if (!explicitFont || (h == 0 && w == 0)) {
            h = h ? h : m_defaultHeight;
            w = w ? w : m_defaultWidth;
        }
        if (const auto b = bitmapFont(op.font)) {
            // Bitmap fonts grow by whole multiples of their cell.
            const int mh = h ? std::max(1, (h + b->height / 2) / b->height) : std::max(1, w / b->width);
            const int mw = w ? std::max(1, (w + b->width / 2) / b->width) : mh;
            // The width is kept as the face's width at that height, stretched like the cell.
            op.height = b->height * mh;
            // For font A (9 by 5) at 27 by 10, mh is 31 / 9 = 3 and mw is 12 / 5 = 2, so the
            // height is 27 and the width 27 * 2 / 3 = 18.
            op.width = std::max(1, op.height * mw / mh);
            return;
        }
        op.height = std::max(1, h ? h : w);
        op.width = std::max(1, w ? w : op.height);
    }

    // Marks op as GS1 and passes the string through, so callers can switch the symbol and return
    // its data in one statement.
    static QString gs1(DrawOp &op, int symbology, const QString &bracketed)
    {
        op.symbol.symbology = symbology;
        op.symbol.gs1 = true;
        return bracketed;
    }

    // The data a symbol encodes, without the printer's own prefixes.
    static QString barcodeData(DrawOp &op, const QString &data)
    {
        if (op.command == "BQ")
            return qrData(op, data);
        if (op.command == "BC")
            return code128Data(op, data);
        // A leading escape pair marks GS1 and later ones separate: "~110L1~1211234" is cut into
        // "10L1" and "211234" and becomes "(10)L1(21)1234". Data without the leading pair is
        // returned as it is.
        if (op.command == "BX" && op.escape) {
            const QString fnc1 = QString(QLatin1Char(op.escape)) + QLatin1Char('1');
            if (data.startsWith(fnc1))
                return gs1(op, BARCODE_DATAMATRIX, gs1FromFnc1(data.mid(2).split(fnc1)));
        }
        return data;
    }

    static QString qrData(DrawOp &op, QString data)
    {
        // "<correction><input>," then the data; a manual input mode names its mode first.
        static const QString levels = QStringLiteral("LMQH");
        // "QA,hello" gives index 2, so option1 is 3, and leaves "hello"; "HM,N123" sets 4 and
        // loses the N as well. An unknown correction letter counts as M, and data without the
        // comma in third place is kept whole.
        if (data.size() >= 3 && data[2] == QLatin1Char(',')) {
            const int level = levels.indexOf(data[0].toUpper());
            op.symbol.option1 = level >= 0 ? level + 1 : 2;
            const QChar mode = data[1].toUpper();
            data = data.mid(3);
            if (mode == QLatin1Char('M') && !data.isEmpty() && QStringLiteral("NABK").contains(data[0].toUpper()))
                data = data.mid(1);
        }
        for (QChar ch : std::as_const(data))
            if (ch.unicode() > 127) {
                op.symbol.eci = 26;
                break;
            }
        return data;
    }

    static QString code128Data(DrawOp &op, const QString &data)
    {
        bool fnc1First = false;
        const QStringList segments = code128Segments(data, &fnc1First);
        if (op.codeMode == 'D') {
            // The printer's GS1 mode: AIs in parentheses, spaces only for the eye.
            QString joined = segments.join(QString());
            joined.remove(QLatin1Char(' '));
            // Text that starts with a parenthesis is already in the form Gs1.h describes;
            // otherwise the segments are read like raw FNC1 data.
            if (!joined.startsWith(QLatin1Char('(')))
                joined = gs1FromFnc1(segments);
            return gs1(op, BARCODE_GS1_128, joined);
        }
        // ">;>80107891234567895" arrives here as one segment with fnc1First set and becomes
        // "(01)07891234567895".
        if (fnc1First)
            return gs1(op, BARCODE_GS1_128, gs1FromFnc1(segments));
        return segments.join(QString());
    }

    // Subset and function invocations: ">;" start C, ">:" start B, ">9" start A, ">5" ">6" ">7"
    // switches, ">8" FNC1; ">>" is a literal ">". FNC1 before any data makes the symbol GS1-128,
    // and each later FNC1 ends an element string.
    static QStringList code128Segments(const QString &data, bool *fnc1First)
    {
        QStringList segments{QString()};
        for (qsizetype i = 0; i < data.size(); ++i) {
            if (data[i] == QLatin1Char('>') && i + 1 < data.size()) {
                const QChar next = data[i + 1];
                if (next == QLatin1Char('8')) {
                    // An FNC1 counts as leading while nothing has been collected, even after a
                    // start code such as ">;". Later ones split once a leading one was seen:
                    // ">;>810L1>8211234" gives "10L1" and "211234".
                    if (segments.size() == 1 && segments.first().isEmpty())
                        *fnc1First = true;
                    else if (*fnc1First)
                        segments.append(QString());
                    ++i;
                    continue;
                }
                // Dropped because zint picks the code sets itself.
                if (QStringLiteral(":;5679").contains(next)) {
                    ++i;
                    continue;
                }
                if (next == QLatin1Char('>')) {
                    segments.last() += next;
                    ++i;
                    continue;
                }
            }
            // Also reached by a ">" at the end or before another character, which stays in the
            // data.
            segments.last() += data[i];
        }
        return segments;
    }
};

} // namespace

// The interpreter lives for this one call, within the lifetime of the limits it refers to.
InterpretedLabel interpretLabel(const QList<ZplCommand> &commands, int dpi, const PreviewLimits &limits)
{
    Interpreter in(dpi, limits);
    in.run(commands);
    return in.take();
}

} // namespace print::preview
