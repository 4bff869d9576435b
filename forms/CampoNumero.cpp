/*
 * Turns typed text into a number within limits, and numbers back into text. Leaving the box and
 * pressing Enter both go through confirmar(), which either stores the number through setValue() or
 * passes a message to recusar(). Until then the text may differ from m_valor, which still holds
 * the last accepted value.
 */
#include "forms/CampoNumero.h"

#include <QEvent>
#include <QKeyEvent>
#include <cmath>

#include "forms/Dialogs.h"
#include "platform/db/ValueText.h"

namespace forms {

CampoNumero::CampoNumero(int casasDecimais, double minimo, double maximo, QWidget *parent)
    : QLineEdit(parent), m_casas(casasDecimais), m_minimo(minimo), m_maximo(maximo), m_valor(minimo)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(texto(m_valor));
}

QString CampoNumero::texto(double valor) const
{
    return db::numberLocale().toString(valor, 'f', m_casas);
}

void CampoNumero::setValue(double valor)
{
    valor = qBound(m_minimo, valor, m_maximo);
    // Rewritten before the equality test, so with two decimals "5" typed over "5,00" becomes
    // "5,00" again without a signal.
    setText(texto(valor));
    if (valor == m_valor)
        return;
    m_valor = valor;
    Q_EMIT valueChanged(m_valor);
}

bool CampoNumero::confirmar()
{
    const db::TypedNumber numero = db::readTypedNumber(text());
    if (!numero.ok) {
        recusar(numero.problem.isEmpty()
                    ? tr("\"%1\" não é um número. Digite o valor como %2.").arg(text().trimmed(), texto(12.5))
                    : numero.problem);
        return false;
    }
    const double lido = numero.value;
    const double escala = std::pow(10.0, m_casas);
    // With two decimals, 12.5 scales to 1250 and passes, while 12.345 scales to 1234.5 and is
    // refused. The tolerance grows with the number because binary fractions are rarely exact.
    if (std::abs(lido * escala - std::round(lido * escala)) > 1e-6 * std::max(1.0, std::abs(lido * escala))) {
        recusar(m_casas == 0 ? tr("Informe um número inteiro.") : tr("Informe no máximo %1 casas decimais.").arg(m_casas));
        return false;
    }
    if (lido < m_minimo || lido > m_maximo) {
        recusar(tr("Informe um valor entre %1 e %2.").arg(texto(m_minimo), texto(m_maximo)));
        return false;
    }
    setValue(lido);
    return true;
}

void CampoNumero::recusar(const QString &problema)
{
    // Without this flag, the focus lost to the message box would start confirmar() again and stack
    // a second message.
    m_recusando = true;
    showMessage(MessageKind::Warning, problema, QMessageBox::Ok, this);
    m_recusando = false;
    setFocus();
    selectAll();
}

void CampoNumero::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The message box takes the focus for a moment.
    if (!m_recusando && !isReadOnly())
        confirmar();
}

void CampoNumero::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !confirmar()) {
        event->accept();
        return;
    }
    // Enter goes on to the window, which moves on with it.
    QLineEdit::keyPressEvent(event);
}

void CampoNumero::changeEvent(QEvent *event)
{
    // Another language writes numbers its own way.
    if (event->type() == QEvent::LanguageChange)
        setText(texto(m_valor));
    QLineEdit::changeEvent(event);
}

} // namespace forms
