/*
 * Tests the comparison of an NF-e access key with the data typed from the invoice, together with
 * the modulo 11 digit and the space and zero helpers. The key check answers in two ways, and both
 * are pinned down: disagreements come back as text, empty when there are none, while a character
 * that can't be converted raises platform::Error. Most tests run a table of cases, with the case's
 * name or input traced so that a failure shows which row it was. Messages are compared whole, so
 * spaces, accents and line ends count.
 */
#include "check/DigitoModulo11.h"
#include "check/NFeChaveAcesso.h"
#include "check/TextHelpers.h"
#include "platform/Error.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Check digits worked out apart from the code under test.
// UF 35, March 2024, CNPJ 12345678000195, model 55, series 1, number 123.
const QString byCnpj = QStringLiteral("35240312345678000195550010000001231234567899");
// The same with the CPF 123.456.789-09 as issuer.
const QString byCpf = QStringLiteral("35240300012345678909550010000001231234567891");
// Series 895 (NF-e avulsa), issuer CPF 123.456.789-09.
const QString looseSeries = QStringLiteral("35240300012345678909558950000001231234567892");
// Alphanumeric CNPJ KSP416L8000109, October 2024.
const QString alphanumeric = QStringLiteral("352410KSP416L8000109550010000001231999999993");

// The space before the line break is part of the expected text.
const QString head = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n");
const QString tail = QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");

// Builds the report of one or more disagreements: each line is indented by three spaces and ended
// by CR LF, and the closing sentence has no line break. The length and check digit messages come
// without this frame.
QString framed(const QStringList &lines)
{
    QString text = head;
    for (const QString &line : lines)
        text += QStringLiteral("   ") + line + QStringLiteral("\r\n");
    return text + tail;
}

// Positions count from 1, as the key's layout is usually given: 1-2 state, 3-6 year and month,
// 7-20 issuer, 21-22 model, 23-25 series, 26-34 number, 44 check digit. So withChar(byCnpj, 44,
// u'0') spoils only the check digit. The key is taken by value, leaving the constant untouched.
QString withChar(QString key, int position, QChar character)
{
    key[position - 1] = character;
    return key;
}

// The defaults agree with byCnpj, so a case names only what it changes. Designated initializers
// must follow the order of declaration, so a new field's place matters to the cases that use it.
struct KeyCase
{
    const char *name;
    QString key;
    int uf = 35;
    QString cnpj = QStringLiteral("12345678000195");
    // The key holds only year and month, 2403 here, so the day plays no part.
    QDate date = QDate(2024, 3, 15);
    int modelo = 55;
    int serie = 1;
    int numero = 123;
    QString cpf = QString();
    QString expected;
};

