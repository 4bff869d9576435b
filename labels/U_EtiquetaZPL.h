#pragma once

#include <QString>
#include <QStringList>

#include "labels/TParametrosEtiqueta.h"

// Prints a template layout: one label per row of the layout's data statement, the template
// chosen by the workstation's printer resolution ("1" 203 dpi, "2" 300 dpi, "3" 600 dpi; empty
// asks the station's scale settings). sqlSubstituta, when not empty, replaces the data
// statement. True when every row was sent; raises the layout's or the port's error otherwise.
bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList &parametros, const QString &portaImpressora,
                         const QString &sqlSubstituta, const QString &resolucao, double idLayout);

// The labels ImprimirEtiquetaZPL would print, filled but sent nowhere and with no effect on the
// database: one per data row, at most maximo when it is not negative. Raises the layout's error.
QStringList montarEtiquetasZPL(const TParametrosEtiquetaList &parametros, const QString &sqlSubstituta,
                               const QString &resolucao, double idLayout, int maximo = -1);

// The workstation's printer resolution code from its scale settings for the session's company
// ("1" when it has none).
QString resolucaoEstacao();

// Sends one label text, UTF-8 and a line break, to a port: "GENERIC" (any case) goes to the
// spooler printer whose name contains "Generic", "TSPRN" to the current printer as text, any
// other port to its target. A text of blanks sends nothing. Raises the port's error.
void EnviarTextoPorta(const QString &texto, const QString &portaImpressora);

// Makes the first installed printer whose name contains the fragment (any case) the current
// printer and sends the text to the current printer as a raw job. False when it did not reach
// the printer (the reason goes to the log); it never raises.
bool EnviarTextoImpressoraGenerica(const QString &nomeImpressora, const QString &texto);
