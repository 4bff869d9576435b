#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace print::preview {

// GS1 element strings written as zint reads them: each application identifier in parentheses
// followed by its data, "(01)07891234567895(10)L1". What an AI allows is zint's knowledge, not
// ours: these functions only ask it.

// The element strings of data whose elements are separated by FNC1, the leading FNC1 that marks
// GS1 left out: each segment is one or more element strings, an element of predefined length
// running on into the next without a separator. A '(', ')' or '\\' of element data is written
// with a backslash before it, so it is never taken for an AI.
QString gs1FromFnc1(const QStringList &segments);

// The parenthesised element strings (data parentheses escaped as gs1FromFnc1 writes them) in the
// square-bracket form zint reads without escapes: "(10)A\\(1\\)" is "[10]A(1)". Text that does
// not start with an AI is returned as it is.
QByteArray gs1ForZint(const QString &bracketed);

// One problem zint finds in one element string, in the interface language.
struct Gs1Problem
{
    QString ai;      // empty when the data cannot be split into element strings
    QString message; // names the AI and its data
};

// Every problem of the data for a symbology (zint BARCODE_*), element by element: zint stops at
// the first problem of a symbol, so each element string is verified on its own as well.
QList<Gs1Problem> verifyGs1(const QString &bracketed, int symbology);

struct DrawOp;

// The problems of a label's GS1 symbol, each naming the field (command and position) and the AI.
QStringList gs1FieldProblems(const DrawOp &op);

} // namespace print::preview
