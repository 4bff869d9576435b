#include "forms/PainelVisualizacaoEtiqueta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

// The label picture scaled to the space it has, never beyond its own size; or a message.
class ImagemVisualizacaoEtiqueta : public QWidget
{
public:
    explicit ImagemVisualizacaoEtiqueta(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("imgEtiqueta"));
        setMinimumSize(240, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    void mostrar(const QImage &imagem, const QString &mensagem)
    {
        m_imagem = imagem;
        m_mensagem = mensagem;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Mid));
        const QRect area = rect().adjusted(8, 8, -8, -8);
        if (m_imagem.isNull()) {
            p.fillRect(area, palette().color(QPalette::Base));
            QFont negrito = font();
            negrito.setBold(true);
            p.setFont(negrito);
            p.setPen(QColor(160, 0, 0));
            p.drawText(area.adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, m_mensagem);
            return;
        }
        QSize tamanho = m_imagem.size();
        if (tamanho.width() > area.width() || tamanho.height() > area.height())
            tamanho.scale(area.size(), Qt::KeepAspectRatio);
        QRect alvo(QPoint(), tamanho);
        alvo.moveCenter(area.center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(alvo, m_imagem);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(alvo.adjusted(-1, -1, 0, 0));
    }

private:
    QImage m_imagem;
    QString m_mensagem;
};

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
    m_desenhos.assign(etiquetas.size(), std::nullopt);
    m_lista->blockSignals(true);
    m_lista->clear();
    for (const forms::EtiquetaVisualizada &e : etiquetas)
        m_lista->addItem(e.titulo);
    m_lista->blockSignals(false);
    m_lista->setVisible(etiquetas.size() > 1);
    if (etiquetas.isEmpty()) {
        m_titulo->clear();
        m_medidas->clear();
        m_problemas->clear();
        m_imagem->mostrar({}, tr("Nenhuma etiqueta para visualizar."));
        return;
    }
    m_lista->setCurrentRow(0);
    mostrarSelecionada();
}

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
    if (!e.erro.isEmpty()) {
        m_imagem->mostrar({}, e.erro);
        m_medidas->clear();
        // Beside the picture too, where it can be selected and copied.
        m_problemas->setPlainText(e.erro);
        return;
    }
    if (!m_desenhos[linha])
        m_desenhos[linha] = print::preview::renderLabel(e.texto, m_dpi);
    const print::preview::LabelPreview &d = *m_desenhos[linha];
    m_imagem->mostrar(d.image, tr("Etiqueta sem imagem"));
    const auto mm = [&d](int pontos) { return QLocale().toString(pontos * 25.4 / d.dpi, 'f', 1); };
    QString medidas = tr("%1 dpi, %2 × %3 mm").arg(d.dpi).arg(mm(d.image.width()), mm(d.image.height()));
    if (d.quantity > 1)
        medidas += QStringLiteral(", ") + tr("%1 cópias").arg(d.quantity);
    m_medidas->setText(medidas);
    m_problemas->setPlainText(d.problems.join(QLatin1Char('\n')));
}
