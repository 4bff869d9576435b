#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The bytes of a label in the code page its ^CI names (print/codePage when it names none).
// A character the page cannot carry prints as its nearest letter; one with no nearest refuses
// the label (platform::Error) naming the fields (name, value) that hold it, before anything is
// recorded: printing "?" in its place would lose it without a word.
QByteArray bytesDaEtiqueta(const QString &texto, const QString &paginaPadrao,
                           const QList<QPair<QString, QString>> &campos = {});
