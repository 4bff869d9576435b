/*
 * Splits GS1 element strings, either raw scanner data or typed text with the AIs in brackets, into
 * AI and data, and checks the data against a table of known AIs. Both parsers hand the elements
 * they recognise to one helper, which looks up the table row and then verifies the data, so a bad
 * element is reported in its problem field while the split carries on. The table is built on first
 * use and not changed afterwards; elements point into its rows. Date checks depend on the current
 * day, since the century is worked out from it.
 */
#include "platform/Gs1Table.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace gs1 {

namespace {

using F = Format;

// GS1 General Specifications, section 3 (data titles left out): the AIs a carton, a pallet or a
// logistic label carries, and the company-internal ones.
const Ai kFixed[] = {
    {"00", 18, 18, F::CheckDigit},   {"01", 14, 14, F::CheckDigit},   {"02", 14, 14, F::CheckDigit},
    {"03", 14, 14, F::CheckDigit},   {"10", 1, 20, F::Alphanumeric},  {"11", 6, 6, F::Date},
    {"12", 6, 6, F::Date},           {"13", 6, 6, F::Date},           {"15", 6, 6, F::Date},
    {"16", 6, 6, F::Date},           {"17", 6, 6, F::Date},           {"20", 2, 2, F::Numeric},
    {"21", 1, 20, F::Alphanumeric},  {"22", 1, 20, F::Alphanumeric},  {"235", 1, 28, F::Alphanumeric},
    {"240", 1, 30, F::Alphanumeric}, {"241", 1, 30, F::Alphanumeric}, {"242", 1, 6, F::Numeric},
    {"243", 1, 20, F::Alphanumeric}, {"250", 1, 30, F::Alphanumeric}, {"251", 1, 30, F::Alphanumeric},
    {"253", 13, 30, F::Alphanumeric}, {"254", 1, 20, F::Alphanumeric}, {"255", 13, 25, F::Numeric},
    {"30", 1, 8, F::Numeric},        {"37", 1, 8, F::Numeric},        {"400", 1, 30, F::Alphanumeric},
    {"401", 1, 30, F::Alphanumeric}, {"402", 17, 17, F::CheckDigit},  {"403", 1, 30, F::Alphanumeric},
    {"410", 13, 13, F::CheckDigit},  {"411", 13, 13, F::CheckDigit},  {"412", 13, 13, F::CheckDigit},
    {"413", 13, 13, F::CheckDigit},  {"414", 13, 13, F::CheckDigit},  {"415", 13, 13, F::CheckDigit},
    {"416", 13, 13, F::CheckDigit},  {"417", 13, 13, F::CheckDigit},  {"420", 1, 20, F::Alphanumeric},
    {"421", 4, 12, F::Alphanumeric}, {"422", 3, 3, F::Numeric},       {"423", 3, 15, F::Numeric},
    {"424", 3, 3, F::Numeric},       {"425", 3, 15, F::Numeric},      {"426", 3, 3, F::Numeric},
    {"427", 1, 3, F::Alphanumeric},  {"7001", 13, 13, F::Numeric},    {"7002", 1, 30, F::Alphanumeric},
    {"7003", 10, 10, F::Numeric},    {"7004", 1, 4, F::Numeric},      {"7005", 1, 12, F::Alphanumeric},
    {"7006", 6, 6, F::Date},         {"7007", 6, 12, F::Numeric},     {"7008", 1, 3, F::Alphanumeric},
    {"7009", 1, 10, F::Alphanumeric}, {"7010", 1, 2, F::Alphanumeric}, {"7020", 1, 20, F::Alphanumeric},
    {"7021", 1, 20, F::Alphanumeric}, {"7022", 1, 20, F::Alphanumeric}, {"7023", 1, 30, F::Alphanumeric},
    {"8001", 14, 14, F::Numeric},    {"8002", 1, 20, F::Alphanumeric}, {"8003", 14, 30, F::Alphanumeric},
    {"8004", 1, 30, F::Alphanumeric}, {"8005", 6, 6, F::Numeric},     {"8006", 18, 18, F::Numeric},
    {"8007", 1, 34, F::Alphanumeric}, {"8008", 8, 12, F::Numeric},    {"8012", 1, 20, F::Alphanumeric},
    {"8013", 1, 25, F::Alphanumeric}, {"8017", 18, 18, F::CheckDigit}, {"8018", 18, 18, F::CheckDigit},
    {"8020", 1, 25, F::Alphanumeric}, {"8200", 1, 70, F::Alphanumeric}, {"90", 1, 30, F::Alphanumeric},
};

// Measures and amounts: the fourth digit says where the decimal point is.
struct MeasureFamily { int from; int to; int length; };
// Bounds are the first three digits of the code, both ends included; table() adds the fourth. A
// length of 15 stands for 1 to 15 digits, the other lengths are exact.
const MeasureFamily kMeasures[] = {
    {310, 316, 6}, {320, 337, 6}, {340, 357, 6}, {360, 369, 6}, {390, 390, 15}, {392, 392, 15}, {394, 394, 4},
    {395, 395, 6},
};

const std::vector<Ai> &table()
{
    static const std::vector<Ai> all = [] {
        static std::vector<std::string> codes; // the generated codes, kept for the table's lifetime
        // Rows keep c_str() pointers into these strings, so the vector must not reallocate: a
        // short string may hold its characters inside the object and they would move with it. The
        // families give 54 * 6 + 3 * 10 = 354 codes and 91 to 99 nine more, 363 in all; raise the
        // reserve before the count passes 400.
        codes.reserve(400);
        std::vector<Ai> out(std::begin(kFixed), std::end(kFixed));
        for (int internal = 91; internal <= 99; ++internal) {
            codes.push_back(std::to_string(internal));
            out.push_back({codes.back().c_str(), 1, 90, F::Alphanumeric});
        }
        for (const MeasureFamily &m : kMeasures) {
            for (int prefix = m.from; prefix <= m.to; ++prefix) {
                const int lastDecimals = m.length == 6 ? 5 : 9;
                for (int n = 0; n <= lastDecimals; ++n) {
                    // 310 with n = 2 gives "3102", and two decimals make its data 001250 mean
                    // 12.50.
                    codes.push_back(std::to_string(prefix * 10 + n));
                    out.push_back({codes.back().c_str(), m.length == 15 ? 1 : m.length, m.length, F::Numeric, n});
                }
            }
        }
        return out;
    }();
    return all;
}

// Accepts ASCII 0 to 9 only, unlike QChar::isDigit, because the check digit sum subtracts '0' from
// each character. Empty text does not count as digits.
bool digits(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

// GS1's 82 characters for alphanumeric data.
bool cset82(QStringView text)
{
    // These 20 and the 62 letters and digits tested below make up the 82; a space is not among
    // them.
    static const QString others = QStringLiteral("!\"%&'()*+,-./:;<=>?_");
    for (QChar c : text) {
        const bool ok = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || others.contains(c);
        if (!ok)
            return false;
    }
    // Empty text passes here; verify has already refused data shorter than the row's minimum,
    // which is at least 1.
    return true;
}

// The order matters: the lookup needs the AI in place, and verify reads the definition the lookup
// found.
Element element(QString ai, QString data)
{
    Element e;
    e.ai = std::move(ai);
    e.data = std::move(data);
    e.definition = findAi(e.ai);
    e.problem = verify(e);
    return e;
}

} // namespace

// A linear search with an exact match on the whole code. The pointer goes into the static table,
// so callers may keep it and must not delete it.
const Ai *findAi(QStringView code)
{
    for (const Ai &ai : table())
        if (code == QLatin1String(ai.code))
            return &ai;
    return nullptr;
}

// Answers from the two digits alone, without consulting the table. A prefix can therefore have a
// length and still no row: "71" gives 3, and the element then ends up as UnknownAi rather than
// Split.
int aiLength(QStringView firstTwo)
{
    if (firstTwo.size() != 2 || !digits(firstTwo))
        return 0;
    const int p = firstTwo.toInt();
    if (p <= 4 || (p >= 10 && p <= 22) || p == 30 || p == 37 || p >= 90)
        return 2;
    if ((p >= 23 && p <= 25) || (p >= 40 && p <= 42) || p == 71)
        return 3;
    if ((p >= 31 && p <= 36) || p == 39 || p == 43 || p == 70 || p == 72 || (p >= 80 && p <= 82))
        return 4;
    return 0;
}

// The totals add the AI's digits to the data's: "01" is 2 + 14 = 16, "31" is 4 + 6 = 10, "41" is 3
// + 13 = 16. They must agree with aiLength and the table rows, or the next element would be read
// from the wrong place.
int predefinedLength(QStringView firstTwo)
{
    if (firstTwo.size() != 2 || !digits(firstTwo))
        return 0;
    const int p = firstTwo.toInt();
    if (p == 0)
        return 20;
    if (p >= 1 && p <= 3)
        return 16;
    if (p == 4)
        return 18;
    if (p >= 11 && p <= 19)
        return 8;
    if (p == 20)
        return 4;
    if (p >= 31 && p <= 36)
        return 10;
    if (p == 41)
        return 16;
    return 0;
}

// Weights 3 and 1 alternate leftwards from the digit beside the check digit, whose own value is
// not read. For 07891234000019 the sum is 61, so the digit is 10 - 1 = 9. The text must be ASCII
// digits; that is not tested here.
QChar expectedCheckDigit(QStringView number)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = number.size() - 2; i >= 0; --i) {
        sum += (number[i].unicode() - u'0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// The size test comes first because back() needs a character, and the digits test before the sum,
// which relies on it.
bool checkDigitValid(QStringView number)
{
    return number.size() >= 2 && digits(number) && number.back() == expectedCheckDigit(number);
}

QDate date(QStringView yymmdd, QDate today)
{
    if (yymmdd.size() != 6 || !digits(yymmdd))
        return {};
    const int yy = yymmdd.left(2).toInt(), mm = yymmdd.mid(2, 2).toInt(), dd = yymmdd.mid(4, 2).toInt();
    const int currentYear = today.year() % 100;
    int century = today.year() - currentYear;
    // With today in 2026, year 80 is 54 ahead and becomes 1980, while 75 is 49 ahead and stays
    // 2075. With today in 2060, year 05 is 55 behind and becomes 2105.
    const int difference = yy - currentYear;
    if (difference >= 51 && difference <= 99)
        century -= 100;
    else if (difference >= -99 && difference <= -50)
        century += 100;
    // Tested before day 00 is handled, since that case counts from a valid first of the month.
    if (mm < 1 || mm > 12)
        return {};
    const QDate first(century + yy, mm, 1);
    // "260200" starts at 1 February 2026 and adds 28 - 1 days, giving the 28th.
    if (dd == 0)
        return first.addDays(first.daysInMonth() - 1);
    return QDate(century + yy, mm, dd); // invalid when the month has no such day
}

// Reports the first failure only, in the order unknown AI, length, characters, then check digit or
// date. It reads the definition already stored in the element and ignores its problem field.
Problem verify(const Element &e)
{
    if (!e.definition)
        return Problem::UnknownAi;
    const Ai &ai = *e.definition;
    if (e.data.size() < ai.minLength || e.data.size() > ai.maxLength)
        return Problem::Length;
    switch (ai.format) {
    case Format::Numeric:
        return digits(e.data) ? Problem::None : Problem::NotNumeric;
    case Format::CheckDigit:
        if (!digits(e.data))
            return Problem::NotNumeric;
        return checkDigitValid(e.data) ? Problem::None : Problem::CheckDigit;
    case Format::Date:
        // Letters are reported as NotNumeric, although date() would turn them down too.
        if (!digits(e.data))
            return Problem::NotNumeric;
        return date(e.data, QDate::currentDate()).isValid() ? Problem::None : Problem::Date;
    case Format::Alphanumeric:
        return cset82(e.data) ? Problem::None : Problem::Character;
    }
    return Problem::None;
}

// In "0107891234000019310200125010L123" the prefix 01 takes 16 characters, 31 the next 10, and 10,
// having no predefined length, the rest. Each pass moves forward by at least one character, so the
// loop ends on malformed data too.
QList<Element> parseElementStrings(QStringView data, QChar separator)
{
    QList<Element> out;
    qsizetype at = 0;
    while (at < data.size()) {
        if (data[at] == separator) { // a separator after a predefined-length element is allowed
            ++at;
            continue;
        }
        const QStringView firstTwo = data.mid(at, 2);
        const int aiLen = aiLength(firstTwo);
        qsizetype next = data.indexOf(separator, at);
        if (next < 0)
            next = data.size();
        // Also reached when a separator or the end of the data cuts the AI itself short. The data
        // then holds the whole run up to the separator, including the characters copied into ai,
        // and definition stays null.
        if (aiLen == 0 || at + aiLen > next) {
            Element e;
            e.ai = firstTwo.toString();
            e.data = data.mid(at, next - at).toString();
            e.problem = Problem::Split;
            out.append(e);
            at = next;
            continue;
        }
        const int total = predefinedLength(firstTwo);
        // A predefined length never reaches past a separator: data cut short is a length problem.
        const qsizetype end = total > 0 ? std::min<qsizetype>(at + total, next) : next;
        // The data length cannot be negative: the test above keeps the AI before the separator,
        // and a predefined total is longer than its AI.
        out.append(element(data.mid(at, aiLen).toString(), data.mid(at + aiLen, end - at - aiLen).toString()));
        at = end;
    }
    return out;
}

// Returns true when the text has the right shape, even if an element has a problem: "(10)" alone
// parses and carries Problem::Length. The caller's list is written only on success, and empty text
// gives false.
bool parseBracketed(QStringView text, QList<Element> *out)
{
    static const QRegularExpression one(QStringLiteral("\\((\\d{2,4})\\)([^()]*)"));
    const QString whole = text.toString();
    QList<Element> found;
    qsizetype at = 0;
    while (at < whole.size()) {
        // Anchoring at the offset makes stray characters between elements fail the match instead
        // of being skipped.
        const auto m = one.match(whole, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return false;
        found.append(element(m.captured(1), m.captured(2)));
        at = m.capturedEnd();
    }
    if (found.isEmpty())
        return false;
    *out = found;
    return true;
}

} // namespace gs1
