#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <optional>
#include <vector>

#include "labels/EnvioEtiqueta.h"
#include "labels/TEtiqueta.h"

// The print record of one box label (voran_pcp.etiqueta_impressao): the journal the undo and a
// station's recovery read. Written in the same transaction as the label's first record; pending
// until the printer took the label, then printed, or undone with its reason.
struct RegistroImpressao
{
    QVariant id;                       // null while the label has no record
    QJsonArray passos;                 // each step that ran: {"passo": name, what it changed}
    std::vector<EnvioEtiqueta> envios; // what goes to the printer

    bool gravado() const { return !id.isNull(); }
};

// Writes the label's pending record, with what its steps did and what goes to the printer; runs
// in the label's transaction, after its steps and before its commit.
void gravarRegistroImpressao(const QString &alias, RegistroImpressao &registro, const TEtiqueta &etiqueta,
                             const QString &estacao, const QUuid &job);
// The printer took the label: its record (none when id is null) becomes printed and the use of
// the layouts its print step noted is stamped, in one transaction, the caller's or its own, so a
// label is never printed without all of its records. False when the record was no longer
// pending. Throws the database's error; the record then stays pending.
bool marcarEtiquetaImpressa(const QString &alias, const QVariant &id, const QJsonArray &passos);
void marcarEtiquetaDesfeita(const QString &alias, const QVariant &id, const QString &motivo);

// A label whose records are committed and whose printing nobody confirmed.
struct EtiquetaPendente
{
    qint64 id = 0;
    QString numeroCaixa;
    QString produto; // code and description
    double peso = 0;
    QDateTime data;
    QJsonArray passos;
    std::vector<EnvioEtiqueta> envios;
};

// The station's pending labels, oldest first.
std::vector<EtiquetaPendente> lerEtiquetasPendentes(const QString &alias, const QString &estacao);
// One pending label, locked until the caller's transaction ends; none when it is no longer pending.
std::optional<EtiquetaPendente> travarEtiquetaPendente(const QString &alias, qint64 id);
