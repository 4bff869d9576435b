#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "labels/TEtiqueta.h"
#include "platform/db/DataType.h"

// Which kind of layout a job's values are offered to: types and a few values differ.
enum class CaminhoLayout { Modelo, Campos };

struct ParametroJob
{
    QString nome;
    db::DataType tipo;
    QVariant valor;
};

// The job's values that a layout's data statement may ask for, in the table's order, for the
// parameter names the statement uses (letter case ignored). Values that need a lookup are looked
// up only when the statement uses them.
std::vector<ParametroJob> parametrosDoJob(const TEtiqueta &etiqueta, CaminhoLayout caminho,
                                          const QStringList &usados, qint32 quantidadeEtiquetasInternas);
