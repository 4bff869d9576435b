#pragma once

#include <QByteArray>
#include <QList>

namespace print::preview {

// One printer command as written: prefix '^' or '~', its name ("FO", "A" for the font command,
// whose font letter stays in the parameters) and the raw parameter bytes up to the next prefix.
struct ZplCommand
{
    char prefix = '^';
    QByteArray name;
    QByteArray params;
    qsizetype offset = 0;
    bool truncated = false; // the text ended inside the command's name
};

// Splits printer text into commands. Line breaks between and inside commands are dropped, as the
// printer does; bytes before the first prefix are ignored. Reading stops after maxCommands.
QList<ZplCommand> readZplCommands(const QByteArray &text, qsizetype maxCommands, bool *capped);

// Parameters split at commas; a missing parameter is an empty entry.
QList<QByteArray> splitParams(const QByteArray &params, int maxParts);

} // namespace print::preview
