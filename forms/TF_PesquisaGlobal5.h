#pragma once

#include "forms/LookupFieldDialog.h"

// Lookup over any query, like TF_PesquisaGlobal2, with an initial order and a search that takes
// a single hit at once. A ROWID column of the query is neither shown nor offered for search.
class TF_PesquisaGlobal5 : public forms::LookupFieldDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    // As TF_PesquisaGlobal2::Open; OrderField, when not empty, is the column the rows start
    // sorted by.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField = QString());

protected:
    bool isListedColumn(const QString &fieldName) const override;
    void afterSearch(bool byUser) override;
    void FormShow() override;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
