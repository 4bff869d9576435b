/*
 * Builds the preview's label typeface on the first call of labelFont and hands out the same object
 * from then on, measured at 1000 pixels so that its factors scale to a label's size.
 */
#include "platform/print/preview/LabelFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace print::preview {

namespace {

// fonts-dejavu-core: DejaVu Sans Condensed Bold stands closest to the printer's font 0.
constexpr auto kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

LabelFont load()
{
    LabelFont f;
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    f.font = QFont(families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first());
    f.font.setBold(true);
    // The family found by name is not condensed, so it is narrowed here.
    if (families.isEmpty())
        f.font.setStretch(QFont::Condensed);
    f.font.setPixelSize(1000);
    f.font.setStyleStrategy(QFont::NoAntialias);
    f.font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(f.font);
    const double line = m.ascent() + m.descent();
    // An ascent of 900 and a descent of 300 give 1.2 and 0.75; a face without height keeps the
    // defaults.
    if (line > 0) {
        f.lineFactor = line / 1000.0;
        f.ascentFactor = m.ascent() / line;
    }
    return f;
}

} // namespace

const LabelFont &labelFont()
{
    static const LabelFont font = load();
    return font;
}

} // namespace print::preview
