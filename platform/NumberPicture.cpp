/*
 * Formats a number through a picture in stages. The picture is split at its semicolons, the
 * value's sign or zero picks one section, and that section is parsed into tokens. The value is
 * then rounded to as many decimals as the section has places after the point, working on decimal
 * digits rather than on the double. Last, a writer walks the tokens in order and puts the digits,
 * the sign, the separators and the literal text together.
 */
#include "platform/NumberPicture.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// A literal taken from quotes holds the whole quoted text without its quotes; an unquoted one
// holds a single character.
struct Token
{
    enum Kind { Digit, Optional, Point, Literal } kind;
    QString text; // for literals
};

// Both place counts include '0' and '#' alike. fractionPlaces is also the number of decimals the
// value is rounded to.
struct Section
{
    std::vector<Token> tokens;
    bool grouping = false;
    int integerPlaces = 0;
    int fractionPlaces = 0;
};

// Leaves the quotes in the pieces because parse still needs them, and does not split at a
// semicolon inside them. There is at least one piece, even for an empty picture, so the caller may
// read the first without a test.
QStringList splitSections(const QString &picture)
{
    QStringList out;
    QString current;
    QChar quote;
    for (const QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    return out;
}

Section parse(const QString &picture)
{
    Section s;
    bool afterPoint = false;
    for (int i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = picture.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the section.
            const int stop = end < 0 ? int(picture.size()) : end;
            s.tokens.push_back({Token::Literal, picture.mid(i + 1, stop - i - 1)});
            // Stops on the closing quote; the loop's increment then steps past it.
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            s.tokens.push_back({c == QLatin1Char('0') ? Token::Digit : Token::Optional, {}});
            (afterPoint ? s.fractionPlaces : s.integerPlaces)++;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            s.tokens.push_back({Token::Point, {}});
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            // A comma leaves no token, so its position has no effect; after the point it is
            // dropped.
            if (!afterPoint)
                s.grouping = true;
        } else {
            // A second point also lands here and is copied as text.
            s.tokens.push_back({Token::Literal, QString(c)});
        }
    }
    return s;
}

// The decimal digits of |value| rounded half away from zero to `decimals` places, read from
// the 15 significant digits a double carries so that 2.675 rounds as written.
void roundedDigits(double value, int decimals, QString *integerDigits, QString *fractionDigits)
{
    // For 2.675 and two decimals the mantissa is 267500000000000 and the exponent 0, so keep is 3:
    // the digits 2, 6, 7 stay and the following 5 rounds them to 2.68. The binary value lies
    // slightly below 2.675 and would otherwise round down.
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±XX
    QString mantissa = e.left(1) + e.mid(2, 14);
    const int exponent = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt();
    // Digits as a plain integer scaled by 10^decimals: keep exponent + 1 + decimals digits.
    const int keep = exponent + 1 + decimals;
    std::vector<int> digits;
    bool roundUp = false;
    // A negative keep means the value is under a tenth of the last place, too small to round up:
    // 0.0004 with two decimals gives keep -1. At keep 0 rounding still counts, and 0.005 becomes
    // 0.01.
    if (keep < 0 || value == 0.0) {
        roundUp = false;
    } else {
        // Places beyond the 15 known digits are filled with zeros.
        for (int i = 0; i < keep; ++i)
            digits.push_back(i < mantissa.size() ? mantissa[i].digitValue() : 0);
        roundUp = keep < mantissa.size() && mantissa[keep].digitValue() >= 5;
    }
    if (roundUp) {
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (++digits[size_t(i)] < 10)
                break;
            digits[size_t(i)] = 0;
        }
        // The carry ran out of digits: 9.996 with two decimals goes from 999 to 000 and needs a
        // leading 1 to become 10.00. An empty list, as for 0.005, gets its 1 here too.
        if (i < 0)
            digits.insert(digits.begin(), 1);
    }
    // Padding guarantees enough digits to cut off the fraction: 0.05 with two decimals goes from 5
    // to 005, split into 0 and 05.
    while (int(digits.size()) < decimals + 1)
        digits.insert(digits.begin(), 0);
    QString all;
    for (int d : digits)
        all += QChar(u'0' + d);
    *integerDigits = all.left(all.size() - decimals);
    *fractionDigits = all.right(decimals);
    // No significant integer digit at all: "0" is a digit only a '0' place shows.
    while (integerDigits->startsWith(QLatin1Char('0')))
        integerDigits->remove(0, 1);
}

// How many integer digits always show: one for each place from the first '0' on.
int minimumIntegerDigits(const Section &s)
{
    // "#,##0" has four places with its first '0' at index 3, so one digit must show; in "#0##" it
    // is at index 1 and three must.
    int firstZero = -1, place = 0;
    for (const Token &t : s.tokens) {
        if (t.kind == Token::Point)
            break;
        if (t.kind == Token::Digit && firstZero < 0)
            firstZero = place;
        if (t.kind == Token::Digit || t.kind == Token::Optional)
            ++place;
    }
    return firstZero < 0 ? 0 : s.integerPlaces - firstZero;
}

// How many fraction digits show: up to the last '0' place, and further places only while a
// non-zero digit follows.
int shownFractionDigits(const Section &s, const QString &fracDigits)
{
    int lastRequired = -1;
    int k = 0;
    bool after = false;
    for (const Token &t : s.tokens) {
        if (t.kind == Token::Point)
            after = true;
        else if (after && t.kind == Token::Digit)
            lastRequired = k++;
        else if (after && t.kind == Token::Optional)
            ++k;
    }
    // With the places "0##", the digits 250 show two and 100 shows one. The scan stops at the last
    // '0' place, whose digit shows even when it is zero.
    for (int j = int(fracDigits.size()) - 1; j > lastRequired; --j)
        if (fracDigits[j] != QLatin1Char('0'))
            return j + 1;
    return lastRequired + 1;
}