// The checks run in stages: a wrong length or check digit is reported alone, and without a CNPJ
// nothing further is compared. Otherwise the disagreements are gathered in a fixed order: state,
// month, year, issuer, model, series, number.
TEST(ConsisteChaveAcessoNFeTest, ReportsLengthCheckDigitAndEachDisagreementInOrder)
{
    const QString lengthMessage = QStringLiteral("Chave de Acesso deve possuir 44 dígitos\r\n");
    const QString invalidMessage = QStringLiteral("Chave de Acesso Inválida!\r\n");
    const QString otherCnpj = QStringLiteral("99888777000166");
    const QString otherCpf = QStringLiteral("98765432100");

    // The issuer is reported only when a CPF is given too and neither number matches. A shorter
    // CNPJ is padded to 14 first: 12345678909 becomes 00012345678909, the issuer in byCpf. Series
    // 890 to 899 skip the issuer, yet the series itself is still compared, so 895 against the
    // default 1 is reported.
    const KeyCase cases[] = {
        {.name = "43 characters", .key = byCnpj.left(43), .expected = lengthMessage},
        {.name = "45 characters", .key = byCnpj + u'1', .expected = lengthMessage},
        {.name = "empty key", .key = QString(), .cnpj = QString(), .expected = lengthMessage},
        {.name = "wrong check digit stops further checks", .key = withChar(byCnpj, 44, u'0'), .uf = 41,
         .cnpj = otherCnpj, .modelo = 65, .cpf = otherCpf, .expected = invalidMessage},
        {.name = "letter as check digit", .key = withChar(byCnpj, 44, u'X'), .expected = invalidMessage},
        {.name = "no CNPJ: only length and digit", .key = byCnpj, .uf = 41, .cnpj = QString(),
         .date = QDate(2020, 1, 1), .modelo = 65, .serie = 7, .numero = 8, .cpf = otherCpf, .expected = QString()},
        {.name = "everything agrees", .key = byCnpj, .expected = QString()},
        {.name = "state", .key = byCnpj, .uf = 41, .expected = framed({"Estado inválido"})},
        {.name = "month", .key = byCnpj, .date = QDate(2024, 4, 15), .expected = framed({"Mês Inválido"})},
        {.name = "year", .key = byCnpj, .date = QDate(2025, 3, 15), .expected = framed({"Ano Inválido"})},
        {.name = "issuer differs, no CPF given", .key = byCnpj, .cnpj = otherCnpj, .expected = QString()},
        {.name = "issuer differs from CNPJ and CPF", .key = byCnpj, .cnpj = otherCnpj, .cpf = otherCpf,
         .expected = framed({"CNPJ/CPF inválido"})},
        {.name = "CNPJ shorter than 14 is zero-padded", .key = byCpf, .cnpj = QStringLiteral("12345678909"),
         .cpf = otherCpf, .expected = QString()},
        {.name = "issuer matches the CPF", .key = byCpf, .cnpj = otherCnpj, .cpf = QStringLiteral("12345678909"),
         .expected = QString()},
        {.name = "model", .key = byCnpj, .modelo = 65, .expected = framed({"Modelo inválido"})},
        {.name = "series", .key = byCnpj, .serie = 2, .expected = framed({"Série inválida"})},
        {.name = "number", .key = byCnpj, .numero = 124, .expected = framed({"Número inválido"})},
        {.name = "series 890-899 skips the issuer but not the series", .key = looseSeries, .cnpj = otherCnpj,
         .cpf = otherCpf, .expected = framed({"Série inválida"})},
        {.name = "series 890-899 that agrees", .key = looseSeries, .cnpj = otherCnpj, .serie = 895,
         .cpf = otherCpf, .expected = QString()},
        {.name = "several, in order", .key = byCnpj, .uf = 41, .cnpj = otherCnpj, .date = QDate(2024, 4, 15),
         .numero = 9, .cpf = otherCpf,
         .expected = framed({"Estado inválido", "Mês Inválido", "CNPJ/CPF inválido", "Número inválido"})},
        {.name = "all of them", .key = byCnpj, .uf = 41, .cnpj = otherCnpj, .date = QDate(2023, 5, 1),
         .modelo = 65, .serie = 3, .numero = 9, .cpf = otherCpf,
         .expected = framed({"Estado inválido", "Mês Inválido", "Ano Inválido", "CNPJ/CPF inválido",
                             "Modelo inválido", "Série inválida", "Número inválido"})},
        {.name = "alphanumeric CNPJ, digit only", .key = alphanumeric, .cnpj = QString(), .expected = QString()},
        {.name = "alphanumeric CNPJ that agrees", .key = alphanumeric, .cnpj = QStringLiteral("KSP416L8000109"),
         .date = QDate(2024, 10, 2), .expected = QString()},
        {.name = "alphanumeric CNPJ that differs", .key = alphanumeric, .date = QDate(2024, 10, 2),
         .cpf = otherCpf, .expected = framed({"CNPJ/CPF inválido"})},
        {.name = "alphanumeric CNPJ, wrong digit", .key = withChar(alphanumeric, 44, u'4'), .cnpj = QString(),
         .expected = invalidMessage},
        {.name = "alphanumeric CNPJ, letter changed", .key = withChar(alphanumeric, 7, u'L'),
         .expected = invalidMessage},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The time of 10:30 gives the date value a fraction of a day, which the month and year
        // comparison has to ignore.
        EXPECT_EQ(ConsisteChaveAcessoNFe(c.key, c.uf, c.cnpj, platform::toTDateTime(QDateTime(c.date, QTime(10, 30))), c.modelo, c.serie,
                                         c.numero, c.cpf),
                  c.expected);
    }
}

