#pragma once

#include <QString>

// The label folder, the user's own: "VORAN" in the user's runtime folder when that one is usable,
// else "VORAN-" and the user's number in the system's temporary folder.
QString pastaEtiquetas();

// Creates an empty label file of its own for a box number and returns its path: "etiqueta_" and
// the box number, or with the date and time added when that name is taken. Characters of the box
// number that do not belong in a file name become "_", so the file stays in the label folder.
// The folder is made closed to other users; one that is a link, another user's or open to others
// is refused. Throws platform::SilentAbort when the names stay taken, platform::Error when the
// folder or the file cannot be made or the folder is refused.
QString criarArquivoEtiqueta(const QString &numeroCaixa);

// The text a label file sends to a port: its lines, read in the printer's code page, joined with
// nothing between them.
QString textoArquivoEtiqueta(const QByteArray &conteudo, const QString &codePage);
