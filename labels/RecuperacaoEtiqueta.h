#pragma once

#include <QString>
#include <vector>

#include "labels/RegistroImpressao.h"
#include "module/AliasModulo.h"

// A station's labels whose records were committed and whose printing nobody confirmed (the
// station stopped between the two: a crash, a power cut, a lost connection). The station puts
// them to the operator when it starts and before its next label. User-interface thread; each
// action is one transaction of its own on the alias (or a savepoint inside the caller's).

// The station's pending labels, oldest first.
std::vector<EtiquetaPendente> etiquetasPendentes(const QString &estacao, const QString &alias = aliasModulo());

// Sends a pending label again, as it was built, to the port it was meant for; once the printer
// took it the label is printed and keeps its records. False when it did not take it: the label
// stays pending and mensagem says why.
bool reimprimirEtiquetaPendente(const EtiquetaPendente &etiqueta, QString &mensagem, const QString &alias = aliasModulo());

// Undoes what a pending label's record says ran, with a reason of its own in the cancellation
// log; false when it was no longer pending. Throws the database's error (nothing undone then).
bool desfazerEtiquetaPendente(qint64 id, const QString &alias = aliasModulo());
