#pragma once

#include "forms/DataGridDelegate.h"

#include <QString>
#include <optional>

namespace check {

// Edits a counted quantity. The text is read in the user's number format ("1.234,5" in
// Portuguese; "12.5" as typed on a keypad with a point is read too) and must be a number of zero
// or more that the counting columns can hold. Enter or Tab confirm the value, Esc drops it;
// text that is not such a number is refused with a message saying why and never reaches the
// model, and neither does anything left in an editor that closes without a valid value.
class QuantidadeDelegate : public forms::DataGridDelegate
{
    Q_OBJECT
public:
    explicit QuantidadeDelegate(forms::DataGrid *grid);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    QString editorProblem(QWidget *editor) const override;

    // The quantity a text stands for; none when the text is not a number of zero or more.
    static std::optional<double> lerQuantidade(const QString &texto);
    // Why a text is not a quantity the columns can hold; empty when it is one.
    static QString problemaQuantidade(const QString &texto);
    // Why a quantity cannot be stored (negative, too large, too many decimals); empty when it can.
    static QString problemaValor(double quantidade);
    // A quantity as the editor shows it.
    static QString textoQuantidade(double quantidade);

Q_SIGNALS:
    // Enter confirmed a valid quantity: it is in the model, the editor has closed.
    void quantidadeConfirmada();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void avisarQuantidadeInvalida(const QString &problema) const;

    mutable bool m_avisando = false;
};

} // namespace check
