#include "check/InvalidInteger.h"

#include <QCoreApplication>

namespace check {

platform::Error invalidInteger(const QString &text)
{
    return platform::Error(
        QCoreApplication::translate("check::InvalidInteger", "'%1' não é um valor inteiro válido").arg(text));
}

int digitValue(QChar character)
{
    if (character < u'0' || character > u'9')
        throw invalidInteger(QString(character));
    return character.unicode() - u'0';
}

} // namespace check
