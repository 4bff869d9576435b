#pragma once

#include <QLineEdit>

namespace forms {

// A number box in the interface language's format ("12,5" in Portuguese and Spanish, "12.5" in
// English; a keypad's point is the decimal point). Text the box cannot read, or a number out of
// its range, is refused with a message when the box is left or Enter is pressed: the value
// stays what it was and the box keeps the focus, so nothing is ever reinterpreted.
class CampoNumero : public QLineEdit
{
    Q_OBJECT
public:
    CampoNumero(int casasDecimais, double minimo, double maximo, QWidget *parent = nullptr);

    double value() const { return m_valor; }
    void setValue(double valor);
    int decimals() const { return m_casas; }

    // Reads the text now; false (after telling the user) when it is refused.
    bool confirmar();

Q_SIGNALS:
    void valueChanged(double valor);

protected:
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString texto(double valor) const;
    void recusar(const QString &problema);

    int m_casas;
    double m_minimo;
    double m_maximo;
    double m_valor = 0;
    bool m_recusando = false;
};

} // namespace forms
