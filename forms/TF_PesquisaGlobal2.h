#pragma once

#include "forms/LookupFieldDialog.h"

class QToolButton;

// Lookup over any query: search by column, operator and letter case, sort by a column title
// (ascending), pick one row.
class TF_PesquisaGlobal2 : public forms::LookupFieldDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    // The value of column ResultField (from 1) of the row picked, or Null when cancelled.
    // DefaultField and DefaultOperator (from 1) preselect the column and operator lists.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

protected:
    void FormShow() override;
    void retranslateUi() override;

    QToolButton *B_Pesquisar;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
