#pragma once

#include <QCoreApplication>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace check {

// The order's header panel of the check screens: its unit, supplier and dates on a grid, and the
// "Ordem Compra" box with its document and situation to their right. Each screen places these
// rows and adds its own; the boxes of the values are the screen's, through valor.
class CabecalhoOrdem
{
    Q_DECLARE_TR_FUNCTIONS(check::CabecalhoOrdem)
public:
    // A read-only box for a header field; rotulo says the field holds a label to translate.
    using Valor = std::function<QLineEdit *(const char *campo, QWidget *dono, bool rotulo)>;

    // The captions take the given alignment.
    CabecalhoOrdem(QWidget *parent, Valor valor, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);

    QWidget *painel() const { return m_painel; }
    QGridLayout *grade() const { return m_grade; }

    void adicionarDestino(int linha);
    void adicionarFornecedor(int linha);
    // Emissão and Previsão de Entrega.
    void adicionarDatas(int linha);
    // The order's box beside the first linhas rows; the value columns take the spare width.
    void adicionarOrdem(const char *campoSituacao, int linhas);

    // A caption as the header's are.
    QLabel *rotulo(const QString &texto, QWidget *dono) const;

private:
    QWidget *m_painel;
    QGridLayout *m_grade;
    Valor m_valor;
    Qt::Alignment m_alinhamento;
};

} // namespace check
