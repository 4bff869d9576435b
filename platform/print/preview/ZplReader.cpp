/*
 * Cuts printer text into commands in one forward pass, and cuts a command's parameters at commas
 * on request. After the leading bytes are skipped, each turn of the main loop starts on a prefix
 * character.
 */
#include "platform/print/preview/ZplReader.h"

namespace print::preview {

namespace {

bool isPrefix(char c)
{
    return c == '^' || c == '~';
}

} // namespace

QList<ZplCommand> readZplCommands(const QByteArray &text, qsizetype maxCommands, bool *capped)
{
    QList<ZplCommand> out;
    *capped = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !isPrefix(text[i]))
        ++i;
    while (i < n) {
        // Tested only while text remains, so exactly maxCommands commands do not count as capped.
        if (out.size() >= maxCommands) {
            *capped = true;
            break;
        }
        ZplCommand cmd;
        cmd.prefix = text[i];
        cmd.offset = i;
        ++i;
        // Names are read past line breaks, like the rest of the command.
        QByteArray name;
        // "^A0N,30" gives name "A" with "0N,30", while "^FO50,60" gives "FO" with "50,60".
        const int want = (i < n && (text[i] == 'A' || text[i] == 'a')) ? 1 : 2;
        while (i < n && name.size() < want && !isPrefix(text[i])) {
            if (text[i] != '\r' && text[i] != '\n')
                name.append(char(std::toupper(static_cast<unsigned char>(text[i]))));
            ++i;
        }
        cmd.name = name;
        // A new prefix also cuts a name short: "^F^XZ" yields a truncated "F", then "XZ".
        cmd.truncated = name.size() < want;
        const qsizetype start = i;
        while (i < n && !isPrefix(text[i]))
            ++i;
        cmd.params.reserve(i - start);
        for (qsizetype k = start; k < i; ++k)
            if (text[k] != '\r' && text[k] != '\n')
                cmd.params.append(text[k]);
        out.append(std::move(cmd));
    }
    return out;
}

QList<QByteArray> splitParams(const QByteArray &params, int maxParts)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    // The last part keeps its commas: "a,b,c" with maxParts 2 gives "a" and "b,c".
    while (parts.size() < maxParts - 1) {
        const qsizetype comma = params.indexOf(',', start);
        if (comma < 0)
            break;
        parts.append(params.mid(start, comma - start));
        start = comma + 1;
    }
    parts.append(params.mid(start));
    return parts;
}

} // namespace print::preview