// Upper-case letters are accepted only in positions 7 to 20. The alphanumeric key agrees with a
// letter counting as its character code less 48, K as 27: the weighted sum is 1471, the remainder
// 8 and the digit 3. A letter at position 44 doesn't raise; the test above expects the invalid-key
// message for it.
TEST(ConsisteChaveAcessoNFeTest, NonDigitsOutsideTheIssuerLettersAreConversionErrors)
{
    const struct
    {
        const char *name;
        QString key;
        QString message;
    } cases[] = {
        {"letter in the state", withChar(byCnpj, 1, u'A'), "'A' não é um valor inteiro válido"},
        {"letter in the model", withChar(byCnpj, 21, u'B'), "'B' não é um valor inteiro válido"},
        {"letter in the unexamined part", withChar(byCnpj, 43, u'Z'), "'Z' não é um valor inteiro válido"},
        {"lower-case letter in the issuer", withChar(alphanumeric, 7, u'k'), "'k' não é um valor inteiro válido"},
        {"punctuation in the issuer", withChar(byCnpj, 10, u'.'), "'.' não é um valor inteiro válido"},
        {"space in the year", withChar(byCnpj, 3, u' '), "' ' não é um valor inteiro válido"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional means that nothing was raised, which differs from an error with an
        // empty message.
        std::optional<QString> raised;
        try {
            // With no CNPJ the fields aren't compared, so the error has to come from working out
            // the check digit, even for a letter in the state.
            ConsisteChaveAcessoNFe(c.key, 35, QString(), platform::toTDateTime(QDateTime::currentDateTime()), 55, 0, 0, QString());
        } catch (const platform::Error &e) {
            raised = e.message();
        }
        EXPECT_EQ(raised, std::optional<QString>(c.message));
    }
}

// Trimming stops at the first other character: in the last case the final space goes, and the tab
// before it stays. Spaces inside the text are kept.
TEST(TextHelpersTest, TrimOnlySpacesFromTheirSide)
{
    EXPECT_EQ(TiraEspacosDireita("  a b  "), "  a b");
    EXPECT_EQ(TiraEspacosEsquerda("  a b  "), "a b  ");
    EXPECT_EQ(TiraEspacos("  a b  "), "a b");
    EXPECT_EQ(TiraEspacos("    "), "");
    EXPECT_EQ(TiraEspacos(""), "");
    EXPECT_EQ(TiraEspacos("\ta\t "), "\ta\t"); // only U+0020 is a space here
}

TEST(TextHelpersTest, RepeatAndPadWithZeros)
{
    EXPECT_EQ(RepeteCaractere(u'x', 3), "xxx");
    EXPECT_EQ(RepeteCaractere(u'x', 0), "");
    EXPECT_EQ(RepeteCaractere(u'x', -2), "");
    EXPECT_EQ(ZerosEsquerda("123", 5), "00123");
    // Four characters get one zero, making "0 123"; dropping the space leaves four, so the result
    // can be shorter than the width asked for.
    EXPECT_EQ(ZerosEsquerda(" 123", 5), "0123"); // the space takes a zero's place, then goes
    EXPECT_EQ(ZerosEsquerda("1234567", 5), "1234567");
    EXPECT_EQ(ZerosEsquerda("", 3), "000");
}

// Weights rise from 2 at the rightmost digit up to the limit, then start again. For "123" the sum
// is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 11 - 5 = 6. Remainders 0 and 1 both give
// digit 0.
TEST(DigitoModulo11Test, DigitAndRawRemainder)
{
    const struct
    {
        const char *digits;
        int limit;
        const char *digit;
        // The remainder itself, returned when the last argument is true; it may have two
        // characters, as with 10.
        const char *raw;
    } cases[] = {
        {"123", 9, "6", "5"},
        {"1234567890", 9, "0", "0"},
        {"", 9, "0", "0"},
        {"5", 9, "1", "10"},         // remainder 10 gives digit 1
        {"11111111", 7, "1", "10"},  // weights 2..7 then 2, 3
        {"6", 9, "0", "1"},          // remainder 1 gives digit 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(DigitoModulo11(c.digits, c.limit, false), c.digit);
        EXPECT_EQ(DigitoModulo11(c.digits, c.limit, true), c.raw);
    }
    EXPECT_THROW(DigitoModulo11("12a", 9, false), platform::Error);
}

} // namespace