// The digits a section shows for a value.
struct Digits
{
    QString integer;  // without leading zeros but those the places always show
    QString fraction; // rounded to the section's places
    int shownFraction = 0;
    bool negative = false;
};

// The sign is kept only if something non-zero is left after rounding, so -0.004 in "0.00" shows as
// 0.00.
Digits digitsFor(const Section &s, double value, bool withSign)
{
    Digits d;
    roundedDigits(value, s.fractionPlaces, &d.integer, &d.fraction);
    // Has to be read before the padding below, which would make the integer part non-empty for
    // zero as well.
    bool nonZero = !d.integer.isEmpty();
    for (const QChar c : std::as_const(d.fraction))
        nonZero = nonZero || c != QLatin1Char('0');
    d.negative = withSign && value < 0 && nonZero;
    const int minimum = minimumIntegerDigits(s);
    while (d.integer.size() < minimum)
        d.integer.prepend(QLatin1Char('0'));
    d.shownFraction = shownFractionDigits(s, d.fraction);
    return d;
}

// Writes the digits into a section's places, its literals between them.
class PlaceWriter
{
public:
    PlaceWriter(const Section &s, const Digits &d, const QLocale &locale)
        : m_s(s), m_d(d), m_locale(locale), m_signWritten(!d.negative) {}

    QString write()
    {
        for (const Token &t : m_s.tokens) {
            switch (t.kind) {
            case Token::Literal:
                m_out += t.text;
                break;
            case Token::Point:
                point();
                break;
            case Token::Digit:
            case Token::Optional:
                if (m_afterPoint)
                    fractionPlace();
                else
                    integerPlace();
                break;
            }
        }
        // A section with neither integer places nor a point still shows the number, after its
        // text: "Kg" with 12 gives "Kg12".
        if (m_s.integerPlaces == 0 && !m_afterPoint)
            allIntegerDigits();
        return m_out;
    }

private:
    // Asked for ahead of each digit but written once, so text before the number stays before the
    // sign: "Kg 0" with -5 gives "Kg -5".
    void sign()
    {
        if (!m_signWritten) {
            m_out += m_locale.negativeSign();
            m_signWritten = true;
        }
    }

    // Grouping counts from the right end of the whole number, not by places, so 1234567 gets
    // separators after the 1 and the 4 and none after the last digit.
    void integerDigit(int index)
    {
        sign();
        m_out += m_d.integer[index];
        const int fromRight = int(m_d.integer.size()) - 1 - index;
        if (m_s.grouping && fromRight > 0 && fromRight % 3 == 0)
            m_out += m_locale.groupSeparator();
    }

    void allIntegerDigits()
    {
        for (int i = 0; i < m_d.integer.size(); ++i)
            integerDigit(i);
    }

    void point()
    {
        // Set even when no decimal point is written, as for 5 in "0.##", so that the places that
        // follow are taken as fraction places.
        m_afterPoint = true;
        if (m_s.integerPlaces == 0) // no place for the integer digits: they go before the point
            allIntegerDigits();
        if (m_d.shownFraction > 0)
            m_out += m_locale.decimalPoint();
    }

    // Places fill from the right; the leftmost takes every digit left over.
    void integerPlace()
    {
        // In "#,##0" the value 12345 has five digits for four places: the first place writes 1 and
        // 2, the others one digit each. With fewer digits than places last is negative for the
        // leftmost ones, and they write nothing.
        const int placesRight = m_s.integerPlaces - 1 - m_integerPlace;
        const int last = int(m_d.integer.size()) - 1 - placesRight;
        const int first = m_integerPlace == 0 ? 0 : last;
        for (int i = std::max(first, 0); i <= last; ++i)
            integerDigit(i);
        ++m_integerPlace;
    }

    void fractionPlace()
    {
        if (m_fractionPlace < m_d.shownFraction) {
            sign();
            m_out += m_d.fraction[m_fractionPlace];
        }
        // Counted even when nothing is written, to keep places and digits in step.
        ++m_fractionPlace;
    }

    // The writer holds references only, so the section, digits and locale must outlive it. Its
    // counters are not reset, which makes it good for a single write().
    const Section &m_s;
    const Digits &m_d;
    const QLocale &m_locale;
    QString m_out;
    // Starts out true for a value without a sign, which turns sign() into a no-op.
    bool m_signWritten;
    bool m_afterPoint = false;
    int m_integerPlace = 0;
    int m_fractionPlace = 0;
};

QString render(const Section &s, double value, bool withSign, const QLocale &locale)
{
    const Digits digits = digitsFor(s, value, withSign);
    return PlaceWriter(s, digits, locale).write();
}

} // namespace

// The section is chosen from the unrounded value: 0.001 uses the first section even if it then
// shows as 0.00. With fewer than three sections zero uses the first. The second section receives
// the positive amount, so any minus or brackets must be in its text. Infinity and NaN skip the
// picture.
QString formatPicture(const QString &picture, double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    const QStringList sections = splitSections(picture);
    if (sections.size() >= 3 && value == 0.0)
        return render(parse(sections[2]), value, false, locale);
    if (sections.size() >= 2 && value < 0)
        return render(parse(sections[1]), -value, false, locale);
    return render(parse(sections[0]), value, true, locale);
}

} // namespace platform
