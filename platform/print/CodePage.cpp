#include "platform/print/CodePage.h"

#include <QList>
#include <array>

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

char cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return '?';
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
    const bool latin1 = pageOf(codePage) == Page::Latin1;
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (latin1)
            out += c <= 0xFF ? char(c) : '?';
        else
            out += cp1252Byte(c);
    }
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
