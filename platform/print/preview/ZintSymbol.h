#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

struct zint_symbol;

namespace print::preview {

// An encoded symbol as zint draws it: its dark rectangles, measured in modules across and in
// rows down, on a symbol `width` modules wide and `rows` rows high. The rectangles may touch or
// overlap; a linear symbol's bars may be shorter than its one row (guard bars are longer).
struct SymbolDrawing
{
    int rows = 0;
    int width = 0;
    QList<QRectF> dark;
    QString humanText; // the encoder's interpretation line (with check digits)
};

struct SymbolRequest
{
    int symbology = 0;   // zint BARCODE_*
    QByteArray utf8;     // content
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
    int eci = 0;
    bool gs1 = false;    // content is GS1 element strings, AIs in parentheses
};

// Owns one zint_symbol for the length of an encoding.
class ZintSymbol
{
public:
    ZintSymbol();
    ~ZintSymbol();
    ZintSymbol(const ZintSymbol &) = delete;
    ZintSymbol &operator=(const ZintSymbol &) = delete;

    // Encodes; false with error() set when the data cannot be encoded. A symbol encoded with a
    // warning (GS1 data that breaks a rule of its AI) is drawn, and error() holds the warning.
    bool encode(const SymbolRequest &request, SymbolDrawing *out);
    // Only checks the data: zint's return code (0, a warning or an error) with error() set.
    int verify(const SymbolRequest &request);
    QString error() const { return m_error; }

private:
    struct Deleter { void operator()(zint_symbol *s) const; };
    std::unique_ptr<zint_symbol, Deleter> m_symbol;
    QString m_error;
};

} // namespace print::preview
