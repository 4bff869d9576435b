/*
 * Checks the value layer of the SOAP platform and its registries on literal inputs. The value
 * tests convert text to decimals and date-times and back, then push variant values and raw text
 * through the xsd conversions, expecting Error for what a type cannot hold. The registry test uses
 * local registries, so nothing it adds reaches the shared ones.
 */
#include "platform/soap/SoapError.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/XsdSimple.h"
#include "platform/soap/XsValues.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace soap;

TEST(XsValues, DecimalAndDateTimeTexts)
{
    // Spaces around the number and a leading plus are dropped, but the digits stay as written:
    // 12.50 keeps its zero and 7. its point. The 39-digit case would lose digits if it passed
    // through a double.
    const std::pair<QString, QString> decimals[] = {
        {"0", "0"}, {"+12.50", "12.50"}, {"-0.001", "-0.001"}, {" 7. ", "7."}, {".5", ".5"},
        {"123456789012345678901234567890.123456789", "123456789012345678901234567890.123456789"},
    };
    for (const auto &[in, out] : decimals)
        EXPECT_EQ(XsDecimal::fromText(in).text(), out) << in.toStdString();
    // Exponents and decimal commas are refused, and so is a point without any digit.
    for (const char *bad : {"", "1e5", "1,5", "abc", "--1", "."})
        EXPECT_THROW(XsDecimal::fromText(QString::fromLatin1(bad)), Error) << bad;
    // Doubles must come out in a form fromText accepts: 0.1 without binary noise, and 1e21 written
    // out as 1 and 21 zeros instead of with an exponent.
    EXPECT_EQ(XsDecimal::fromDouble(0.1).text(), "0.1");
    EXPECT_EQ(XsDecimal::fromDouble(1e21).text(), "1000000000000000000000");

    // A missing offset stays missing, and Z and numeric offsets are kept rather than converted.
    // Fractions come out with three digits, .5 as .500 and .1234567 as .123. Hour 24 becomes
    // midnight of the next day, here 1 February.
    const std::pair<QString, QString> times[] = {
        {"2024-01-31T23:59:58", "2024-01-31T23:59:58"},
        {"2024-01-31T23:59:58Z", "2024-01-31T23:59:58Z"},
        {"2024-01-31T23:59:58.5-03:00", "2024-01-31T23:59:58.500-03:00"},
        {"2024-01-31T08:00:00.1234567+05:30", "2024-01-31T08:00:00.123+05:30"},
        {"2024-01-31T24:00:00", "2024-02-01T00:00:00"},
    };
    for (const auto &[in, out] : times)
        EXPECT_EQ(XsDateTime::fromText(in).text(), out) << in.toStdString();
    for (const char *bad : {"2024-02-30T00:00:00", "2024-01-31", "31/01/2024 10:00", "2024-01-31T10:00:00+25:00"})
        EXPECT_THROW(XsDateTime::fromText(QString::fromLatin1(bad)), Error) << bad;
}

