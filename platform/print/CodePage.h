#pragma once

#include <QByteArray>
#include <QString>

namespace print {

// 8-bit text of printer files and ports. Known code pages: "windows-1252" (also "cp1252",
// "1252"), "iso-8859-1" ("latin1") and "utf-8"; any other name is taken as windows-1252.
// A character the code page lacks becomes the nearest one it has (the letter without its marks:
// "Ł" is "L", "ő" is "o"), or "?" when there is none.
QByteArray encodeText(const QString &text, const QString &codePage);
QString decodeText(const QByteArray &bytes, const QString &codePage);

// A label's bytes in the code page its own ^CI names: ^CI28 is UTF-8, ^CI27 windows-1252; a
// label (from its ^XA) without ^CI, or with another number, is in defaultPage. missing holds
// each character the page cannot carry and has no nearest letter for (sent as "?": a label
// with any should not be printed).
struct LabelBytes
{
    QByteArray bytes;
    QString missing;
};
LabelBytes encodeLabel(const QString &zpl, const QString &defaultPage);
QString decodeLabel(const QByteArray &bytes, const QString &defaultPage);

} // namespace print
