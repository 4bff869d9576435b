/*
 * Sums the values times weights that rise from the right and wrap at the limit, then takes the
 * remainder by 11. The text version only converts its characters and passes them on.
 */
#include "check/DigitoModulo11.h"

#include "check/InvalidInteger.h"

QString DigitoModulo11(const QString &digitos, int pesoLimite, bool restoBruto)
{
    QList<int> valores;
    valores.reserve(digitos.size());
    for (QChar digito : digitos)
        valores << check::valorDigito(digito);
    return check::modulo11(valores, pesoLimite, restoBruto);
}

namespace check {

QString modulo11(const QList<int> &valores, int pesoLimite, bool restoBruto)
{
    long long soma = 0;
    int peso = 2;
    for (auto valor = valores.crbegin(); valor != valores.crend(); ++valor) {
        soma += static_cast<long long>(*valor) * peso;
        peso = peso < pesoLimite ? peso + 1 : 2;
    }
    const int resto = int(soma % 11);
    if (restoBruto)
        return QString::number(resto);
    // Values 1, 2, 3 with limit 9: 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6. Remainders 0 and 1
    // give 11 and 10, hence "0".
    const int digito = 11 - resto;
    return QString::number(digito > 9 ? 0 : digito);
}

} // namespace check
