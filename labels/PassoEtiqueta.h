#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "labels/ResultadoEtiqueta.h"
#include "labels/TEtiqueta.h"

class TGeraEtiquetaTesteira;

// One per-label step of the generator: its action and its undo, written side by side in the
// step's own file. The action runs inside the label's transaction on the job's connection and
// notes what it changed (the earlier values its undo restores) with TGeraEtiquetaTesteira::anotar;
// the print record keeps that note, and the undo reads it back, in this process or after a crash.
// A new step is its file and one row of the table in PassosEtiqueta.cpp.
struct PassoEtiqueta
{
    const char *nome;                                      // its name in the print record
    MotivoCancelamento motivo;                             // the reason an error its action lets out gives
    bool (*ativo)(const TEtiqueta &etiqueta);              // whether the job runs it
    ResultadoEtiqueta (TGeraEtiquetaTesteira::*acao)();
    // Takes back what the note says ran, on the connection of alias; throws the database's error.
    void (*desfazer)(const QString &alias, const QJsonObject &feito, const QString &motivo);
};

// The steps in the order they run.
const std::vector<PassoEtiqueta> &passosEtiqueta();

// Undoes the steps of a print record's journal, last first, inside the caller's transaction.
void desfazerPassos(const QString &alias, const QJsonArray &passos, const QString &motivo);

// Each step's undo, in the step's file.
void desfazerLoteEntrada(const QString &alias, const QJsonObject &feito, const QString &motivo);
void desfazerLoteAbate(const QString &alias, const QJsonObject &feito, const QString &motivo);
void desfazerPrateleira(const QString &alias, const QJsonObject &feito, const QString &motivo);
void desfazerSegundaVia(const QString &alias, const QJsonObject &feito, const QString &motivo);
void desfazerImpressao(const QString &alias, const QJsonObject &feito, const QString &motivo);

// Stamps the use of the layouts a label's print step noted, once its printer took it; throws the
// database's error.
void carimbarLayoutsImpressos(const QString &alias, const QJsonArray &passos);
