/*
 * Puts the label preview panel in a window with a close button and runs it modally for the length
 * of one call.
 */
#include "forms/TF_VisualizarEtiqueta.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/Dialogs.h"

TF_VisualizarEtiqueta::TF_VisualizarEtiqueta(const QList<forms::EtiquetaVisualizada> &etiquetas, int dpi, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_VisualizarEtiqueta"));
    setWindowTitle(tr("Visualizar Etiqueta"));
    auto *layout = new QVBoxLayout(this);
    pnlVisualizacao = new PainelVisualizacaoEtiqueta(this);
    layout->addWidget(pnlVisualizacao, 1);
    auto *botoes = new QDialogButtonBox(this);
    // The reject role makes the button box emit rejected, which is connected to the dialog's
    // reject below.
    QPushButton *fechar = botoes->addButton(tr("&Fechar"), QDialogButtonBox::RejectRole);
    fechar->setObjectName(QStringLiteral("B_Fechar"));
    layout->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pnlVisualizacao->mostrar(etiquetas, dpi);
    // Several labels get a wider window, 960 instead of 760.
    resize(etiquetas.size() > 1 ? 960 : 760, 720);
}

namespace forms {

void mostrarVisualizacao(QWidget *parent, const QList<EtiquetaVisualizada> &etiquetas, int dpi)
{
    // Lives on the stack, so dialog and panel are gone once execModal returns.
    TF_VisualizarEtiqueta dialogo(etiquetas, dpi, parent);
    execModal(dialogo);
}

} // namespace forms
