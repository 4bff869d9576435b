/*
 * Converts a single decimal digit and builds the translated error thrown for other characters.
 */
#include "check/InvalidInteger.h"

#include <QCoreApplication>

namespace check {

platform::Error inteiroInvalido(const QString &text)
{
    return platform::Error(
        QCoreApplication::translate("check::InvalidInteger", "'%1' não é um valor inteiro válido").arg(text));
}

int valorDigito(QChar character)
{
    // An explicit range, since QChar::isDigit also accepts digits of other scripts.
    if (character < u'0' || character > u'9')
        throw inteiroInvalido(QString(character));
    return character.unicode() - u'0';
}

} // namespace check
