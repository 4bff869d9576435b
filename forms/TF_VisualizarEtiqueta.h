#pragma once

#include <QDialog>
#include <QList>

#include "forms/PainelVisualizacaoEtiqueta.h"

// "Visualizar Etiqueta": the pictures of one or more labels before they are printed.
class TF_VisualizarEtiqueta : public QDialog
{
    Q_OBJECT
public:
    TF_VisualizarEtiqueta(const QList<forms::EtiquetaVisualizada> &etiquetas, int dpi, QWidget *parent = nullptr);

    PainelVisualizacaoEtiqueta *pnlVisualizacao;
};

namespace forms {

// Shows the labels in "Visualizar Etiqueta" and returns when the user closes it. dpi: the
// printer's resolution (203, 300 or 600); 0 takes it from each label's ^MU.
void mostrarVisualizacao(QWidget *parent, const QList<EtiquetaVisualizada> &etiquetas, int dpi);

} // namespace forms
