/*
 * Paints a label picture centred in the widget, or a message in bold red when the picture is null.
 * mostrar stores both and asks for a repaint; paintEvent decides by the picture alone, so a
 * message given along with a valid picture is not drawn.
 */
#include "forms/ImagemVisualizacaoEtiqueta.h"

#include <QPainter>

ImagemVisualizacaoEtiqueta::ImagemVisualizacaoEtiqueta(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgEtiqueta"));
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImagemVisualizacaoEtiqueta::mostrar(const QImage &imagem, const QString &mensagem)
{
    m_imagem = imagem;
    m_mensagem = mensagem;
    update();
}

void ImagemVisualizacaoEtiqueta::paintEvent(QPaintEvent *)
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
    // In a 400x400 area an 800x600 picture becomes 400x300, while a 200x100 one keeps its size.
    if (tamanho.width() > area.width() || tamanho.height() > area.height())
        tamanho.scale(area.size(), Qt::KeepAspectRatio);
    QRect alvo(QPoint(), tamanho);
    alvo.moveCenter(area.center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(alvo, m_imagem);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so only the
    // left and top are moved for the frame to lie just outside the picture.
    p.drawRect(alvo.adjusted(-1, -1, 0, 0));
}
