// Where fields land: the box each command gives, in printer dots, checked against the ink.
#include <gtest/gtest.h>

#include "platform/print/preview/LabelPreview.h"

using print::preview::PreviewElement;
using print::preview::renderLabel;
using Kind = PreviewElement::Kind;

namespace {

// Smallest rectangle around the dark pixels in an area. The search goes 3 dots beyond the area,
// clipped to the picture, so ink that spills out of a field is seen and not cut off. Rows are read
// as QRgb, which requires a picture with 32 bits per pixel.
QRect inkBox(const QImage &image, const QRect &within)
{
    const QRect area = within.adjusted(-3, -3, 3, 3).intersected(image.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(line[x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // right stays -1 if no dark pixel was found, and the result is then a null rectangle.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct BoxCase
{
    const char *name;
    const char *fields;  // between ^XA and ^XZ
    Kind kind;
    QRect box;           // a width or height of -1: any, as long as there is ink
    int rotation = 0;
    // False for text and diagonals, whose ink need not touch all four sides of the box.
    bool inkFillsBox = true;
};

class GeometryTest : public ::testing::TestWithParam<BoxCase> {};

// Draws a single field and compares its reported box with the expected one, then the ink with the
// reported box. Both are needed: a box may be right while the drawing is shifted, or the other way
// round.
TEST_P(GeometryTest, FieldBoxAndInk)
{
    const BoxCase &c = GetParam();
    const auto label = renderLabel(QByteArray("^XA") + c.fields + "^XZ", 203);
    EXPECT_TRUE(label.problems.isEmpty()) << label.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(label.elements.size(), 1);
    const PreviewElement &e = label.elements[0];
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.rotation, c.rotation);
    EXPECT_EQ(e.box.topLeft(), c.box.topLeft());
    // QRect keeps a width of -1 as given, so a negative size marks a side that is not checked.
    if (c.box.width() >= 0) {
        EXPECT_EQ(e.box.width(), c.box.width());
    }
    if (c.box.height() >= 0) {
        EXPECT_EQ(e.box.height(), c.box.height());
    }
    const QRect ink = inkBox(label.image, e.box);
    ASSERT_FALSE(ink.isNull());
    // One dot of overshoot is allowed. As inkBox() looks 3 dots out, ink 2 dots outside the box is
    // found and fails here.
    EXPECT_TRUE(e.box.adjusted(-1, -1, 1, 1).contains(ink)) << "ink outside the field box";
    if (c.inkFillsBox) {
        EXPECT_EQ(ink, e.box);
    }
}

// Used for sizes that depend on the glyphs or on the encoder and are not fixed by the command.
constexpr int any = -1;

// The boxes follow from the commands. ^LH30,40 with ^FO10,10 gives 40,50, and ^LS20 moves 100 to
// 80. ^FT sets the bottom edge, so y is 200 - 60 = 140. Units of 200 to 300 scale by 1.5. Three
// lines of 30 with gaps of 5 make 100. In Code 128, eight digits take 6 characters of 11 modules
// and a stop of 13, so 79 modules: 158 dots at ^BY2, 237 at ^BY3. A QR code of 21 modules at 4
// dots is 84.
INSTANTIATE_TEST_SUITE_P(
    Fields, GeometryTest,
    ::testing::Values(
        BoxCase{"box", "^FO100,50^GB200,80,4^FS", Kind::Box, QRect(100, 50, 200, 80)},
        BoxCase{"line", "^FO10,20^GB300,3,3^FS", Kind::Box, QRect(10, 20, 300, 3)},
        BoxCase{"home", "^LH30,40^FO10,10^GB50,50,50^FS", Kind::Box, QRect(40, 50, 50, 50)},
        BoxCase{"shift", "^LS20^FO100,0^GB10,10,10^FS", Kind::Box, QRect(80, 0, 10, 10)},
        BoxCase{"typeset_box", "^FT100,200^GB50,60,2^FS", Kind::Box, QRect(100, 140, 50, 60)},
        BoxCase{"units_scaled", "^MUd,200,300^FO100,100^GB200,100,2^FS", Kind::Box, QRect(150, 150, 300, 150)},
        BoxCase{"circle", "^FO100,100^GC80,5^FS", Kind::Circle, QRect(100, 100, 80, 80)},
        BoxCase{"ellipse", "^FO0,0^GE120,60,3^FS", Kind::Ellipse, QRect(0, 0, 120, 60)},
        BoxCase{"diagonal", "^FO5,5^GD100,50,4,B,L^FS", Kind::Diagonal, QRect(5, 5, 100, 50), 0, false},
        BoxCase{"text", "^FO100,50^A0N,40,40^FDHELLO^FS", Kind::Text, QRect(100, 50, any, 40), 0, false},
        BoxCase{"text_right", "^FO100,50^A0R,40,40^FDHELLO^FS", Kind::Text, QRect(100, 50, 40, any), 90, false},
        BoxCase{"text_inverted", "^FO100,50^A0I,40,40^FDHELLO^FS", Kind::Text, QRect(100, 50, any, 40), 180, false},
        BoxCase{"text_bottom", "^FO100,50^A0B,40,40^FDHELLO^FS", Kind::Text, QRect(100, 50, 40, any), 270, false},
        BoxCase{"text_default_orientation", "^FWR^FO10,10^A0,30,30^FDAB^FS", Kind::Text, QRect(10, 10, 30, any), 90, false},
        BoxCase{"text_default_font", "^CF0,60^FO10,10^FDAB^FS", Kind::Text, QRect(10, 10, any, 60), 0, false},
        BoxCase{"bitmap_font", "^FO10,10^ADN,36,20^FDAB^FS", Kind::Text, QRect(10, 10, any, 36), 0, false},
        BoxCase{"field_block", "^FO50,50^A0N,30,30^FB300,3,5,C^FDone two three four five six seven eight nine ten eleven twelve^FS",
                Kind::Text, QRect(50, 50, 300, 100), 0, false},
        BoxCase{"field_number", "^FO20,20^A0N,30,30^FN7^FS", Kind::Text, QRect(20, 20, any, 30), 0, false},
        BoxCase{"code128", "^FO50,60^BY2^BCN,100,N^FD12345678^FS", Kind::Barcode, QRect(50, 60, 158, 100)},
        BoxCase{"code128_right", "^FO50,60^BY2^BCR,100,N^FD12345678^FS", Kind::Barcode, QRect(50, 60, 100, 158), 90},
        BoxCase{"code128_typeset", "^FT50,300^BY3^BCN,100,N^FD12345678^FS", Kind::Barcode, QRect(50, 200, 237, 100)},
        BoxCase{"qr", "^FO10,10^BQN,2,4^FDQA,ABC^FS", Kind::Barcode, QRect(10, 10, 84, 84)},
        BoxCase{"pdf417", "^FO10,10^BY2^B7N,6,2,3^FDPDF417 preview^FS", Kind::Barcode, QRect(10, 10, any, any), 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GeometryReverse, ReverseFieldFlipsWhatIsUnderIt)
{
    const auto label = renderLabel("^XA^FO0,0^GB100,100,100^FS^FO20,20^FR^GB60,60,60^FS^XZ", 203);
    ASSERT_EQ(label.elements.size(), 2);
    // The point 10,10 lies only in the first box and stays black. 50,50 lies in both, and the
    // reversed box turns it white.
    EXPECT_EQ(qGray(label.image.pixel(10, 10)), 0);
    EXPECT_EQ(qGray(label.image.pixel(50, 50)), 255);
}

TEST(GeometryBlock, LinesBeyondTheBlockAreNotDrawnAndJustificationMoves)
{
    // Eight words cannot fit into two lines of 120 dots at this font size, so some must be left
    // out.
    const QByteArray words = "^FDaaa bbb ccc ddd eee fff ggg hhh^FS";
    const auto left = renderLabel("^XA^FO0,0^A0N,30,30^FB120,2,0,L" + words + "^XZ", 203);
    const auto right = renderLabel("^XA^FO0,0^A0N,30,30^FB120,2,0,R" + words + "^XZ", 203);
    ASSERT_EQ(left.elements.size(), 1);
    // Two lines of 30 dots with no extra spacing. The height comes from the block and not from the
    // number of lines the text would need.
    EXPECT_EQ(left.elements[0].box.height(), 60);
    const QRect inkL = inkBox(left.image, left.elements[0].box);
    const QRect inkR = inkBox(right.image, right.elements[0].box);
    // The ink search reaches 3 dots below the box, so the top of a third line would show up if its
    // glyphs started there.
    EXPECT_LE(inkL.bottom(), 60);
    EXPECT_LT(inkL.left(), inkR.left());
    // The block is 120 dots wide, so right-justified ink must end within about 10 dots of its
    // edge.
    EXPECT_GE(inkR.right(), 110);
}

} // namespace
