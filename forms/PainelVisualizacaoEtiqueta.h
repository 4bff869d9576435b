#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/print/preview/LabelPreview.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace forms {

// One label to show: its caption and its printer text, or why there is none.
struct EtiquetaVisualizada
{
    QString titulo;
    QByteArray texto;
    QString erro; // shown in place of the picture when not empty
};

} // namespace forms

class ImagemVisualizacaoEtiqueta;

// Pictures of label printer texts: the list of labels (when there is more than one), the chosen
// label scaled to fit with its resolution and size, and what the picture could not show.
// Needs a QGuiApplication.
class PainelVisualizacaoEtiqueta : public QWidget
{
    Q_OBJECT
public:
    explicit PainelVisualizacaoEtiqueta(QWidget *parent = nullptr);

    // dpi: the printer's resolution (203, 300 or 600); 0 takes it from each label's ^MU.
    void mostrar(const QList<forms::EtiquetaVisualizada> &etiquetas, int dpi);
    const QList<forms::EtiquetaVisualizada> &etiquetas() const { return m_etiquetas; }
    // The label on show, once drawn.
    const print::preview::LabelPreview *atual() const;

private:
    void mostrarSelecionada();

    QList<forms::EtiquetaVisualizada> m_etiquetas;
    std::vector<std::optional<print::preview::LabelPreview>> m_desenhos;
    int m_dpi = 0;
    QListWidget *m_lista;
    QLabel *m_titulo;
    QLabel *m_problemasGs1;
    ImagemVisualizacaoEtiqueta *m_imagem;
    QLabel *m_medidas;
    QPlainTextEdit *m_problemas;
};
