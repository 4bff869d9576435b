/*
 * Turns one label part into JSON and back, with its bytes in Base64 because raw printer data need
 * not be valid text.
 */
#include "labels/EnvioEtiqueta.h"

QJsonObject EnvioEtiqueta::json() const
{
    return {{QStringLiteral("via"), int(via)},
            {QStringLiteral("porta"), porta},
            {QStringLiteral("dados"), QString::fromLatin1(dados.toBase64())}};
}

EnvioEtiqueta EnvioEtiqueta::deJson(const QJsonObject &o)
{
    EnvioEtiqueta e;
    // An absent "via" reads as 0, which is Texto.
    e.via = Via(o.value(QStringLiteral("via")).toInt());
    e.porta = o.value(QStringLiteral("porta")).toString();
    e.dados = QByteArray::fromBase64(o.value(QStringLiteral("dados")).toString().toLatin1());
    return e;
}
