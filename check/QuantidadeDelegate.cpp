#include "check/QuantidadeDelegate.h"

#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "platform/db/ValueText.h"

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

double lerNumero(const QString &texto, bool *ok)
{
    double value = 0;
    *ok = db::parseNumber(texto, &value) && std::isfinite(value);
    return value;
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
    bool ok = false;
    const double value = lerNumero(texto, &ok);
    if (!ok)
        return tr("Quantidade inválida: informe um número.");
    return problemaValor(value);
}

std::optional<double> QuantidadeDelegate::lerQuantidade(const QString &texto)
{
    if (!problemaQuantidade(texto).isEmpty())
        return std::nullopt;
    bool ok = false;
    return lerNumero(texto, &ok);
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
    const bool seguida = m_rajada.editor == editor && m_rajada.desdeUltima.isValid()
                         && m_rajada.desdeUltima.elapsed() <= kIntervaloRajadaMs;
    m_rajada.desdeUltima.start();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const bool leitura = seguida && m_rajada.texto.size() >= kMinimoRajada;
        m_rajada = {};
        return leitura;
    }
    const QString texto = key->text();
    if (texto.isEmpty() || !texto.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_rajada.texto.clear();
        m_rajada.editor = editor;
        return false;
    }
    if (!seguida)
        m_rajada.texto.clear();
    m_rajada.editor = editor;
    m_rajada.texto += texto;
    return false;
}

bool QuantidadeDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit)
        return forms::DataGridDelegate::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        const QString codigo = m_rajada.texto;
        if (fimDeRajada(edit, static_cast<QKeyEvent *>(event))) {
            // The cell keeps what it had; the code goes where scans go.
            Q_EMIT closeEditor(edit, QAbstractItemDelegate::NoHint);
            Q_EMIT leituraNaCelula(codigo);
            return true;
        }
    }
    // The message box takes the focus for a moment; the editor stays open under it.
    if (m_avisando && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        return true;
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
