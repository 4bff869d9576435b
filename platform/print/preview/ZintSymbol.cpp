#include "platform/print/preview/ZintSymbol.h"

#include <zint.h>

#include "platform/print/preview/Gs1.h"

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
    // GS1 data goes in square brackets: then a parenthesis of element data is only data.
    const QByteArray data = request.gs1 ? gs1ForZint(QString::fromUtf8(request.utf8)) : request.utf8;
    s->input_mode = !request.gs1 ? UNICODE_MODE : data.startsWith('[') ? GS1_MODE : GS1_MODE | GS1PARENS_MODE;
    s->option_1 = request.option1;
    s->option_2 = request.option2;
    s->option_3 = request.option3;
    s->eci = request.eci;
    const int rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    m_error = rc == 0 ? QString() : QString::fromUtf8(s->errtxt);
    return rc;
}

bool ZintSymbol::encode(const SymbolRequest &request, SymbolDrawing *out)
{
    if (verify(request) >= ZINT_ERROR)
        return false;
    zint_symbol *s = m_symbol.get();
    out->rows = s->rows;
    out->width = s->width;
    out->humanText = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
    // The bare symbol: the preview draws its own interpretation line and leaves no margins.
    s->show_hrt = 0;
    s->output_options |= BARCODE_NO_QUIET_ZONES;
    if (ZBarcode_Buffer_Vector(s, 0) >= ZINT_ERROR) {
        m_error = QString::fromUtf8(s->errtxt);
        return false;
    }
    const zint_vector *v = s->vector;
    out->dark.clear();
    if (!v || s->rows <= 0 || s->width <= 0)
        return true;
    // How many of zint's units make a module or a row differs between releases: measure it.
    const qreal across = qreal(v->width) / s->width;
    const qreal down = qreal(v->height) / s->rows;
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next)
        out->dark.append(QRectF(r->x / across, r->y / down, r->width / across, r->height / down));
    return true;
}

} // namespace print::preview
