#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// One part of a label as it goes to the printer, built inside the label's transaction and sent
// after it commits: the print record keeps it, so a pending label goes out again as it was.
struct EnvioEtiqueta
{
    enum class Via {
        Texto,        // a label text to a port (template layouts, direct field layouts)
        ArquivoPorta, // a field layout's label file to a port
        ArquivoSpool, // a field layout's label file to the spooler
    };
    Via via = Via::Texto;
    QByteArray dados; // the text in UTF-8, or the file's bytes
    QString porta;

    QJsonObject json() const;
    static EnvioEtiqueta deJson(const QJsonObject &o);
};
