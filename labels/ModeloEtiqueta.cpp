#include "labels/ModeloEtiqueta.h"

#include "module/SharedRoutines.h"

QString PreencherModeloEtiqueta(const QString &modelo, const QList<QPair<QString, QString>> &colunas)
{
    QString etiqueta = modelo;
    for (const auto &[nome, valor] : colunas) {
        const QString simples = QStringLiteral("<<") + nome + QStringLiteral(">>");
        if (etiqueta.contains(simples, Qt::CaseSensitive))
            etiqueta.replace(simples, valor, Qt::CaseInsensitive);
        const QString unicode = QStringLiteral("<<UNICODE ") + nome + QStringLiteral(">>");
        if (etiqueta.contains(unicode, Qt::CaseSensitive))
            etiqueta.replace(unicode, DecodificaHex(valor.toLatin1()), Qt::CaseInsensitive);
    }
    return etiqueta;
}
