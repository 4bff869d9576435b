#pragma once

#include <QByteArray>
#include <QString>

#include "labels/TEtiqueta.h"

// The GS1 check of a label about to print (setting labels/gs1Check): with "refuse" a label whose
// GS1 symbols zint finds wrong is not printed; with "warn", the default, it prints and only the
// previews show the problems. Checks the bytes the printer would get, so every label of both
// layouts of a job is checked as it is built; returns the operator message naming each wrong AI,
// empty when the label may print or the check is off.
QString recusaGs1(const TEtiqueta &etiqueta, const QByteArray &bytes);
