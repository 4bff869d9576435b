/*
 * Checks and writes text for an XML document, and turns the finished document into bytes. The
 * whole text is checked before any of it is written, so a refused one adds nothing to the writer.
 * The encoding step expects markup without an XML declaration, because it puts its own in front.
 */
#include "platform/soap/XmlText.h"

#include "platform/soap/SoapError.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace soap::xmltext {

namespace {

// Of the control characters below 0x20 only tab, line feed and carriage return pass; 0xFFFE and
// 0xFFFF are left out as well.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

void write(QXmlStreamWriter &writer, const QString &text)
{
    for (char32_t c : text.toUcs4()) {
        if (!isXmlChar(c))
            throw Error(QCoreApplication::translate("soap", "O texto contém um caractere que o XML não admite (U+%1).")
                            .arg(quint32(c), 4, 16, QChar(u'0')));
    }
    // A carriage return written raw would reach the reader as a line feed.
    const QStringList pieces = text.split(u'\r');
    // A reference goes between neighbouring pieces: "a", carriage return, "b" is written as
    // a&#13;b, and a lone carriage return gives two empty pieces and one reference.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        if (!pieces[i].isEmpty())
            writer.writeCharacters(pieces[i]);
    }
}

QByteArray encodeDocument(const QString &xml, const QString &encoding)
{
    const QString label = encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding;
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(label);
    const QString lower = label.toLower();
    if (lower == u"utf-8" || lower == u"utf8")
        return (declaration + xml).toUtf8();
    if (lower == u"iso-8859-1" || lower == u"latin1" || lower == u"iso8859-1") {
        // Markup is ASCII here; any character beyond Latin-1 is text and may be a reference.
        QString escaped;
        escaped.reserve(xml.size());
        // Goes by code point, not by UTF-16 unit, so a character outside the basic plane becomes
        // one reference instead of two surrogates. The euro sign becomes &#x20ac; while é (0xE9)
        // stays a single byte.
        for (char32_t c : xml.toUcs4()) {
            if (c > 0xFF)
                escaped += QStringLiteral("&#x%1;").arg(quint32(c), 0, 16);
            else
                escaped += QChar(c);
        }
        return (declaration + escaped).toLatin1();
    }
    throw Error(QCoreApplication::translate("soap", "Codificação %1 não suportada.").arg(label));
}

} // namespace soap::xmltext
