#include "check/ChaveAcessoEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace check {

namespace {

// The places of the box: 9 a digit, N a digit or letter, anything else a separator.
const QString kLayout = QStringLiteral("99-9999-NN.NNN.NNN/NNNN-NN-99-999-999999999-999999999-9");
// The issuer's places upper-case what is typed; the rest take digits only.
const QString kMascara = QStringLiteral("99-9999->NN.NNN.NNN/NNNN-NN-!99-999-999999999-999999999-9;_");

bool isSeparator(qsizetype place)
{
    const QChar c = kLayout.at(place);
    return c != u'9' && c != u'N';
}

} // namespace

ChaveAcessoEdit::ChaveAcessoEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(kMascara);
}

QString ChaveAcessoEdit::chave() const
{
    QString chave;
    for (const QChar c : text()) {
        if (c.isLetterOrNumber())
            chave += c;
    }
    return chave;
}

void ChaveAcessoEdit::setChave(const QString &chave)
{
    setText(chave);
}

void ChaveAcessoEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isLetter()) {
        // Where the letter would go: the mask passes over separators, and over digit places
        // too, which would move a mistyped letter into the issuer's part.
        qsizetype place = hasSelectedText() ? selectionStart() : cursorPosition();
        while (place < kLayout.size() && isSeparator(place))
            ++place;
        if (place >= kLayout.size() || kLayout.at(place) != u'N') {
            event->accept();
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ChaveAcessoEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only the user moves on: a message box or another window taking the focus, the window
    // closing or the screen placing the focus itself is not leaving the box.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        if (window()->isVisible())
            Q_EMIT saiu();
        break;
    default:
        break;
    }
}

} // namespace check
