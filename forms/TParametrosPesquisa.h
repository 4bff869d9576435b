#pragma once

#include "forms/pgStyle.h"

#include <QString>
#include <QVariant>

// What a caller hands TF_PesquisaGlobal5Report before Open. The dialog puts it back to these
// defaults after every run, so one caller's settings never leak into the next lookup.
struct TParametrosPesquisa
{
    QString Sql;
    // Data column returned, from 1; the selection column of a multi-select query is not counted.
    QVariant ResultField = 1;
    // Entries of the column and operator lists preselected, from 1 (3 = "Contendo").
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    // Column that holds 1 for active rows and 0 for inactive ones; empty for none.
    QString nomeCampoAtivo;
    // Kept for callers that set it; the dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;

    void reset() { *this = TParametrosPesquisa{}; }
};
