// GS1 symbols: drawn through zint's GS1 mode so a scanner reads their AIs, and every problem
// zint finds in their data listed with its AI.
#include <gtest/gtest.h>

#include "BarcodeReader.h"
#include "platform/print/preview/LabelPreview.h"

using print::preview::PreviewElement;
using print::preview::renderLabel;

namespace {

const char *const kBoxData = "(01)07891234567895(3102)001234(13)261215(17)270115(10)L1(21)00000057";
// What a scanner sends: no parentheses, FNC1 (ASCII 29) after an element of variable length.
const char *const kBoxRead = "01078912345678953102001234132612151727011510L1\x1d" "2100000057";

struct Gs1Case
{
    const char *name;
    const char *zpl;
    const char *bracketed; // the element's data and the interpretation line's GS1 form
    const char *read;      // empty: DataMatrix, read by libdmtx
};

class Gs1Symbol : public ::testing::TestWithParam<Gs1Case> {};

TEST_P(Gs1Symbol, ReadsBackWithItsAis)
{
    const Gs1Case &c = GetParam();
    for (int dpi : {203, 300}) {
        const auto label = renderLabel(QByteArray(c.zpl), dpi);
        EXPECT_TRUE(label.problems.isEmpty()) << label.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(label.gs1Problems.isEmpty());
        ASSERT_EQ(label.elements.size(), 1);
        const PreviewElement &e = label.elements.first();
        EXPECT_EQ(e.data, QString::fromLatin1(c.bracketed));
        if (*c.read == 0) {
            const QStringList read = readDataMatrix(label.image, e.box);
            ASSERT_EQ(read.size(), 1) << "at " << dpi;
            // libdmtx leaves every FNC1 out.
            EXPECT_EQ(read.first(), QStringLiteral("0107891234567895" "10L1" "2100000057"));
            continue;
        }
        const auto read = readSymbols(label.image, e.box);
        ASSERT_EQ(read.size(), 1) << c.name << " at " << dpi;
        EXPECT_TRUE(read.first().gs1) << c.name << " at " << dpi;
        EXPECT_EQ(read.first().data, QString::fromLatin1(c.read)) << c.name << " at " << dpi;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, Gs1Symbol,
    ::testing::Values(
        Gs1Case{"mode_d", "^XA^PW1200^FO30,40^BY2^BCN,120,Y,N,N,D^FD(01)07891234567895(3102)001234(13)261215(17)270115(10)L1(21)00000057^FS^XZ",
                kBoxData, kBoxRead},
        Gs1Case{"mode_d_spaced", "^XA^FO30,40^BY2^BCN,120,Y,N,N,D^FD(01) 07891234567895 (10) L1^FS^XZ",
                "(01)07891234567895(10)L1", "0107891234567895" "10L1"},
        // Subset C, FNC1, the fixed elements run together, subset B for the lot, FNC1 before the serial.
        Gs1Case{"fnc1", "^XA^PW1200^FO30,40^BY2^BCN,120,Y,N,N^FD>;>80107891234567895310200123413261215172701151>60L1>8>52100000057^FS^XZ",
                kBoxData, kBoxRead},
        // An AI of four digits that is not of predefined length: zint tells where the AI ends.
        Gs1Case{"fnc1_four_digit_ai", "^XA^FO30,40^BY2^BCN,120,Y,N,N^FD>;>801078912345678957003261215123>60^FS^XZ",
                "(01)07891234567895(7003)2612151230", "01078912345678957003" "2612151230"},
        // A parenthesis of element data is data, not an AI.
        Gs1Case{"fnc1_parenthesis_in_data", "^XA^FO30,40^BY2^BCN,120,Y,N,N^FD>;>80107891234567895>610A(1)^FS^XZ",
                "(01)07891234567895(10)A\\(1\\)", "0107891234567895" "10A(1)"},
        Gs1Case{"datamatrix", "^XA^FO30,40^BXN,6,200,,,,_^FD_1010789123456789510L1_12100000057^FS^XZ",
                "(01)07891234567895(10)L1(21)00000057", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Each kind of problem zint finds, named with its AI and the field it is in.
TEST(Gs1Problems, EachKindNamesItsAiAndField)
{
    const struct
    {
        const char *data;
        const char *ai;
        const char *says;
    } cases[] = {
        {"(01)07891234567890(3102)001234", "01", "dígito verificador '0' errado, o certo é '5'"},
        {"(01)0789123456789(3102)001234", "01", "comprimento 13 não permitido"},
        {"(01)07891234567895(3102)0012A4", "3102", "caractere não numérico 'A'"},
        {"(01)07891234567895(13)261340", "13", "mês '13' inválido"},
        {"(01)07891234567895(17)270230", "17", "dia '30' inválido"},
        {"(01)07891234567895(23)12", "23", "AI desconhecido"},
        {"(01)07891234567895(10)L#1", "10", "caractere '#' não permitido"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data);
        const QByteArray zpl = QByteArray("^XA^FO30,40^BY2^BCN,120,Y,N,N,D^FD") + c.data + "^FS^XZ";
        const auto label = renderLabel(zpl, 203);
        ASSERT_EQ(label.gs1Problems.size(), 1) << label.gs1Problems.join(QLatin1Char('\n')).toStdString();
        const QString problem = label.gs1Problems.first();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Código GS1 ^BC em 30,40: AI (%1) ").arg(QLatin1String(c.ai))))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.says))) << problem.toStdString();
        EXPECT_TRUE(label.problems.contains(problem));
        EXPECT_EQ(print::preview::gs1Problems(zpl), label.gs1Problems);
    }
}

// zint stops at the first problem of a symbol; the list has them all, in the data's order,
// whether the data is written with parentheses or with FNC1.
TEST(Gs1Problems, EveryProblemOfASymbolIsListed)
{
    const QByteArray bracketed =
        "^XA^FO30,40^BY2^BCN,120,Y,N,N,D^FD(01)07891234567890(3102)0012A4(13)261340(17)270230(10)L#1(21)7^FS^XZ";
    const QByteArray fnc1 =
        "^XA^FO30,40^BY2^BCN,120,Y,N,N^FD>;>80107891234567890>63102001 2A4>513261340172702301>60L#1>8>521>67^FS^XZ";
    QStringList ais;
    for (const QByteArray &zpl : {bracketed, QByteArray(fnc1).replace(' ', "")}) {
        const auto label = renderLabel(zpl, 203);
        QStringList found;
        for (const QString &p : label.gs1Problems)
            found << p.section(QStringLiteral("AI ("), 1).section(QLatin1Char(')'), 0, 0);
        EXPECT_EQ(found, (QStringList{"01", "3102", "13", "17", "10"})) << label.gs1Problems.join(QLatin1Char('\n')).toStdString();
        // The symbol is still drawn: the problems are warnings to zint.
        ASSERT_EQ(label.elements.size(), 1);
        EXPECT_EQ(label.elements.first().data,
                  QStringLiteral("(01)07891234567890(3102)0012A4(13)261340(17)270230(10)L#1(21)7"));
    }
}

// Data zint cannot split into element strings is named as a whole; nothing else of the label
// is lost.
TEST(Gs1Problems, MalformedDataIsNamedAsAWhole)
{
    const auto label = renderLabel("^XA^FO30,40^BY2^BCN,120,Y,N,N,D^FD(01)07891234567895(3102^FS^FO30,300^A0N,30,30^FDok^FS^XZ", 203);
    ASSERT_EQ(label.gs1Problems.size(), 1);
    EXPECT_TRUE(label.gs1Problems.first().contains(QStringLiteral("parênteses sem par")))
        << label.gs1Problems.first().toStdString();
    ASSERT_EQ(label.elements.size(), 1);
    EXPECT_EQ(label.elements.first().data, QStringLiteral("ok"));
}

} // namespace
