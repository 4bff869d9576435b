/*
 * Encodes the label text and, when characters are left over that the code page cannot carry,
 * raises an error that says where they come from. The characters are searched for in the field
 * values; if no value holds one, the layout itself is named.
 */
#include "labels/PaginaCodigo.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "platform/Error.h"
#include "platform/print/CodePage.h"

QByteArray bytesDaEtiqueta(const QString &texto, const QString &paginaPadrao, const QList<QPair<QString, QString>> &campos)
{
    print::LabelBytes etiqueta = print::encodeLabel(texto, paginaPadrao);
    if (etiqueta.missing.isEmpty())
        return std::move(etiqueta.bytes);
    // Compared as whole code points, so a character stored as two UTF-16 units counts as one.
    const QList<uint> faltam = etiqueta.missing.toUcs4();
    QStringList nomes;
    for (const auto &[nome, valor] : campos) {
        const QList<uint> tem = valor.toUcs4();
        const bool contem = std::any_of(faltam.begin(), faltam.end(), [&](uint c) { return tem.contains(c); });
        if (contem && !nomes.contains(nome))
            nomes << nome;
    }
    QStringList lista;
    for (const uint c : faltam)
        lista << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    const QString caracteres = lista.join(QLatin1Char(' '));
    // A caller that passes no fields also ends up here, whatever the source of the character.
    if (nomes.isEmpty())
        throw platform::Error(QCoreApplication::translate("PaginaCodigo", "O layout tem caracteres que o código de página da etiqueta não imprime: %1. Um layout em UTF-8 (^CI28) os imprime.")
                                  .arg(caracteres));
    throw platform::Error(QCoreApplication::translate("PaginaCodigo", "O campo %1 tem caracteres que o código de página da etiqueta não imprime: %2. Um layout em UTF-8 (^CI28) os imprime.")
                              .arg(nomes.join(QStringLiteral(", ")), caracteres));
}
