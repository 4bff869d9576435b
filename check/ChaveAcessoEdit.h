#pragma once

#include <QElapsedTimer>
#include <QLineEdit>

namespace check {

// The edit box of an NF-e access key: 44 places grouped 99-9999-99.999.999/9999-99-99-999-
// 999999999-999999999-9, blank places shown as "_". The issuer's places (key positions 7-20)
// take digits or letters, upper-cased, for the alphanumeric CNPJ; every other place digits
// only. A letter typed where it cannot go is refused rather than carried on to the next place
// that would take it. The key itself is the text without the separators.
//
// Scanning. Taking the focus or a click puts the cursor on the first blank place, or selects
// the whole key once it is complete, so a scanned key never lands in the middle of another.
// And 44 key characters arriving in one burst (a scanner, not a person) replace the box's
// contents from the first place, wherever the cursor was.
class ChaveAcessoEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ChaveAcessoEdit(QWidget *parent = nullptr);

    // The typed characters without separators or blanks.
    QString chave() const;
    void definirChave(const QString &chave);

    // Characters of a key and places in a box.
    static constexpr int kTamanho = 44;

Q_SIGNALS:
    // The user moved the focus on to another control of the window (Tab, Enter, a click, a
    // shortcut); not another window, a popup or the program placing the focus.
    void saiu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void posicionarCursor();
    // Follows the characters of a burst; true when they make a whole key, now in the box.
    bool acompanharRajada(QChar typed);

    QString m_rajada;
    QElapsedTimer m_ultimaTecla;
};

} // namespace check
