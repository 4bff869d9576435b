#pragma once

#include <QByteArray>

#include "labels/TEtiqueta.h"

// The printer text of the first label a job would print with its primary layout, built by the
// print step's own code from the layout and its data statement, but sent nowhere and with no
// effect on the database: no box number is drawn (a numeroCaixa the record carries is used as
// it is, an empty one stays empty), nothing is validated, no lot entry, shelf or slaughter lot is
// written and the layout's use is not stamped. etqInterna as for TGeraEtiquetaTesteira::CriarEtq.
// The result holds the bytes a printer port receives, without the closing line break. The
// statements run on the calling thread through the job's alias (dataBaseName, else "data_base").
// Raises platform::Error with the reason, in the interface language, when the layout gives no
// label; a database error passes through.
QByteArray textoPrimeiraEtiqueta(const TEtiqueta &etq, bool etqInterna = false);

// The same for a record a job has already taken over (its internal-label count and alias known):
// the label text as the print step builds it, with no effect.
QByteArray montarEtiquetaSemEfeitos(TEtiqueta etiqueta, qint32 quantidadeInternas, const QString &alias);

// Resolution, in dots per inch, of the labels the workstation prints: 203, 300 or 600 by its
// printer resolution code ("1", "2", "3", as the template is chosen); for any other code the
// setting print/previewDpi; 0 when that is not set either (the picture then follows the label).
int dpiEstacao();
