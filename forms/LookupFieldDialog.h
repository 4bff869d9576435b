#pragma once

#include "forms/LookupDialog.h"
#include "forms/Predicado.h"
#include "forms/pgStyle.h"

#include <QStringList>
#include <QVariant>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace forms {

// The search of TF_PesquisaGlobal2, TF_PesquisaGlobal5 and TF_PesquisaGlobal5Report: pick a
// column, an operator and a letter case, type a text, and the dialog's own query (the caller's
// query inside a frame, see LookupStatement.h) gets that one condition.
class LookupFieldDialog : public LookupDialog
{
    Q_OBJECT
public:
    // The dialog's query, on the alias Data_Base.
    db::Query *const Q_Pesquisa;

protected:
    // operators: the operator keys in the order of this dialog's list.
    LookupFieldDialog(const QStringList &operators, QWidget *parent);

    // Opens the frame and runs the dialog: the value of column resultField (from 1) of the row
    // picked, or Null. Errors of the caller's query reach the caller; the query is closed after.
    QVariant openLookup(const QStringList &frame, int resultField, int defaultField, int defaultOperator,
                        pgStyle style);

    // Whether a result column is shown in the grid and offered in the column list.
    virtual bool isListedColumn(const QString &fieldName) const;
    void fillColumnList(const QStringList &names);
    // Entries from 1; one out of range picks the first.
    void preselect(int defaultField, int defaultOperator);

    // The search; byUser is false for the one a dialog runs by itself before the user acts.
    virtual void search(bool byUser);
    void localizar() override { search(true); }
    // The lines the search condition goes into: the query's current text.
    virtual QStringList searchBase() const;
    // Called after the condition is in place; may add lines.
    virtual void extendCondition(QStringList &lines) const;
    virtual void afterSearch(bool byUser);
    // One row: taken at once, as OK. More: the cursor goes to the first and the handler stops
    // silently (the focus stays in the search box). None: nothing more.
    void acceptSingleHit();

    // Replaces the query's text, reopens it and shows it in the grid on its first row.
    void reopen(const QStringList &lines);
    // Runs right after the query has opened, before the grid takes its columns.
    virtual void queryOpened();
    virtual QList<forms::QueryTableModel::Column> gridColumns() const;
    // Column titles sort ascending by that column.
    void enableTitleSort();

    QString currentOperator() const;
    ModoCaixa modoCaixa() const;
    QVariant currentValue(int column) const;

    void retranslateUi() override;

    QFrame *Panel_Pesquisa;
    QHBoxLayout *panelLayout;
    QComboBox *CB_Campo;
    QComboBox *CB_Operador;
    QLineEdit *Edt_Pesquisa;
    QRadioButton *RB_Maiusculas;
    QRadioButton *RB_Minusculas;
    QRadioButton *RB_Identico;
    QLabel *lblResultado; // says so when a search finds nothing

private:
    void sortByTitle(int section);
};

} // namespace forms
