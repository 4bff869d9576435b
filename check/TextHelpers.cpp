/*
 * Trims, repeats and pads text by plain index loops and returns new strings, leaving the argument
 * untouched.
 */
#include "check/TextHelpers.h"

QString TiraEspacosDireita(const QString &texto)
{
    qsizetype end = texto.size();
    while (end > 0 && texto.at(end - 1) == u' ')
        --end;
    return texto.left(end);
}

QString TiraEspacosEsquerda(const QString &texto)
{
    qsizetype start = 0;
    while (start < texto.size() && texto.at(start) == u' ')
        ++start;
    return texto.mid(start);
}

QString TiraEspacos(const QString &texto)
{
    return TiraEspacosEsquerda(TiraEspacosDireita(texto));
}

QString RepeteCaractere(QChar caractere, int quantidade)
{
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ZerosEsquerda(const QString &texto, int largura)
{
    // For " 12" and a width of 5, two zeros are added for the three characters given, and the
    // result is "0012".
    return RepeteCaractere(u'0', largura - int(texto.size())) + TiraEspacos(texto);
}
