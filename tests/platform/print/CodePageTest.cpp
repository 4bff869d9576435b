/*
 * Checks the conversion of text to the bytes of a printer's code page and back. encodeText writes
 * one named page, giving a character the page lacks its nearest letter or else a question mark.
 * encodeLabel does the same for a whole ZPL label, but the ^CI commands in it change the page
 * along the way, and it reports the characters that were lost.
 */
#include <gtest/gtest.h>

#include "platform/print/CodePage.h"

TEST(CodePage, Windows1252KeepsWhatItHasAndMarksTheRest)
{
    struct Case { QString text; QByteArray bytes; };
    // The dash, curly quotes, euro sign, Œ and ž lie in 0x80 to 0x9F, the range where windows-1252
    // differs from Latin-1.
    const Case cases[] = {
        {QStringLiteral("Peso Líquido: 12,5 Kg"), QByteArray("Peso L\xEDquido: 12,5 Kg")},
        {QStringLiteral("Ação – “€” Œ ž"), QByteArray("A\xE7\xE3o \x96 \x93\x80\x94 \x8C \x9E")},
        {QStringLiteral("牛肉 Ω"), QByteArray("?? ?")},
        {QString::fromUtf8("boi \xF0\x9F\x90\x82!"), QByteArray("boi ?!")}, // one character outside the BMP
        {QString(QChar(0x80)), QByteArray("?")},                           // a C1 control 1252 lacks
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(print::encodeText(c.text, QStringLiteral("windows-1252")), c.bytes);
    }
}

TEST(CodePage, ACharacterThePageLacksBecomesTheNearestLetter)
{
    struct Case { const char *page; QString text; QByteArray bytes; };
    // The first byte string is split after \xF3 because d is a hex digit and would otherwise be
    // taken into the escape.
    const Case cases[] = {
        {"windows-1252", QStringLiteral("Łódź Győr Čačak"), QByteArray("L\xF3" "dz Gyor Cacak")},
        {"windows-1252", QStringLiteral("Ħ ı ǅ ﬁ ①"), QByteArray("H i Dz fi 1")},
        {"windows-1252", QStringLiteral("Ω 牛"), QByteArray("? ?")},
        {"latin1", QStringLiteral("Šő€"), QByteArray("So?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(print::encodeText(c.text, QLatin1String(c.page)), c.bytes);
    }
}

TEST(CodePage, EveryByteDecodesAndEncodesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = print::decodeText(all, QStringLiteral("cp1252"));
    // Windows-1252 leaves a few byte values undefined; they too must decode to one character each
    // that encodes back to the same byte.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(print::encodeText(text, QStringLiteral("cp1252")), all);
}

TEST(CodePage, OtherPagesByName)
{
    const QString text = QStringLiteral("Ação €");
    EXPECT_EQ(print::encodeText(text, QStringLiteral("UTF-8")), text.toUtf8());
    EXPECT_EQ(print::encodeText(text, QStringLiteral("latin1")), QByteArray("A\xE7\xE3o ?"));
    // An unknown page name is treated as windows-1252, which has € at 0x80; latin1 above has no
    // place for it.
    EXPECT_EQ(print::encodeText(text, QStringLiteral("unknown-page")), QByteArray("A\xE7\xE3o \x80"));
}

TEST(CodePage, ALabelIsInThePageItsCiNames)
{
    struct Case { const char *name; QString zpl; QByteArray bytes; QString missing; };
    // ^CI28 switches to UTF-8 from that point on, and the next label starts again with the page
    // passed in, so its ç is the single byte E7. missing lists what became a question mark, once
    // per character, so Ł, written as L, is not in it.
    const Case cases[] = {
        {"ci28", QStringLiteral("^XA^CI28^FDPeças Ω^FS^XZ"), QStringLiteral("^XA^CI28^FDPeças Ω^FS^XZ").toUtf8(), {}},
        {"ci27", QStringLiteral("^XA^CI27^FDPeças Łó^FS^XZ"), QByteArray("^XA^CI27^FDPe\xE7" "as L\xF3^FS^XZ"), {}},
        {"none", QStringLiteral("^XA^FDPeças^FS^XZ"), QByteArray("^XA^FDPe\xE7" "as^FS^XZ"), {}},
        {"switch", QStringLiteral("^XA^FDç^FS^CI28^FDç^FS^XZ"), QByteArray("^XA^FD\xE7^FS^CI28^FD\xC3\xA7^FS^XZ"), {}},
        {"next label", QStringLiteral("^XA^CI28^FDç^XZ^XA^FDç^XZ"), QByteArray("^XA^CI28^FD\xC3\xA7^XZ^XA^FD\xE7^XZ"), {}},
        {"refused", QStringLiteral("^XA^FD冷藏 Ω Ł^FS^XZ"), QByteArray("^XA^FD?? ? L^FS^XZ"), QStringLiteral("冷藏Ω")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const print::LabelBytes label = print::encodeLabel(c.zpl, QStringLiteral("windows-1252"));
        EXPECT_EQ(label.bytes, c.bytes);
        EXPECT_EQ(label.missing, c.missing);
        if (c.missing.isEmpty()) {
            EXPECT_EQ(print::decodeLabel(label.bytes, QStringLiteral("windows-1252")), QString(c.zpl).replace(QStringLiteral("Ł"), QStringLiteral("L")));
        }
    }
    // The setting is the page of a label that names none.
    EXPECT_EQ(print::encodeLabel(QStringLiteral("^XAç"), QStringLiteral("utf-8")).bytes, QByteArray("^XA\xC3\xA7"));
}
