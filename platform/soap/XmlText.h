#pragma once

#include <QByteArray>
#include <QString>

class QXmlStreamWriter;

// Text that goes into a document: only characters XML can carry, in the encoding the
// interface names.
namespace soap::xmltext {

// Writes character data; throws soap::Error for characters XML 1.0 cannot carry (control
// characters, lone surrogates), which would make the whole document unreadable.
void write(QXmlStreamWriter &writer, const QString &text);

// Prepends the XML declaration naming the encoding and encodes the document. UTF-8 and
// ISO-8859-1 are supported (empty means UTF-8); characters ISO-8859-1 lacks travel as
// character references. Throws soap::Error for any other encoding.
QByteArray encodeDocument(const QString &xml, const QString &encoding);

} // namespace soap::xmltext
