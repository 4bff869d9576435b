#pragma once

#include <QString>
#include <optional>

#include "labels/TEtiqueta.h"

// How a job takes its record over: an internal-label job prints one label that carries the count
// asked for; an ordinary job drops the internal-label fields. Returns the internal-label count.
qint32 prepararRegistroJob(TEtiqueta &etiqueta, bool etqInterna);

// The rows (parametro, valor) of a screen's additional template parameters. Its thread only.
std::vector<std::pair<QString, QString>> linhasParametrosAdicionais(const db::Query &adicionais);

// The alias a job's statements run on: the record's, else "data_base".
QString aliasDoJob(const TEtiqueta &etiqueta);

// The factory code of a production line, empty when the line has none; null when it could not be
// read.
std::optional<QString> codigoFabricaLinha(const QString &alias, long double idLinhaProducao);
