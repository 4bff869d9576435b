#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Fills a printer-language template with one data row: "<<NAME>>" takes the column's text and
// "<<UNICODE NAME>>" the column's hexadecimal UTF-16 text decoded. A placeholder is looked for
// with its letter case exactly as the column is named, then every occurrence is replaced without
// regard to case; when several columns fit, the first in order gives the value. Values are put
// in once: a value that looks like a placeholder stays text, and data never becomes commands.
QString preencherModeloEtiqueta(const QString &modelo, const QList<QPair<QString, QString>> &colunas);
