#pragma once

#include <QString>
#include <QVariant>

#include "platform/DateTime.h"

// Traceability balance of one received traceable item, in kg.
struct TRastreioOrigem
{
    double idOrdemRecebimento = 0;
    platform::TDateTime dataRecebimento = 0;
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0;
    double pesoProduzido = 0;
    double saldoProduzir = 0;
    QString unidadeMedida;
};

// Reads the balance of a received item on the alias Data_Base (a label job binds it to its own
// connection). Without a row every number is 0 and the unit empty. Database errors pass.
TRastreioOrigem BuscarRastreioOrigem(const QVariant &idRastreioOrigem);
