// Every symbol the preview draws must read back as the field's data.
#include <gtest/gtest.h>

#include "BarcodeReader.h"
#include "platform/print/preview/LabelPreview.h"

using print::preview::PreviewElement;
using print::preview::renderLabel;

namespace {

// One field and the text its symbol must read back as. The pointers are not owned, so the texts
// must live until the tests have run.
struct SymbolCase
{
    const char *name;
    const char *zpl;
    const char *expected;
    // Chooses the reader: libdmtx when true, zbar otherwise.
    bool dataMatrix = false;
};

// Appends the check digit of the EAN and UPC codes. Digits are weighted 3, 1, 3, 1 from the right,
// so the same loop serves 11 and 12 digits. For 789123456789 the sum is 135 and the digit 10 - 5 =
// 5. The outer % 10 turns a 10 into 0 when the sum is a multiple of ten.
QString eanWithCheck(const QString &digits)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        const int d = digits[digits.size() - 1 - i].digitValue();
        sum += (i % 2 == 0) ? 3 * d : d;
    }
    return digits + QString::number((10 - sum % 10) % 10);
}

class BarcodeTest : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(BarcodeTest, ReadsBackAsTheFieldData)
{
    const SymbolCase &c = GetParam();
    // Module sizes are given in dots, but each label is drawn at both densities to show that the
    // symbol stays readable at either one.
    for (int dpi : {203, 300}) {
        const auto label = renderLabel(QByteArray(c.zpl), dpi);
        EXPECT_TRUE(label.problems.isEmpty()) << label.problems.join(QLatin1Char('\n')).toStdString();
        QList<PreviewElement> codes;
        for (const auto &e : label.elements)
            if (e.kind == PreviewElement::Kind::Barcode)
                codes << e;
        // Must stop here otherwise, since codes[0] is read next. The reader then sees just this
        // element's box, so bars drawn outside it are lost and the reading fails.
        ASSERT_EQ(codes.size(), 1) << c.name;
        const QStringList read = c.dataMatrix ? readDataMatrix(label.image, codes[0].box)
                                              : readBarcodes(label.image, codes[0].box);
        EXPECT_EQ(read, QStringList{QString::fromUtf8(c.expected)}) << c.name << " at " << dpi;
    }
}

// The fields leave the check digit out and the printer adds it, so the expected text needs it.
// These strings have static storage because the table keeps only their c_str().
const std::string ean13 = eanWithCheck(QStringLiteral("789123456789")).toStdString();
const std::string upca = eanWithCheck(QStringLiteral("01234567890")).toStdString();

// The expected text is the data without its ZPL control parts: >; selects a start code, #42 after
// ^FH# is the letter B, and the QR prefixes MA, QA and HA, are not encoded. The qr_1252 row sends
// one byte for é under ^CI27 and must read back as proper Unicode.
INSTANTIATE_TEST_SUITE_P(
    Symbols, BarcodeTest,
    ::testing::Values(
        SymbolCase{"code128", "^XA^FO40,40^BY2^BCN,100,Y,N,N^FD0001234500012345^FS^XZ", "0001234500012345"},
        SymbolCase{"code128_text", "^XA^FO40,40^BY3^BCN,80,Y,Y^FDLote A-17/B^FS^XZ", "Lote A-17/B"},
        SymbolCase{"code128_startC", "^XA^FO40,40^BY2^BCN,100,N^FD>;12345678^FS^XZ", "12345678"},
        SymbolCase{"code128_right", "^XA^FO40,40^BY2^BCR,100,Y^FDROT90^FS^XZ", "ROT90"},
        SymbolCase{"code128_inverted", "^XA^FO40,40^BY2^BCI,100,Y^FDROT180^FS^XZ", "ROT180"},
        SymbolCase{"code128_bottom", "^XA^FT40,400^BY2^BCB,100,Y^FDROT270^FS^XZ", "ROT270"},
        SymbolCase{"code128_hex", "^XA^FO40,40^BY2^BCN,100^FH#^FDA#42C^FS^XZ", "ABC"},
        SymbolCase{"ean13", "^XA^FO40,40^BY2^BEN,100,Y,N^FD789123456789^FS^XZ", ean13.c_str()},
        SymbolCase{"upca", "^XA^FO40,40^BY2^BUN,100,Y,N,Y^FD01234567890^FS^XZ", upca.c_str()},
        SymbolCase{"interleaved2of5", "^XA^FO40,40^BY2,3.0^B2N,100,Y,N,N^FD12345678^FS^XZ", "12345678"},
        SymbolCase{"code39", "^XA^FO40,40^BY2,2.5^B3N,N,100,Y,N^FDABC-123^FS^XZ", "ABC-123"},
        SymbolCase{"qr", "^XA^FO40,40^BQN,2,5^FDMA,Hello 123^FS^XZ", "Hello 123"},
        SymbolCase{"qr_utf8", "^XA^CI28^FO40,40^BQN,2,4^FDQA,Maçã Ação^FS^XZ", "Maçã Ação"},
        SymbolCase{"qr_1252", "^XA^CI27^FO40,40^BQN,2,4^FDHA,P\xe9 de moleque^FS^XZ", "Pé de moleque"},
        SymbolCase{"datamatrix", "^XA^FO40,40^BXN,6,200^FDLOTE 42^FS^XZ", "LOTE 42", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
