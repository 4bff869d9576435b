#include "platform/print/preview/ZintSymbol.h"

#include <zint.h>

namespace print::preview {

void ZintSymbol::Deleter::operator()(zint_symbol *s) const
{
    ZBarcode_Delete(s);
}

ZintSymbol::ZintSymbol() : m_symbol(ZBarcode_Create()) {}

ZintSymbol::~ZintSymbol() = default;

int ZintSymbol::verify(const SymbolRequest &request)
{
    zint_symbol *s = m_symbol.get();
    if (!s) {
        m_error = QStringLiteral("zint");
        return ZINT_ERROR_MEMORY;
    }
    ZBarcode_Clear(s);
    s->symbology = request.symbology;
    s->input_mode = request.gs1 ? GS1_MODE | GS1PARENS_MODE : UNICODE_MODE;
    s->option_1 = request.option1;
    s->option_2 = request.option2;
    s->option_3 = request.option3;
    s->eci = request.eci;
    const int rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(request.utf8.constData()),
                                   int(request.utf8.size()));
    m_error = rc == 0 ? QString() : QString::fromUtf8(s->errtxt);
    return rc;
}

bool ZintSymbol::encode(const SymbolRequest &request, SymbolModules *out)
{
    if (verify(request) >= ZINT_ERROR)
        return false;
    const zint_symbol *s = m_symbol.get();
    out->rows = s->rows;
    out->width = s->width;
    out->dark.resize(s->rows);
    for (int r = 0; r < s->rows; ++r) {
        auto &row = out->dark[r];
        row.resize(s->width);
        for (int c = 0; c < s->width; ++c)
            row[c] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    }
    out->humanText = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
    return true;
}

} // namespace print::preview
