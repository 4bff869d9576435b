#include "check/QuantidadeDelegate.h"

#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "platform/db/ValueText.h"

#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace check {

namespace {

// The counting columns are NUMERIC(15, 4).
constexpr int kCasasDecimais = 4;
constexpr double kMaiorQuantidade = 99999999999.9999;
// A scanner sends a code's characters and its Enter a few milliseconds apart; a person's fastest
// keystrokes are several times slower, and no quantity is typed in four of them and Enter at
// that pace.
constexpr qint64 kIntervaloRajadaMs = 50;
constexpr int kMinimoRajada = 4;

bool teclaConfirma(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// When the key was pressed: the window system's time of the event, which a busy interface
// thread does not move. An event the program made itself carries none and is timed on arrival.
qint64 momentoDaTecla(const QKeyEvent *key)
{
    if (key->timestamp() != 0)
        return qint64(key->timestamp());
    static QElapsedTimer relogio;
    if (!relogio.isValid())
        relogio.start();
    return relogio.elapsed();
}

// The user took the focus elsewhere (a click, a shortcut, Tab), rather than the editor closing
// or another window taking it.
bool saidaPeloUsuario(Qt::FocusReason razao)
{
    return razao == Qt::MouseFocusReason || razao == Qt::ShortcutFocusReason || razao == Qt::TabFocusReason
           || razao == Qt::BacktabFocusReason;
}

} // namespace

QuantidadeDelegate::QuantidadeDelegate(forms::DataGrid *grid)
    : forms::DataGridDelegate(grid)
{
}

QString QuantidadeDelegate::problemaValor(double quantidade)
{
    if (!std::isfinite(quantidade))
        return tr("Quantidade inválida: informe um número.");
    if (quantidade < 0)
        return tr("Quantidade inválida: a quantidade não pode ser negativa.");
    if (quantidade > kMaiorQuantidade)
        return tr("Quantidade inválida: o maior valor aceito é %1.").arg(db::numberText(kMaiorQuantidade));
    const double escalado = quantidade * std::pow(10.0, kCasasDecimais);
    if (std::abs(escalado - std::round(escalado)) > 1e-6 * std::max(1.0, escalado))
        return tr("Quantidade inválida: informe no máximo %1 casas decimais.").arg(kCasasDecimais);
    return {};
}

QString QuantidadeDelegate::problemaQuantidade(const QString &texto)
{
    const db::TypedNumber lido = db::readTypedNumber(texto);
    if (!lido.ok)
        return lido.problem.isEmpty() ? tr("Quantidade inválida: informe um número.") : lido.problem;
    return problemaValor(lido.value);
}

std::optional<double> QuantidadeDelegate::lerQuantidade(const QString &texto)
{
    if (!problemaQuantidade(texto).isEmpty())
        return std::nullopt;
    return db::readTypedNumber(texto).value;
}

QString QuantidadeDelegate::textoQuantidade(double quantidade)
{
    return db::numberText(quantidade);
}

QString QuantidadeDelegate::editorProblem(QWidget *editor) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    return edit ? problemaQuantidade(edit->text()) : QString();
}

QWidget *QuantidadeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("edtQuantidade"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return editor;
}

void QuantidadeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const QString shown = index.data(Qt::EditRole).toString();
    double value = 0;
    edit->setText(db::parseNumber(shown, &value) ? textoQuantidade(value) : shown);
}

void QuantidadeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const QString problema = problemaQuantidade(edit->text());
    if (!problema.isEmpty()) {
        // Reached when the editor loses the focus with bad text in it: the text is dropped,
        // and the user is told once the editor has gone.
        QTimer::singleShot(0, this, [this, problema] { forms::runGuarded([&] { avisarQuantidadeInvalida(problema); }); });
        return;
    }
    model->setData(index, *lerQuantidade(edit->text()), Qt::EditRole);
}

void QuantidadeDelegate::avisarQuantidadeInvalida(const QString &problema) const
{
    m_avisando = true;
    struct Done { bool &flag; ~Done() { flag = false; } } done{m_avisando};
    forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, parent() ? static_cast<QWidget *>(parent()) : nullptr);
}

bool QuantidadeDelegate::fimDeRajada(QObject *editor, const QKeyEvent *key)
{
    const qint64 agora = momentoDaTecla(key);
    const qint64 intervalo = agora - m_rajada.ultima;
    const bool seguida = m_rajada.editor == editor && m_rajada.ultima >= 0 && intervalo >= 0
                         && intervalo <= kIntervaloRajadaMs;
    m_rajada.editor = editor;
    m_rajada.ultima = agora;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const bool leitura = seguida && m_rajada.seguidas >= kMinimoRajada;
        m_rajada.seguidas = 0;
        return leitura;
    }
    const QString texto = key->text();
    if (texto.isEmpty() || !texto.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_rajada.seguidas = 0;
        return false;
    }
    m_rajada.seguidas = seguida ? m_rajada.seguidas + 1 : 1;
    return false;
}

bool QuantidadeDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit)
        return forms::DataGridDelegate::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        if (fimDeRajada(edit, static_cast<QKeyEvent *>(event))) {
            // The cell keeps what it had; the code goes where scans go, whole: keys that came
            // slower before the burst make it a code no material has, never a count.
            const QString codigo = edit->text().trimmed();
            Q_EMIT closeEditor(edit, QAbstractItemDelegate::NoHint);
            Q_EMIT leituraNaCelula(codigo);
            return true;
        }
    }
    // The message box takes the focus for a moment; the editor stays open under it.
    if (m_avisando && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        return true;
    if (event->type() == QEvent::FocusOut && saidaPeloUsuario(static_cast<QFocusEvent *>(event)->reason())) {
        const QString problema = problemaQuantidade(edit->text());
        if (!problema.isEmpty()) {
            // A refused value stays in its cell with the focus, to be corrected: dropped, it would
            // be lost, and typed again where the focus went it would be read as a scan.
            const QPointer<QLineEdit> alive(edit);
            QTimer::singleShot(0, this, [this, alive, problema] {
                if (!alive)
                    return;
                forms::runGuarded([&] { avisarQuantidadeInvalida(problema); });
                if (alive) {
                    alive->setFocus();
                    alive->selectAll();
                }
            });
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress || !teclaConfirma(static_cast<QKeyEvent *>(event)))
        return forms::DataGridDelegate::eventFilter(object, event);

    const QString problema = problemaQuantidade(edit->text());
    if (!problema.isEmpty()) {
        const QPointer<QLineEdit> alive(edit);
        forms::runGuarded([&] { avisarQuantidadeInvalida(problema); });
        if (alive) {
            alive->setFocus();
            alive->selectAll();
        }
        return true;
    }
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Q_EMIT commitData(edit);
        Q_EMIT closeEditor(edit, QAbstractItemDelegate::NoHint);
        Q_EMIT quantidadeConfirmada();
        return true;
    }
    return forms::DataGridDelegate::eventFilter(object, event);
}

} // namespace check
