#include "platform/NumberPicture.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace platform {
namespace {

struct Token
{
    enum Kind { Digit, Optional, Point, Literal } kind;
    QString text; // for literals
};

struct Section
{
    std::vector<Token> tokens;
    bool grouping = false;
    int integerPlaces = 0;
    int fractionPlaces = 0;
};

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
            const int stop = end < 0 ? int(picture.size()) : end;
            s.tokens.push_back({Token::Literal, picture.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            s.tokens.push_back({c == QLatin1Char('0') ? Token::Digit : Token::Optional, {}});
            (afterPoint ? s.fractionPlaces : s.integerPlaces)++;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            s.tokens.push_back({Token::Point, {}});
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            if (!afterPoint)
                s.grouping = true;
        } else {
            s.tokens.push_back({Token::Literal, QString(c)});
        }
    }
    return s;
}

// The decimal digits of |value| rounded half away from zero to `decimals` places, read from
// the 15 significant digits a double carries so that 2.675 rounds as written.
void roundedDigits(double value, int decimals, QString *integerDigits, QString *fractionDigits)
{
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±XX
    QString mantissa = e.left(1) + e.mid(2, 14);
    const int exponent = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt();
    // Digits as a plain integer scaled by 10^decimals: keep exponent + 1 + decimals digits.
    const int keep = exponent + 1 + decimals;
    std::vector<int> digits;
    bool roundUp = false;
    if (keep < 0 || value == 0.0) {
        roundUp = false;
    } else {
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
        if (i < 0)
            digits.insert(digits.begin(), 1);
    }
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

QString render(const Section &s, double value, bool withSign, const QLocale &locale)
{
    QString intDigits, fracDigits;
    roundedDigits(value, s.fractionPlaces, &intDigits, &fracDigits);
    bool nonZero = !intDigits.isEmpty();
    for (const QChar c : fracDigits)
        nonZero = nonZero || c != QLatin1Char('0');
    const bool negative = withSign && value < 0 && nonZero;

    // The integer digits to show: at least as many as there are places from the first '0'.
    int firstZero = -1, place = 0;
    for (const Token &t : s.tokens) {
        if (t.kind == Token::Point)
            break;
        if (t.kind == Token::Digit && firstZero < 0)
            firstZero = place;
        if (t.kind == Token::Digit || t.kind == Token::Optional)
            ++place;
    }
    const int minimum = firstZero < 0 ? 0 : s.integerPlaces - firstZero;
    while (intDigits.size() < minimum)
        intDigits.prepend(QLatin1Char('0'));

    // Fraction places beyond the last '0' show a digit only while a non-zero digit follows.
    int lastRequired = -1, shownFraction = 0;
    {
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
        shownFraction = lastRequired + 1;
        for (int j = fracDigits.size() - 1; j >= shownFraction; --j) {
            if (fracDigits[j] != QLatin1Char('0')) {
                shownFraction = j + 1;
                break;
            }
        }
    }

    QString out;
    bool signWritten = !negative;
    auto writeSign = [&] {
        if (!signWritten) {
            out += locale.negativeSign();
            signWritten = true;
        }
    };
    auto writeIntegerDigit = [&](int index) { // index into intDigits
        writeSign();
        out += intDigits[index];
        const int fromRight = int(intDigits.size()) - 1 - index;
        if (s.grouping && fromRight > 0 && fromRight % 3 == 0)
            out += locale.groupSeparator();
    };
    int integerPlace = 0, fractionPlace = 0;
    bool afterPoint = false;
    for (const Token &t : s.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Point:
            afterPoint = true;
            if (s.integerPlaces == 0) // no place for the integer digits: they go before the point
                for (int i = 0; i < intDigits.size(); ++i)
                    writeIntegerDigit(i);
            if (shownFraction > 0)
                out += locale.decimalPoint();
            break;
        case Token::Digit:
        case Token::Optional:
            if (afterPoint) {
                if (fractionPlace < shownFraction) {
                    writeSign();
                    out += fracDigits[fractionPlace];
                }
                ++fractionPlace;
            } else {
                // Places fill from the right; the leftmost takes every digit left over.
                const int placesRight = s.integerPlaces - 1 - integerPlace;
                const int last = int(intDigits.size()) - 1 - placesRight;
                const int first = integerPlace == 0 ? 0 : last;
                for (int i = std::max(first, 0); i <= last; ++i)
                    writeIntegerDigit(i);
                ++integerPlace;
            }
            break;
        }
    }
    if (s.integerPlaces == 0 && !afterPoint)
        for (int i = 0; i < intDigits.size(); ++i)
            writeIntegerDigit(i);
    return out;
}

} // namespace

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