TEST(XsValues, SimpleTypesRefuseValuesOutOfTheirRange)
{
    struct Case { Value value; const char *type; QString text; };
    std::vector<Case> ok;
    ok.push_back({Value(true), "boolean", "true"});
    ok.push_back({Value("0"), "boolean", "false"});
    ok.push_back({Value(255), "unsignedByte", "255"});
    // The cast comes before the shift because shifting a plain int by 40 bits is undefined.
    ok.push_back({Value(qint64(1) << 40), "long", "1099511627776"});
    // A double passes as int when it has no fraction; 2.5 is among the refused values below.
    ok.push_back({Value(2.0), "int", "2"});
    ok.push_back({Value(QVariant(QByteArray("\x01\x02"))), "base64Binary", "AQI="});
    ok.push_back({Value(QVariant(QDate(2024, 5, 6))), "date", "2024-05-06"});
    ok.push_back({Value(QVariant(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), QTimeZone::utc()))), "dateTime", "2024-05-06T07:08:09Z"});
    ok.push_back({Value(12), "anyType", "12"});
    for (const Case &k : ok)
        EXPECT_EQ(xsd::toText(k.value, QString::fromLatin1(k.type)), k.text) << k.type;

    // Several of these sit just past a limit: 256 is one above the largest unsignedByte, and 2 to
    // the power 40, accepted as long above, does not fit an int.
    std::vector<std::pair<Value, const char *>> bad;
    bad.emplace_back(Value(256), "unsignedByte");
    bad.emplace_back(Value(-1), "unsignedLong");
    bad.emplace_back(Value(qint64(1) << 40), "int");
    bad.emplace_back(Value(2.5), "int");
    bad.emplace_back(Value("sim"), "boolean");
    bad.emplace_back(Value("1,5"), "decimal");
    bad.emplace_back(Value("x"), "gYear");
    for (const auto &[value, type] : bad)
        EXPECT_THROW(xsd::toText(value, QString::fromLatin1(type)), Error) << type;

    // The opposite direction, from text to value, has to refuse bad input as well. The list type
    // is spelled out because nested braces cannot be deduced in a range-for.
    for (const auto &[text, type] : std::initializer_list<std::pair<const char *, const char *>>{
             {"300", "unsignedByte"}, {"-1", "unsignedLong"}, {"1.5", "int"}, {"yes", "boolean"}, {"@@", "base64Binary"}})
        EXPECT_THROW(xsd::fromText(QString::fromLatin1(text), QString::fromLatin1(type)), Error) << text;
}

// Types are keyed by name and namespace together, interfaces by name alone. A refused type gives
// null and a refused interface or operation gives false, leaving the earlier entry in place.
TEST(Registries, KeepTheFirstRegistrationOfANameInANamespace)
{
    TypeRegistry types;
    RemotableType a{"Carga", "urn:a"};
    EXPECT_NE(types.add(a), nullptr);
    EXPECT_EQ(types.add(a), nullptr);
    RemotableType b{"Carga", "urn:b"};
    EXPECT_NE(types.add(b), nullptr);
    RemotableType twice{"Dupla", "urn:a"};
    PropertyInfo x;
    x.name = "X";
    x.type = TypeRef::xsd("int");
    twice.properties = {x, x};
    EXPECT_EQ(types.add(twice), nullptr);
    RemotableType noItems{"ArrayOfX", "urn:a", TypeKind::Array};
    EXPECT_EQ(types.add(noItems), nullptr);
    // Just the two Carga types count; the repeated one, the one with a duplicate property and the
    // array without an item left no trace.
    EXPECT_EQ(types.count(), 2);
    EXPECT_EQ(types.find(u"Carga", u"urn:b")->ns, "urn:b");
    EXPECT_EQ(types.find(u"Carga", u"urn:c"), nullptr);

    InvokableRegistry interfaces;
    EXPECT_TRUE(interfaces.registerInterface("ICargas", "http://tempuri.org/", "utf-8"));
    EXPECT_FALSE(interfaces.registerInterface("ICargas", "urn:outro", "utf-8"));
    interfaces.registerSoapAction(u"ICargas", "http://tempuri.org/ICargas/%operationName%");
    interfaces.registerStyle(u"ICargas", MessageStyle::Document);
    EXPECT_TRUE(interfaces.registerOperation(u"ICargas", OperationInfo{"FecharCarga"}));
    EXPECT_FALSE(interfaces.registerOperation(u"ICargas", OperationInfo{"FecharCarga"}));
    EXPECT_FALSE(interfaces.registerOperation(u"INada", OperationInfo{"FecharCarga"}));
    const InterfaceInfo *i = interfaces.find(u"ICargas");
    ASSERT_NE(i, nullptr);
    // Still the namespace of the first registration, not the urn:outro of the refused one.
    EXPECT_EQ(i->ns, "http://tempuri.org/");
    EXPECT_EQ(i->style, MessageStyle::Document);
    EXPECT_EQ(i->operations.size(), 1u);
}
