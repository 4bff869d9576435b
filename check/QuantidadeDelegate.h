#pragma once

#include "forms/DataGridDelegate.h"

#include <QString>
#include <optional>

namespace check {

// Edits a counted quantity. The text is read in the user's number format ("12,5" in Portuguese;
// a keypad's point is the decimal point, digit grouping is refused) and must be a number of zero
// or more that the counting columns can hold. Enter or Tab confirm the value, Esc drops it;
// text that is not such a number is refused with a message saying why and never reaches the
// model, and neither does anything left in an editor that closes without a valid value.
// A scanner's burst (characters, then Enter, each within a few milliseconds of the one before)
// typed into the editor is never a count: the editor closes unchanged and the code is handed on
// as a scan (leituraNaCelula). Keys are timed by when they were pressed, not by when the
// interface thread got to them, so a busy moment never splits a burst.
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
    // A scanner's burst ended with Enter in the editor: the code read, the cell unchanged.
    void leituraNaCelula(const QString &codigo);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void avisarQuantidadeInvalida(const QString &problema) const;

    // Whether the key ends, with Enter, a burst of characters a person cannot type; keeps
    // track of the burst of the editor's keys.
    bool fimDeRajada(QObject *editor, const QKeyEvent *key);

    mutable bool m_avisando = false;
    struct Rajada
    {
        QObject *editor = nullptr;
        qint64 ultima = -1; // when its last key was pressed, in ms
        int seguidas = 0;   // characters typed in a run of quick keys up to the last
    } m_rajada;
};

} // namespace check
