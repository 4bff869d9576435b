/*
 * Checks how barcode element strings are cut into application identifiers and data, how the
 * bracketed form is read, and how dates and check digits are worked out. The elements() helper
 * writes a whole parse as one line of text, with a problem shown as its enum number, so a single
 * comparison covers it.
 */
#include <gtest/gtest.h>

#include "platform/Gs1Table.h"

namespace {

// "ai=data!problem" per element, "!" only when there is a problem.
std::string elements(const QList<gs1::Element> &list)
{
    QStringList out;
    for (const gs1::Element &e : list)
        out << e.ai + '=' + e.data + (e.problem == gs1::Problem::None ? QString() : '!' + QString::number(int(e.problem)));
    return out.join(' ').toStdString();
}

} // namespace

TEST(Gs1Table, SplitsElementStringsByPredefinedLengthsAndSeparators)
{
    const QChar gs(0x1d);
    const int unknown = int(gs1::Problem::UnknownAi), check = int(gs1::Problem::CheckDigit),
              length = int(gs1::Problem::Length), split = int(gs1::Problem::Split);
    struct Case { QString data; std::string split; };
    // In the first case 01 takes 14 digits and 3102 takes six, so both end without a separator; 10
    // has variable length and runs to the end of the data.
    const Case cases[] = {
        {"0107891234567895" "3102001250" "10L123", "01=07891234567895 3102=001250 10=L123"},
        {"10L1" + QString(gs) + "0107891234567895", "10=L1 01=07891234567895"},
        // A separator after a predefined-length element is allowed.
        {"0107891234567895" + QString(gs) + "21S", "01=07891234567895 21=S"},
        // Unknown AI of predefined length: reported, the rest read.
        {"19123456" "10L", "19=123456!" + std::to_string(unknown) + " 10=L"},
        // Unknown AI of variable length: up to the separator.
        {"252ABC" + QString(gs) + "10L", "252=ABC!" + std::to_string(unknown) + " 10=L"},
        // An AI prefix nobody uses: skipped up to the separator.
        {"55XYZ" + QString(gs) + "10L", "55=55XYZ!" + std::to_string(split) + " 10=L"},
        {"0107891234567890", "01=07891234567890!" + std::to_string(check)},
        // Cut short by a separator.
        {"01078912345" + QString(gs) + "10L", "01=078912345!" + std::to_string(length) + " 10=L"},
        {"00078912340000000019" "02" "17891234010015" "3702", "00=078912340000000019 02=17891234010015 37=02"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(elements(gs1::parseElementStrings(c.data, gs)), c.split) << c.data.toStdString();

    QList<gs1::Element> typed;
    ASSERT_TRUE(gs1::parseBracketed(u"(01)07891234567895(3103)001250(252)X(10)L 1", &typed));
    EXPECT_EQ(elements(typed), "01=07891234567895 3103=001250 252=X!" + std::to_string(unknown) + " 10=L 1!"
                                   + std::to_string(int(gs1::Problem::Character)));
    // The last digit of 3103 gives the decimals, so 001250 stands for 1.250.
    EXPECT_EQ(typed[1].definition->decimals, 3);
    EXPECT_FALSE(gs1::parseBracketed(u"0107891234567895", &typed));
}

TEST(Gs1Table, DatesFollowTheSlidingCenturyAndDayZero)
{
    const QDate today(2026, 12, 18);
    // Day 00 means the last day of the month, hence 29 February in leap year 2024. Seen from 2026,
    // year 76 is 50 ahead and stays in this century, while 77 would be 51 ahead and falls back to
    // 1977.
    EXPECT_EQ(gs1::date(u"270200", today), QDate(2027, 2, 28));
    EXPECT_EQ(gs1::date(u"240200", today), QDate(2024, 2, 29));
    EXPECT_EQ(gs1::date(u"761231", today), QDate(2076, 12, 31));
    EXPECT_EQ(gs1::date(u"770101", today), QDate(1977, 1, 1));
    EXPECT_FALSE(gs1::date(u"271301", today).isValid());
    EXPECT_FALSE(gs1::date(u"270230", today).isValid());
    EXPECT_TRUE(gs1::checkDigitValid(u"078912340000000019"));
    // Weights 3 and 1 alternate from the right over the first 13 digits and sum to 65; 5 more
    // reach 70. The given last digit, 6, plays no part.
    EXPECT_EQ(gs1::expectedCheckDigit(u"17891234010016"), QChar('5'));
}
