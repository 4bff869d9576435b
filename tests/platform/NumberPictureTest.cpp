/*
 * Formats numbers by picture strings and compares the text, with Brazilian separators in the table
 * and the C locale's at the end.
 */
#include <gtest/gtest.h>

#include "platform/NumberPicture.h"

TEST(NumberPicture, PicturesOfTheModule)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    struct Case
    {
        const char *picture;
        double value;
        const char *text;
    };
    // Halves round away from zero in decimal: 2.5 gives 3, -2.5 gives -3, and 2.675 gives 2,68
    // although its nearest double lies slightly below. Too few zeros do not cut digits off, as
    // 123456 under "000" shows.
    const Case cases[] = {
        {"00000000", 57, "00000057"},
        {"000", 7, "007"},
        {"0.000 Kg", 1.5, "1,500 Kg"},
        {"0.000 Kg", 0, "0,000 Kg"},
        {"#,##0.000", 1234567.8915, "1.234.567,892"},
        {"#,##0.000", -0.5, "-0,500"},
        {"#####0.00", 3.14159, "3,14"},
        {"#####0.00", 2.675, "2,68"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1,5"},
        {"#", 0, ""},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"00", 12.4, "12"},
        {"00-00", 1234, "12-34"},
        {"000", 123456, "123456"},
        {"'CX'000000", 6, "CX000006"},
        {"\"N.\" #,##0", 1234, "N. 1.234"},
        {"0.00;(0.00);zero", -1.5, "(1,50)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"0.00;(0.00)", 0.004, "0,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(platform::formatPicture(QString::fromUtf8(c.picture), c.value, br).toStdString(), std::string(c.text));
    }
    EXPECT_EQ(platform::formatPicture(QStringLiteral("#,##0.00"), 1234.5, QLocale::c()).toStdString(), "1,234.50");
}
