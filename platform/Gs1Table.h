#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// GS1 Application Identifiers: the one table the project keeps of them (what a scan of a
// supplier's carton carries, and how a label's GS1 symbol is split into element strings), with
// the rules for splitting element strings and verifying their data.
namespace gs1 {

enum class Format {
    Numeric,      // digits only
    CheckDigit,   // digits, the last one a GS1 mod-10 check digit (GTIN, SSCC, GLN)
    Date,         // YYMMDD, day 00 = the month's last day
    Alphanumeric, // GS1's 82 characters
};

struct Ai
{
    const char *code;
    int minLength;
    int maxLength;
    Format format;
    int decimals = -1; // measures (310n...): n, the digits after the decimal point
};

// The AI of that code; nullptr when the table does not know it.
const Ai *findAi(QStringView code);
// How many digits an AI starting with these two digits has (2, 3 or 4); 0 when no AI starts so.
int aiLength(QStringView firstTwo);
// Total length (AI included) of element strings starting with these two digits when it is
// predefined, so that no separator follows them; 0 for every other element string.
int predefinedLength(QStringView firstTwo);

// Whether the last digit is the GS1 check digit of the digits before it.
bool checkDigitValid(QStringView digits);
// The check digit the digits before the last one call for.
QChar expectedCheckDigit(QStringView digits);
// A YYMMDD date by GS1's rules (sliding century window around today, day 00 = the last day of the
// month); an invalid date when it is not one.
QDate date(QStringView yymmdd, QDate today);

enum class Problem { None, UnknownAi, Length, NotNumeric, Character, CheckDigit, Date, Split };

struct Element
{
    QString ai;
    QString data;
    const Ai *definition = nullptr;
    Problem problem = Problem::None;
};

// Element strings of data as a scanner sends it (the leading FNC1 left out): elements of
// predefined length run on into the next, every other one ends at the separator or at the end.
// An element whose AI the table does not know keeps its place (Problem::UnknownAi) and the
// ones after it are read all the same; an AI prefix no table row has ends the split at the next
// separator (Problem::Split).
QList<Element> parseElementStrings(QStringView data, QChar separator);
// "(01)07891234000019(3102)001250(10)L123", as a person types the line under the barcode; false
// when the text is not made of such elements.
bool parseBracketed(QStringView text, QList<Element> *out);
// The data checked against the element's AI (length, characters, check digit, date).
Problem verify(const Element &element);

} // namespace gs1
