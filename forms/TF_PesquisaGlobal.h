#pragma once

#include "forms/LookupDialog.h"

#include <QVariant>
#include <QVariantList>

class QFrame;
class QLineEdit;
class QRadioButton;

// Lookup over a query the caller prepares: the statement in Query filters with its text
// parameter WordSearch, which the dialog binds from the search box (containing, starting with or
// ending with the text, in upper case). A column title click sorts by that column, ascending and
// descending in turn.
class TF_PesquisaGlobal : public forms::LookupDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    // The caller's statement, on the alias Data_Base.
    db::Query *const Query;
    // Column returned by Open, from 1.
    int ResultField = 1;
    // Whether the search panel is offered.
    bool WordSearch = false;
    // Every column of the row picked by the last Open, in order; empty after a cancel.
    QVariantList Results;

    // The value of column ResultField of the row picked, or Null when cancelled. Errors of the
    // caller's query reach the caller; the query is closed after.
    QVariant Open();
    // Entry Index (from 1) of Results; Null when there is none.
    QVariant GetResults(int Index) const;

protected:
    void localizar() override;
    void FormShow() override;
    void retranslateUi() override;
    void titleClick(int section);

    QFrame *Panel_Pesquisa;
    QLineEdit *Edt_Pesquisa;
    QRadioButton *RB_Conteudo;
    QRadioButton *RB_IniciadoPor;
    QRadioButton *RB_FinalizadoPor;

private:
    void bindWordSearch();
    void reopen();
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
