#pragma once

#include <QString>

#include "labels/TEtiqueta.h"

// The GS1 check of a label about to print (setting labels/gs1Check): with "refuse" a label whose
// GS1 symbols zint finds wrong is not printed; with "warn", the default, it prints and only the
// previews show the problems. Builds the label as the print step will and returns the operator
// message naming each wrong AI; empty when the label may print, when the check is off or when
// the label cannot be built (the print step then says why). Records nothing.
QString recusaGs1(const TEtiqueta &etiqueta, qint32 quantidadeEtiquetasInternas, const QString &alias);
