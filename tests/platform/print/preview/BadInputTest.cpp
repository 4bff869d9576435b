// Printer text that is cut, oversized or not printer text at all still gives a picture, a list of
// problems and a canvas no larger than the limits.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/print/preview/LabelPreview.h"

using print::preview::PreviewLimits;
using print::preview::renderLabel;
using print::preview::renderLabels;

namespace {

// Matches a part of the text, so a case can name just the command or the limit it expects to see.
bool mentions(const QStringList &problems, const QString &part)
{
    for (const QString &p : problems)
        if (p.contains(part))
            return true;
    return false;
}

struct BadCase
{
    // Also becomes the test's name, where GoogleTest accepts only letters, digits and underscores.
    const char *name;
    QByteArray zpl;
    QStringList expectedProblems; // parts of problem texts
    // Rows that leave it out accept a picture with no elements at all.
    int minElements = 0;
};

class BadInputTest : public ::testing::TestWithParam<BadCase> {};

// Renders one bad input with the default limits and checks what must hold for every input: a
// picture exists, it stays within the limits for side, area and element count, and each expected
// text appears in some problem. The minimum element count shows that the sound fields of a damaged
// label are still drawn.
TEST_P(BadInputTest, PictureAndProblems)
{
    const BadCase &c = GetParam();
    const PreviewLimits limits;
    const auto label = renderLabel(c.zpl, 203, limits);
    // Stops here on a null image, whose size of 0 by 0 would pass the upper limits below.
    ASSERT_FALSE(label.image.isNull());
    EXPECT_LE(label.image.width(), limits.maxCanvasDots);
    EXPECT_LE(label.image.height(), limits.maxCanvasDots);
    // One factor is widened first so that the product is worked out in 64 bits.
    EXPECT_LE(qint64(label.image.width()) * label.image.height(), limits.maxCanvasArea);
    EXPECT_LE(label.elements.size(), limits.maxElements);
    EXPECT_GE(label.elements.size(), c.minElements);
    for (const QString &part : c.expectedProblems)
        EXPECT_TRUE(mentions(label.problems, part))
            << "missing \"" << part.toStdString() << "\" in:\n" << label.problems.join(QLatin1Char('\n')).toStdString();
}

// The seed is fixed, so every run gets the same bytes and a failure can be repeated. bounded(256)
// leaves out its upper end and gives 0 to 255. The array may start uninitialized because the loop
// writes every byte.
QByteArray garbage()
{
    QRandomGenerator random(17);
    QByteArray bytes(256 * 1024, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Each field is 21 + 300 + 3 = 324 bytes, so it takes 3237 of them to pass one megabyte. That is
// well above the 2000 elements the one_megabyte row expects to be kept.
QByteArray megabyteLabel()
{
    QByteArray zpl = "^XA^PW812^LL1218";
    const QByteArray field = "^FO10,10^A0N,20,20^FD" + QByteArray(300, 'x') + "^FS";
    while (zpl.size() < 1024 * 1024)
        zpl += field;
    return zpl + "^XZ";
}

// Asks for 3000 QR codes of 500 digits each, which is costly to draw. The row using it expects
// problems that mention 2000 and 100, and at least 100 elements.
QByteArray manySymbols()
{
    QByteArray zpl = "^XA";
    for (int i = 0; i < 3000; ++i)
        zpl += "^FO10,10^BQN,2,10^FDQA," + QByteArray(500, '7') + "^FS";
    return zpl + "^XZ";
}

// In the cut rows a complete box comes before the cut, so one element must survive. The row
// huge_sizes has sizes far beyond any label and expects a problem naming 1500, with at least two
// of its fields still drawn. For binary_garbage no problem text is given, so only the limits are
// checked.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    ::testing::Values(
        BadCase{"unknown_command", "^XA^LRY^FO10,10^GB20,20,20^FS^XZ", {"^LR"}, 1},
        BadCase{"cut_in_a_field", "^XA^FO10,10^GB20,20,20^FS^FO10,40^A0N,30,30^FDabc", {"^FS", "^XZ"}, 1},
        BadCase{"cut_in_a_name", "^XA^FO10,10^GB20,20,20^FS^X", {"incompleto"}, 1},
        BadCase{"huge_width_and_length", "^XA^PW100000^LL100000^FO0,0^GB10,10,10^FS^XZ", {"100000"}, 1},
        BadCase{"huge_sizes",
                "^XA^FO0,0^A0N,32000,32000^FDX^FS^FO0,0^GB99999,99999,99999^FS^BY99^FO0,0^BCN,99999^FD123^FS^XZ",
                {"1500"}, 2},
        BadCase{"bad_barcode_data", "^XA^FO10,10^BEN,100^FDabc^FS^FO10,10^GB20,20,20^FS^XZ", {"^BE"}, 1},
        BadCase{"no_label", "just some text", {"^XA"}},
        BadCase{"binary_garbage", garbage(), {}},
        BadCase{"one_megabyte", megabyteLabel(), {"2000"}, 2000},
        BadCase{"many_large_symbols", manySymbols(), {"2000", "100"}, 100}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BadInput, PrinterSettingsDrawNothingAndAreNoProblem)
{
    // Of these settings only ^PQ2 leaves a trace in the result, as the quantity. ~SD20 stands
    // before ^XA and must not be reported as stray text either.
    const auto label = renderLabel("~SD20^XA^MD10^PR4^MNY^MMT^JUS^PON^FO10,10^GB20,20,20^FS^PQ2^XZ", 203);
    EXPECT_TRUE(label.problems.isEmpty()) << label.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(label.elements.size(), 1);
    EXPECT_EQ(label.quantity, 2);
}

// Garbage gives some problem list; its content depends on the bytes.
TEST(BadInput, GarbageIsReported)
{
    EXPECT_FALSE(renderLabel(garbage(), 203).problems.isEmpty());
}

TEST(BadInput, EveryLabelOfAText)
{
    QByteArray zpl;
    for (int i = 0; i < 30; ++i)
        zpl += "^XA^FO10,10^GB20,20,20^FS^PQ3^XZ";
    const auto labels = renderLabels(zpl, 203);
    // The text holds 30 labels, and the list is cut at maxLabels. It must be an ASSERT because
    // labels[0] and labels[1] are read next.
    ASSERT_EQ(labels.size(), PreviewLimits{}.maxLabels);
    EXPECT_EQ(labels[1].quantity, 3);
    // The notice about the cut is found on the first label and names the limit.
    EXPECT_TRUE(mentions(labels[0].problems, QString::number(PreviewLimits{}.maxLabels)));
}

} // namespace

namespace {

// Text that would print wrong is listed: bytes not in the label's code page, characters the
// printer's font cannot draw; text in its page lists nothing.
TEST(BadInput, TextNotInTheLabelsCodePageOrFont)
{
    // Each row expects exactly one problem or none, and the whole list is compared, so an extra
    // message fails too. Expected texts give the field's position, 10,20, from its ^FO. Literals
    // such as "\xA7" "as" are split because a is a hex digit and would extend the escape.
    const struct
    {
        const char *name;
        QByteArray zpl;
        const char *problem; // empty: none
    } cases[] = {
        {"ci28_with_1252_bytes", "^XA^CI28^FO10,20^A0N,30,30^FDFrigor\xEDtico Chapec\xF3^FS^XZ",
         "Texto em 10,20: bytes que não são UTF-8, mas a etiqueta diz ^CI28"},
        {"utf8_without_ci28", "^XA^FO10,20^A0N,30,30^FDPe\xC3\xA7" "as^FS^XZ",
         "Texto em 10,20: \"Peças\" em UTF-8, mas a etiqueta não diz ^CI28"},
        {"no_glyph", "^XA^CI28^FO10,20^A0N,30,30^FD" "\xE5\x86\xB7\xE8\x97\x8F" " 5 kg^FS^XZ",
         "Texto em 10,20: a fonte da impressora não desenha 冷 藏"},
        {"ci28_sound", "^XA^CI28^FO10,20^A0N,30,30^FDPe\xC3\xA7" "as Produ\xC3\xA7\xC3\xA3o^FS^XZ", ""},
        {"ci27_sound", "^XA^CI27^FO10,20^A0N,30,30^FDPe\xE7" "as^FS^XZ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = renderLabel(c.zpl, 203);
        // An empty text marks a sound label, whose list must be empty, not a list holding one
        // empty string.
        if (*c.problem == 0)
            EXPECT_TRUE(label.problems.isEmpty()) << label.problems.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(label.problems, QStringList{QString::fromUtf8(c.problem)});
    }
}

} // namespace
