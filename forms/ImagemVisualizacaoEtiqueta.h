#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// The label picture scaled to the space it has, never beyond its own size; or a message.
class ImagemVisualizacaoEtiqueta : public QWidget
{
public:
    explicit ImagemVisualizacaoEtiqueta(QWidget *parent);
    void mostrar(const QImage &imagem, const QString &mensagem);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_imagem;
    QString m_mensagem;
};
