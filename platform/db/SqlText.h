#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/db/DataType.h"

namespace db {

// A statement's text with its ":name" parameters found.
// Rules: a name occurring several times is one parameter; "::=" stands for ":="; "::" casts,
// text inside single or double quotes and comments are not parameters. Dollar-quote delimiters
// are kept as they are and what they enclose is scanned like any text, so the body of a DO block
// has its parameters found too.
struct ParsedSql
{
    // Pieces of text around the parameter occurrences: segments.size() == occurrences.size() + 1.
    QStringList segments;
    // For each occurrence, the index of its parameter in names.
    QVector<int> occurrences;
    // Distinct parameter names in order of first occurrence, as first written.
    QStringList names;
    // The statement is an anonymous block (DO ...): values go in as quoted literals.
    bool isBlock = false;

    // Text with $1, $2 ... in place of the parameters.
    QString positionalText() const;
    // Text with each parameter replaced by a literal; values are in the order of names.
    QString literalText(const QVector<QPair<DataType, QVariant>> &values) const;
};

ParsedSql parseSql(const QString &sql);

// A literal of the type that can never change what the surrounding statement does.
QString sqlLiteral(DataType type, const QVariant &value);

// Whether a name can go into a statement's text as it is: an unquoted identifier, qualified by
// at most maxParts - 1 schema or package names ("VORAN.PKG.PROC").
bool isPlainName(const QString &name, int maxParts = 1);

} // namespace db
