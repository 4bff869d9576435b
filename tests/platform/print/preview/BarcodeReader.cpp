/*
 * Finds and decodes the symbols in one area of a label picture, so tests can compare them with the
 * field's data. Both paths copy the area in grey onto a white border with quietCopy(), pack the
 * rows into one byte array and hand that to zbar or libdmtx. The libraries' objects are held by
 * owners that free them on every return, and an area with no readable symbol gives an empty list.
 */
#include "BarcodeReader.h"

#include <QPainter>

#include <dmtx.h>
#include <zbar.h>

#include <memory>

namespace {

// The margin is added on all four sides: an area of 100 by 50 with margin 40 gives a picture of
// 180 by 130. Decoders need this light border to find where a symbol begins and ends.
QImage quietCopy(const QImage &label, const QRect &area, int margin)
{
    QImage grey(area.width() + 2 * margin, area.height() + 2 * margin, QImage::Format_Grayscale8);
    grey.fill(255);
    QPainter p(&grey);
    p.drawImage(QPoint(margin, margin), label.copy(area).convertToFormat(QImage::Format_Grayscale8));
    return grey;
}

struct ScannerDeleter { void operator()(zbar::zbar_image_scanner_t *s) const { zbar::zbar_image_scanner_destroy(s); } };
struct ImageDeleter { void operator()(zbar::zbar_image_t *i) const { zbar::zbar_image_destroy(i); } };

} // namespace

QList<ReadSymbol> readSymbols(const QImage &label, const QRect &area)
{
    QImage grey = quietCopy(label, area, 40);
    // zbar wants tightly packed rows.
    QByteArray pixels;
    pixels.reserve(grey.width() * grey.height());
    // QImage pads each row to a multiple of 4 bytes: a width of 181 takes 184. Copying only the
    // width drops the padding, which would otherwise slant the picture.
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
    std::unique_ptr<zbar::zbar_image_scanner_t, ScannerDeleter> scanner(zbar::zbar_image_scanner_create());
    // ZBAR_NONE applies the setting to every symbol type, so the caller need not say which one to
    // expect.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar::zbar_image_t, ImageDeleter> image(zbar::zbar_image_create());
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), grey.width(), grey.height());
    // With no cleanup handler, zbar only borrows the bytes. They must outlive the image, which
    // holds because pixels is declared first and so destroyed last.
    zbar::zbar_image_set_data(image.get(), pixels.constData(), pixels.size(), nullptr);
    zbar::zbar_scan_image(scanner.get(), image.get());
    QList<ReadSymbol> out;
    for (auto *s = zbar::zbar_image_first_symbol(image.get()); s; s = zbar::zbar_symbol_next(s))
        out.append({QString::fromUtf8(zbar::zbar_symbol_get_data(s), zbar::zbar_symbol_get_data_length(s)),
                    (zbar::zbar_symbol_get_modifiers(s) & (1 << zbar::ZBAR_MOD_GS1)) != 0});
    return out;
}

QStringList readBarcodes(const QImage &label, const QRect &area)
{
    QStringList out;
    for (const ReadSymbol &s : readSymbols(label, area))
        out << s.data;
    return out;
}

QStringList readDataMatrix(const QImage &label, const QRect &area)
{
    QImage grey = quietCopy(label, area, 20);
    QByteArray pixels;
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
    DmtxImage *img = dmtxImageCreate(reinterpret_cast<unsigned char *>(pixels.data()), grey.width(),
                                     grey.height(), DmtxPack8bppK);
    // libdmtx's destroy functions take the address of the pointer, hence the small lambdas. The
    // owners run in reverse order, so message, region and decoder go before the image they were
    // made from.
    std::unique_ptr<DmtxImage, void (*)(DmtxImage *)> imgOwner(img, [](DmtxImage *i) { dmtxImageDestroy(&i); });
    DmtxDecode *dec = dmtxDecodeCreate(img, 1);
    std::unique_ptr<DmtxDecode, void (*)(DmtxDecode *)> decOwner(dec, [](DmtxDecode *d) { dmtxDecodeDestroy(&d); });
    QStringList out;
    // Limits the search for a region to 2 seconds, as a picture without a symbol could otherwise
    // keep it busy.
    DmtxTime timeout = dmtxTimeAdd(dmtxTimeNow(), 2000);
    // Looks for one region only, so the result holds at most one text.
    DmtxRegion *reg = dmtxRegionFindNext(dec, &timeout);
    if (!reg)
        return out;
    std::unique_ptr<DmtxRegion, void (*)(DmtxRegion *)> regOwner(reg, [](DmtxRegion *r) { dmtxRegionDestroy(&r); });
    DmtxMessage *msg = dmtxDecodeMatrixRegion(dec, reg, DmtxUndefined);
    if (!msg)
        return out;
    std::unique_ptr<DmtxMessage, void (*)(DmtxMessage *)> msgOwner(msg, [](DmtxMessage *m) { dmtxMessageDestroy(&m); });
    out << QString::fromUtf8(reinterpret_cast<const char *>(msg->output), int(msg->outputIdx));
    return out;
}
