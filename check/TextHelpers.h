#pragma once

#include <QChar>
#include <QString>

// Small text routines shared by the key validation. Only U+0020 counts as a space.

// The text without its trailing spaces.
QString TiraEspacosDireita(const QString &texto);
// The text without its leading spaces.
QString TiraEspacosEsquerda(const QString &texto);
// Trailing spaces removed first, then leading ones.
QString TiraEspacos(const QString &texto);
// The character repeated; empty for a count of 0 or less.
QString RepeteCaractere(QChar caractere, int quantidade);
// Zeros for the width left over by the text as given (spaces count), then the text without its
// spaces. A text longer than the width is not cut.
QString ZerosEsquerda(const QString &texto, int largura);
