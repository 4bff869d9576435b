#pragma once

#include <QDialog>
#include <vector>

#include "labels/RegistroImpressao.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The station's labels whose records were committed and whose printing nobody confirmed, put to
// the operator in one window: box, product, weight and time, and per label "Reimprimir" (the
// default: the box is there; to the port the label was meant for) or "Desfazer" (its records are
// taken back). Closing the window leaves the rest pending; the station asks again before its
// next label.
class RecuperacaoEstacao : public QDialog
{
    Q_OBJECT
public:
    RecuperacaoEstacao(std::vector<EtiquetaPendente> pendentes, QWidget *parent = nullptr);

    // Shows the window when the station has pending labels; true when none is left pending.
    static bool recuperar(const QString &estacao, QWidget *parent);

    int pendentes() const;
    void reimprimir(int linha);
    void desfazer(int linha);

protected:
    void changeEvent(QEvent *event) override;

private:
    void montar();
    void retranslateUi();
    // The row's outcome replaces its buttons; the window closes once no label is left.
    void resolver(int linha, const QString &situacao);

    std::vector<EtiquetaPendente> m_etiquetas;
    std::vector<bool> m_resolvida;
    QLabel *m_explicacao = nullptr;
    QTableWidget *m_tabela = nullptr;
    QPushButton *m_fechar = nullptr;
};
