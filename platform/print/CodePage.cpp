#include "platform/print/CodePage.h"

#include <QList>
#include <array>
#include <optional>
#include <utility>

namespace print {

namespace {

enum class Page { Cp1252, Latin1, Utf8 };

Page pageOf(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("utf-8") || n == QLatin1String("utf8"))
        return Page::Utf8;
    if (n == QLatin1String("iso-8859-1") || n == QLatin1String("latin1") || n == QLatin1String("latin-1"))
        return Page::Latin1;
    return Page::Cp1252;
}

// Bytes 0x80..0x9F of windows-1252. The five bytes the code page leaves undefined map to the
// control character of the same number, as the system's own conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteOf(char32_t c, Page page)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (page == Page::Latin1 && c <= 0xFF))
        return char(c);
    if (page == Page::Latin1)
        return std::nullopt;
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

// Letters that no decomposition takes to a plain one.
constexpr std::array<std::pair<char16_t, char>, 12> kFold = {{
    {0x0141, 'L'}, {0x0142, 'l'}, {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'},
    {0x0166, 'T'}, {0x0167, 't'}, {0x0131, 'i'}, {0x014A, 'N'}, {0x014B, 'n'}, {0x0138, 'k'},
}};

// A character the page lacks: the nearest the page has (the letter without its marks, the
// compatibility form), or "?" when there is none.
QByteArray nearest(char32_t c, Page page)
{
    for (const auto &[letra, base] : kFold)
        if (letra == c)
            return QByteArray(1, base);
    QByteArray out;
    for (const char32_t d : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (QChar::category(d) == QChar::Mark_NonSpacing)
            continue;
        const std::optional<char> b = byteOf(d, page);
        if (!b || d == c)
            return QByteArrayLiteral("?");
        out += *b;
    }
    return out.isEmpty() ? QByteArrayLiteral("?") : out;
}

} // namespace

QByteArray encodeText(const QString &text, const QString &codePage)
{
    switch (pageOf(codePage)) {
    case Page::Utf8:
        return text.toUtf8();
    case Page::Latin1:
    case Page::Cp1252:
        break;
    }
    const Page page = pageOf(codePage);
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (const std::optional<char> b = byteOf(c, page))
            out += *b;
        else
            out += nearest(c, page);
    }
    return out;
}

namespace {

// "^CI" followed by its number, at i; the number or -1.
int ciAt(const QString &text, qsizetype i)
{
    if (i + 3 > text.size() || text[i] != QLatin1Char('^') || text.mid(i + 1, 2).compare(QLatin1String("CI"), Qt::CaseInsensitive) != 0)
        return -1;
    qsizetype j = i + 3;
    while (j < text.size() && text[j].isDigit())
        ++j;
    bool ok = false;
    const int n = text.mid(i + 3, j - i - 3).toInt(&ok);
    return ok ? n : -1;
}

bool startsLabel(const QString &text, qsizetype i)
{
    return i + 3 <= text.size() && text[i] == QLatin1Char('^') && text.mid(i + 1, 2).compare(QLatin1String("XA"), Qt::CaseInsensitive) == 0;
}

QString pageOfCi(int ci, const QString &defaultPage)
{
    if (ci == 28)
        return QStringLiteral("utf-8");
    if (ci == 27)
        return QStringLiteral("windows-1252");
    return defaultPage;
}

// Splits a label text where its code page changes: each label starts in the default page and
// each ^CI switches it from there on.
template<typename Part>
void forEachPart(const QString &zpl, const QString &defaultPage, Part part)
{
    QString page = defaultPage;
    qsizetype from = 0;
    for (qsizetype i = 0; i < zpl.size(); ++i) {
        if (zpl[i] != QLatin1Char('^'))
            continue;
        QString next = page;
        if (startsLabel(zpl, i))
            next = defaultPage;
        else if (const int ci = ciAt(zpl, i); ci >= 0)
            next = pageOfCi(ci, defaultPage);
        if (next != page) {
            part(zpl.mid(from, i - from), page);
            from = i;
            page = next;
        }
    }
    part(zpl.mid(from), page);
}

} // namespace

LabelBytes encodeLabel(const QString &zpl, const QString &defaultPage)
{
    LabelBytes out;
    forEachPart(zpl, defaultPage, [&](const QString &text, const QString &page) {
        out.bytes += encodeText(text, page);
        if (pageOf(page) == Page::Utf8)
            return;
        for (const char32_t c : text.toUcs4()) {
            const QString ch = QString::fromUcs4(&c, 1);
            if (!byteOf(c, pageOf(page)) && nearest(c, pageOf(page)) == "?" && !out.missing.contains(ch))
                out.missing += ch;
        }
    });
    return out;
}

QString decodeLabel(const QByteArray &bytes, const QString &defaultPage)
{
    // The commands are ASCII in every page: read them in Latin-1 to find where pages change.
    const QString raw = QString::fromLatin1(bytes);
    QString out;
    forEachPart(raw, defaultPage, [&](const QString &text, const QString &page) { out += decodeText(text.toLatin1(), page); });
    return out;
}

QString decodeText(const QByteArray &bytes, const QString &codePage)
{
    switch (pageOf(codePage)) {
    case Page::Utf8:
        return QString::fromUtf8(bytes);
    case Page::Latin1:
        return QString::fromLatin1(bytes);
    case Page::Cp1252:
        break;
    }
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = uchar(b);
        out += u >= 0x80 && u < 0xA0 ? QChar(kHigh[u - 0x80]) : QChar(u);
    }
    return out;
}

} // namespace print
