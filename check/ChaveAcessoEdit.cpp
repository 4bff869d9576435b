#include "check/ChaveAcessoEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace check {

namespace {

// The places of the box: 9 a digit, N a digit or letter, anything else a separator.
const QString kLayout = QStringLiteral("99-9999-NN.NNN.NNN/NNNN-NN-99-999-999999999-999999999-9");
// The issuer's places upper-case what is typed; the rest take digits only.
const QString kMascara = QStringLiteral("99-9999->NN.NNN.NNN/NNNN-NN-!99-999-999999999-999999999-9;_");
constexpr QChar kBlank = u'_';

// Scanners send a key's characters a few milliseconds apart; nobody types 44 keys that fast.
constexpr qint64 kIntervaloRajadaMs = 30;

bool ehSeparador(qsizetype place)
{
    const QChar c = kLayout.at(place);
    return c != u'9' && c != u'N';
}

// Whether the characters fit the places of a key one by one.
bool cabeNaMascara(const QString &chave)
{
    qsizetype i = 0;
    for (qsizetype place = 0; place < kLayout.size(); ++place) {
        if (ehSeparador(place))
            continue;
        if (i >= chave.size())
            return false;
        const QChar c = chave.at(i++);
        if (kLayout.at(place) == u'9' ? !c.isDigit() : !(c.isDigit() || (c.isLetter() && c.unicode() < 128)))
            return false;
    }
    return i == chave.size();
}

} // namespace

ChaveAcessoEdit::ChaveAcessoEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(kMascara);
    // The whole key at the default size, letters in the issuer's places included.
    QString widest = kLayout;
    widest.replace(u'9', u'0').replace(u'N', u'W');
    setMinimumWidth(fontMetrics().horizontalAdvance(widest) + 16);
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

void ChaveAcessoEdit::definirChave(const QString &chave)
{
    setText(chave);
}

void ChaveAcessoEdit::posicionarCursor()
{
    if (chave().size() >= kTamanho) {
        selectAll();
        return;
    }
    const qsizetype blank = displayText().indexOf(kBlank);
    setCursorPosition(int(blank < 0 ? 0 : blank));
}

bool ChaveAcessoEdit::acompanharRajada(QChar typed)
{
    if (!m_ultimaTecla.isValid() || m_ultimaTecla.elapsed() > kIntervaloRajadaMs)
        m_rajada.clear();
    m_ultimaTecla.start();
    m_rajada += typed.toUpper();
    if (m_rajada.size() != kTamanho || !cabeNaMascara(m_rajada))
        return false;
    const QString chave = m_rajada;
    m_rajada.clear();
    definirChave(chave);
    setCursorPosition(int(kLayout.size()));
    Q_EMIT textEdited(text());
    return true;
}

void ChaveAcessoEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool caractere = typed.size() == 1 && typed.at(0).isLetterOrNumber();
    if (!caractere) {
        m_rajada.clear();
    } else if (acompanharRajada(typed.at(0))) {
        event->accept();
        return;
    }
    if (caractere && typed.at(0).isLetter()) {
        // Where the letter would go: the mask passes over separators, and over digit places
        // too, which would move a mistyped letter into the issuer's part.
        qsizetype place = hasSelectedText() ? selectionStart() : cursorPosition();
        while (place < kLayout.size() && ehSeparador(place))
            ++place;
        if (place >= kLayout.size() || kLayout.at(place) != u'N') {
            event->accept();
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ChaveAcessoEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_rajada.clear();
    // Back from a message box or another window the cursor stays where the user left it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        posicionarCursor();
}

void ChaveAcessoEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
        posicionarCursor();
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
