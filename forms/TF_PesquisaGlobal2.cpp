/*
 * Sets up the shared lookup dialog with its own operator list and a search button inside the
 * panel, which calls localizar. Open wraps the caller's statement as a derived table and leaves
 * the search, the modal run and the result to openLookup.
 */
#include "forms/TF_PesquisaGlobal2.h"

#include "forms/EventGuard.h"
#include "forms/LookupStatement.h"
#include "forms/StandardGrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

// The order of this list matters, because DefaultOperator counts from 1 in it: 1 is
// OperadorContendo and 4 is the equals sign.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : forms::LookupFieldDialog({forms::OperadorContendo.toString(), forms::OperadorIniciado.toString(), forms::OperadorFinalizado.toString(),
                                QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                QStringLiteral(">="), QStringLiteral("<>")},
                               parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    // This one searches from a button of its own panel, not from the tool bar.
    setLocalizarPresent(false);
    B_Pesquisar = new QToolButton(Panel_Pesquisa);
    B_Pesquisar->setObjectName(QStringLiteral("B_Pesquisar"));
    B_Pesquisar->setFocusPolicy(Qt::NoFocus);
    panelLayout->addWidget(B_Pesquisar);
    forms::onEvent(B_Pesquisar, &QToolButton::clicked, this, &TF_PesquisaGlobal2::localizar);

    setContent(Panel_Pesquisa, makeStandardGrid(), ShortcutScope::Window);
    enableTitleSort();
    // Runs after B_Pesquisar exists, since the override sets its text.
    retranslateUi();
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // The caller's statement becomes the subquery X, so its result columns can be addressed from
    // outside whatever joins it has within.
    return openLookup(forms::lookup::frame(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") X")),
                      ResultField, DefaultField, DefaultOperator, Style);
}

void TF_PesquisaGlobal2::FormShow()
{
    if (isSearchShown())
        Edt_Pesquisa->setFocus();
}

void TF_PesquisaGlobal2::retranslateUi()
{
    LookupFieldDialog::retranslateUi();
    B_Pesquisar->setText(tr("&Pesquisar"));
}
