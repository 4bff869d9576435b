/*
 * Shows label printer texts as pictures, with a list of captions on one side and the chosen
 * label's picture, size and problems on the other. mostrar takes a new set and discards the
 * earlier drawings; choosing a row leads to mostrarSelecionada, which draws a label when it is
 * first viewed and keeps the result for later visits and for atual. The list rows, m_etiquetas and
 * m_desenhos share one index, so they have to be replaced together.
 */
#include "forms/PainelVisualizacaoEtiqueta.h"

#include "forms/ImagemVisualizacaoEtiqueta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

PainelVisualizacaoEtiqueta::PainelVisualizacaoEtiqueta(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlVisualizacaoEtiqueta"));
    auto *divisor = new QSplitter(Qt::Horizontal, this);
    m_lista = new QListWidget(divisor);
    m_lista->setObjectName(QStringLiteral("lstEtiquetas"));
    // Captions are long: they wrap rather than scroll sideways.
    m_lista->setWordWrap(true);
    m_lista->setResizeMode(QListView::Adjust);
    m_lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lista->setSpacing(2);
    auto *direita = new QWidget(divisor);
    auto *coluna = new QVBoxLayout(direita);
    coluna->setContentsMargins(0, 0, 0, 0);
    m_titulo = new QLabel(direita);
    m_titulo->setObjectName(QStringLiteral("lblTitulo"));
    m_titulo->setWordWrap(true);
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);
    coluna->addWidget(m_titulo);
    // What would make a scanner refuse the box is said beside the picture, in red.
    m_problemasGs1 = new QLabel(direita);
    m_problemasGs1->setObjectName(QStringLiteral("lblProblemasGs1"));
    m_problemasGs1->setWordWrap(true);
    m_problemasGs1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problemasGs1->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_problemasGs1->hide();
    coluna->addWidget(m_problemasGs1);
    m_imagem = new ImagemVisualizacaoEtiqueta(direita);
    coluna->addWidget(m_imagem, 1);
    m_medidas = new QLabel(direita);
    m_medidas->setObjectName(QStringLiteral("lblMedidas"));
    coluna->addWidget(m_medidas);
    coluna->addWidget(new QLabel(tr("Não mostrado na imagem:"), direita));
    m_problemas = new QPlainTextEdit(direita);
    m_problemas->setObjectName(QStringLiteral("txtProblemas"));
    m_problemas->setReadOnly(true);
    m_problemas->setPlaceholderText(tr("Nada: todos os comandos foram mostrados."));
    m_problemas->setMaximumHeight(100);
    coluna->addWidget(m_problemas);
    // Extra width goes to the picture side when the window grows; the list keeps its own.
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({260, 640});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(divisor);
    connect(m_lista, &QListWidget::currentRowChanged, this, &PainelVisualizacaoEtiqueta::mostrarSelecionada);
}

void PainelVisualizacaoEtiqueta::mostrar(const QList<forms::EtiquetaVisualizada> &etiquetas, int dpi)
{
    m_etiquetas = etiquetas;
    m_dpi = dpi;
    // One empty slot per label: earlier drawings belong to other texts or another resolution.
    m_desenhos.assign(etiquetas.size(), std::nullopt);
    // Clearing and filling the list can change the current row, which would otherwise call
    // mostrarSelecionada while the list is incomplete.
    m_lista->blockSignals(true);
    m_lista->clear();
    for (const forms::EtiquetaVisualizada &e : etiquetas)
        m_lista->addItem(e.titulo);
    m_lista->blockSignals(false);
    // A single label needs no choice, but its row still exists in the hidden list, because
    // currentRow is what selects the label.
    m_lista->setVisible(etiquetas.size() > 1);
    if (etiquetas.isEmpty()) {
        m_titulo->clear();
        m_medidas->clear();
        m_problemas->clear();
        m_problemasGs1->hide();
        m_imagem->mostrar({}, tr("Nenhuma etiqueta para visualizar."));
        return;
    }
    m_lista->setCurrentRow(0);
    // setCurrentRow sends no signal when row 0 is already current, so the display is refreshed
    // explicitly. If the signal did come, this second pass reuses the drawing.
    mostrarSelecionada();
}

// Null when no row is current or the label has not been drawn, which includes a label that carries
// an error text. The pointer leads into m_desenhos and holds only until the next call of mostrar.
const print::preview::LabelPreview *PainelVisualizacaoEtiqueta::atual() const
{
    const int linha = m_lista->currentRow();
    if (linha < 0 || linha >= int(m_desenhos.size()) || !m_desenhos[linha])
        return nullptr;
    return &*m_desenhos[linha];
}

void PainelVisualizacaoEtiqueta::mostrarSelecionada()
{
    const int linha = m_lista->currentRow();
    if (linha < 0 || linha >= m_etiquetas.size())
        return;
    const forms::EtiquetaVisualizada &e = m_etiquetas[linha];
    m_titulo->setText(e.titulo);
    // Cleared before the error branch returns, or the warnings of the label shown before would
    // remain beside this one.
    m_problemasGs1->clear();
    m_problemasGs1->hide();
    if (!e.erro.isEmpty()) {
        m_imagem->mostrar({}, e.erro);
        m_medidas->clear();
        // Beside the picture too, where it can be selected and copied.
        m_problemas->setPlainText(e.erro);
        return;
    }
    // Drawn on first view only, so a long list costs nothing for labels nobody opens.
    if (!m_desenhos[linha])
        m_desenhos[linha] = print::preview::renderLabel(e.texto, m_dpi);
    const print::preview::LabelPreview &d = *m_desenhos[linha];
    m_imagem->mostrar(d.image, tr("Etiqueta sem imagem"));
    // Dots to millimetres at 25.4 mm per inch: 812 dots at 203 dpi give 101.6. The drawing's own
    // dpi is used because m_dpi may be 0, which leaves the resolution to the label.
    const auto mm = [&d](int pontos) { return QLocale().toString(pontos * 25.4 / d.dpi, 'f', 1); };
    QString medidas = tr("%1 dpi, %2 × %3 mm").arg(d.dpi).arg(mm(d.image.width()), mm(d.image.height()));
    if (d.quantity > 1)
        medidas += QStringLiteral(", ") + tr("%1 cópias").arg(d.quantity);
    m_medidas->setText(medidas);
    m_problemas->setPlainText(d.problems.join(QLatin1Char('\n')));
    m_problemasGs1->setText(d.gs1Problems.join(QLatin1Char('\n')));
    m_problemasGs1->setVisible(!d.gs1Problems.isEmpty());
}
