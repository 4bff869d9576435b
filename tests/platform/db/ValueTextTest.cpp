// Numbers typed into number boxes: what is read, and what is refused with a reason.
#include "platform/db/ValueText.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <optional>

namespace {

struct TypedCase
{
    const char *text;
    std::optional<double> value; // read as this; none: refused
    const char *problem;         // the reason given with a refusal ("" for none)
};

void expectTyped(const QLocale &locale, std::initializer_list<TypedCase> cases)
{
    db::setNumberLocale(locale);
    // The number locale is shared state, so it goes back to the default one however this function
    // ends; otherwise later tests would read numbers by the locale chosen here.
    const auto restore = qScopeGuard([] { db::setNumberLocale(QLocale()); });
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(c.text);
        const db::TypedNumber n = db::readTypedNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(n.ok, c.value.has_value());
        // The value is compared exactly, and only when one is expected; after a refusal the test
        // asks nothing of it.
        if (c.value) {
            EXPECT_EQ(n.value, *c.value);
        }
        EXPECT_EQ(n.problem.toStdString(), c.problem);
    }
}

TEST(TypedNumber, APointNeverChangesTheMeaningOfANumberWhereTheCommaIsDecimal)
{
    for (const QLocale &locale : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish)}) {
        SCOPED_TRACE(locale.name().toStdString());
        expectTyped(locale, {
            {"12,5", 12.5, ""}, {"12.5", 12.5, ""}, {"1250", 1250, ""}, {"1,250", 1.25, ""},
            {"12.50", 12.5, ""}, {"1.2500", 1.25, ""}, {"0.500", 0.5, ""}, {".750", 0.75, ""}, {" -3.5 ", -3.5, ""},
            {"1.250", std::nullopt, "1.250: escreva 1250 ou 1,25 (não se sabe se o separador marca milhares ou decimais)."},
            {"-2.500", std::nullopt, "-2.500: escreva -2500 ou -2,5 (não se sabe se o separador marca milhares ou decimais)."},
            {"1234.567", std::nullopt, "1234.567: escreva 1234567 ou 1234,567 (não se sabe se o separador marca milhares ou decimais)."},
            {"1.234,5", std::nullopt, "1.234,5: escreva 1234,5 (separador de milhar não é lido)."},
            {"1,234.5", std::nullopt, "1,234.5: escreva 1234,5 (separador de milhar não é lido)."},
            {"1.250.000", std::nullopt, "1.250.000: escreva 1250000 (separador de milhar não é lido)."},
            {"doze", std::nullopt, ""}, {"1,2,3", std::nullopt, ""}, {"12.34,5", std::nullopt, ""},
            {"", std::nullopt, ""}, {".", std::nullopt, ""}, {"nan", std::nullopt, ""}, {"12,5 kg", std::nullopt, ""},
        });
    }
}

// The roles are swapped here: 1.250 is simply 1.25, while 1,250 could be 1250 or 1.25. In 1,5 the
// comma cannot group thousands, so only one spelling is offered.
TEST(TypedNumber, InEnglishACommaIsRefusedWithTheWayToWriteTheNumber)
{
    // The Portuguese source texts: no catalogue is loaded here.
    expectTyped(QLocale(QLocale::English, QLocale::UnitedStates), {
        {"12.5", 12.5, ""}, {"1.250", 1.25, ""}, {"1250", 1250, ""},
        {"1,250", std::nullopt, "1,250: escreva 1250 ou 1.25 (não se sabe se o separador marca milhares ou decimais)."},
        {"1,5", std::nullopt, "1,5: escreva 1.5 (o separador decimal é \".\")."},
        {"1,500.25", std::nullopt, "1,500.25: escreva 1500.25 (separador de milhar não é lido)."},
        {"1.500,25", std::nullopt, "1.500,25: escreva 1500.25 (separador de milhar não é lido)."},
    });
}

} // namespace
