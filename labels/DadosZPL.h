#pragma once

#include <QList>
#include <QString>

// A piece of one label's text: the layout's own commands and text, or data put into it.
struct TrechoZPL
{
    QString texto;
    bool dado = false;
};

// Joins a label's pieces so that data prints as text and never as printer commands. Data
// holding '^' or '~' inside a field gets them written in field hex (a ^FH is put before that
// field's ^FD unless it has one); such characters in data outside any field are dropped. When
// no data holds them the result is the plain concatenation.
QString juntarTrechosZPL(const QList<TrechoZPL> &trechos);
