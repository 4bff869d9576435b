#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace db {
class Query;
}

namespace check {

// The scan box above a count grid. A scanned (or typed) material barcode, either the material's
// code or a barcode registered for it, adds one unit to that material's row; "12*789..." adds
// the quantity before the asterisk. The result is written beside the box; a code that names no
// row of the list, or a quantity that cannot be counted, beeps and says why, and leaves the code
// selected so the next scan replaces it. Enter in the box (the scanner's last key) reads it.
class LeituraCodigo : public QWidget
{
    Q_OBJECT
public:
    // Adds a quantity to a row of the items; the row becomes the current one.
    using Somar = std::function<void(int row, double quantidade)>;

    LeituraCodigo(db::Query &itens, Somar somar, QWidget *parent = nullptr);

    QLineEdit *caixa() const { return Edt_Leitura; }
    // Reads the box's text (Enter in it).
    void ler();
    // The last result as shown beside the box.
    QString mensagem() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The row of the items whose material the code names; -1 when none, with the reason.
    int linhaDoCodigo(const QString &codigo, QString *problema);
    void recusar(const QString &problema);
    void informar(const QString &texto);
    void retranslateUi();

    db::Query &m_itens;
    Somar m_somar;
    QLabel *m_rotulo;
    QLineEdit *Edt_Leitura;
    QLabel *lblLeitura;
};

} // namespace check
