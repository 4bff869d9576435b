#pragma once

#include <QString>
#include <QVariant>

// What undoing a label must do; each flag is the job's own for the step.
struct DesfazerEtiqueta
{
    bool liberarPrateleira = false;     // the job assigns shelf slots
    bool excluirLoteEntrada = false;    // the job writes lot entries
    bool restaurarReprocessado = false; // the label reprocesses an earlier lot entry
    bool desfazerSegundaVia = false;    // the label marked and recorded a second copy
    QString numeroCaixa;
    QVariant idSegundaVia;
    QVariant idLoteEntradaGerado;
    QVariant idLoteAnteriorRep;
    QString motivo;                     // "NN-" and the reason
};

// Undoes what a label wrote, in one transaction of its own (or inside the caller's, which it
// then leaves open): frees the box's shelf slot, deletes its lot entry under the cancellation
// mark the database logs with the reason, reopens a reprocessed entry and drops that entry's
// last account movement of the day, takes a second copy's mark and record back. Nothing runs when no flag is set. On failure everything of
// it is rolled back, the cancellation mark is 0 again and the error goes to the caller.
// Returns whether anything ran.
bool executarCancelamento(const QString &alias, const DesfazerEtiqueta &desfazer);
