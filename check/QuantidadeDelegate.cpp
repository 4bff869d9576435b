#include "check/QuantidadeDelegate.h"

#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "platform/db/ValueText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace check {

namespace {

QLocale brasil()
{
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

bool confirmKey(const QKeyEvent *key)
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

} // namespace

QuantidadeDelegate::QuantidadeDelegate(forms::DataGrid *grid)
    : forms::DataGridDelegate(grid)
{
}

std::optional<double> QuantidadeDelegate::lerQuantidade(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

QString QuantidadeDelegate::textoQuantidade(double quantidade)
{
    return brasil().toString(quantidade, 'f', QLocale::FloatingPointShortest);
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
    // The model gives the number in the workstation's form; the editor speaks Brazilian.
    const QString shown = index.data(Qt::EditRole).toString();
    double value = 0;
    edit->setText(db::parseNumber(shown, &value) ? textoQuantidade(value) : shown);
}

void QuantidadeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const std::optional<double> value = lerQuantidade(edit->text());
    if (!value) {
        // Reached when the editor loses the focus with bad text in it: the text is dropped,
        // and the user is told once the editor has gone.
        QTimer::singleShot(0, this, [this] { forms::runGuarded([this] { avisarQuantidadeInvalida(); }); });
        return;
    }
    model->setData(index, *value, Qt::EditRole);
}

void QuantidadeDelegate::avisarQuantidadeInvalida() const
{
    m_avisando = true;
    struct Done { bool &flag; ~Done() { flag = false; } } done{m_avisando};
    forms::showMessage(forms::MessageKind::Warning, tr("Quantidade inválida: informe um número."));
}

bool QuantidadeDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit)
        return forms::DataGridDelegate::eventFilter(object, event);
    // The message box takes the focus for a moment; the editor stays open under it.
    if (m_avisando && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        return true;
    if (event->type() != QEvent::KeyPress || !confirmKey(static_cast<QKeyEvent *>(event)))
        return forms::DataGridDelegate::eventFilter(object, event);

    if (!lerQuantidade(edit->text())) {
        const QPointer<QLineEdit> alive(edit);
        forms::runGuarded([this] { avisarQuantidadeInvalida(); });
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
