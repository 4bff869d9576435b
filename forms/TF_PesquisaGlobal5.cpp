/*
 * Sets up the shared lookup dialog with a search button that follows the search box, an optional
 * first order and the immediate taking of a single hit. Open frames the caller's statement and
 * passes it to openLookup; the overrides then decide which columns are listed and what follows a
 * search.
 */
#include "forms/TF_PesquisaGlobal5.h"

#include "forms/LookupStatement.h"
#include "forms/StandardGrid.h"

#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

// DefaultOperator counts from 1 in this list, so 1 is OperadorIniciado and 3 is OperadorContendo.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : forms::LookupFieldDialog({forms::OperadorIniciado.toString(), forms::OperadorFinalizado.toString(), forms::OperadorContendo.toString(),
                                QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                QStringLiteral(">="), QStringLiteral("<>")},
                               parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setContent(Panel_Pesquisa, makeStandardGrid(), ShortcutScope::Window);
    enableTitleSort();
    // Set by hand because textChanged is not emitted for the box's initial, empty text.
    B_Localizar->setEnabled(false);
    connect(Edt_Pesquisa, &QLineEdit::textChanged, this,
            [this](const QString &text) { B_Localizar->setEnabled(!text.isEmpty()); });
    retranslateUi();
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    QStringList frame = forms::lookup::frame(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") X"));
    // Added outside the subquery, so it orders the final rows; a name of blanks only adds nothing.
    if (!OrderField.trimmed().isEmpty())
        frame << QStringLiteral("ORDER BY ") + forms::nomeColunaSql(OrderField);
    return openLookup(frame, ResultField, DefaultField, DefaultOperator, Style);
}

bool TF_PesquisaGlobal5::isListedColumn(const QString &fieldName) const
{
    return fieldName.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) != 0;
}

void TF_PesquisaGlobal5::afterSearch(bool)
{
    // The argument is ignored: a single hit is taken whoever started the search.
    acceptSingleHit();
}

void TF_PesquisaGlobal5::FormShow()
{
    if (isSearchShown()) {
        Edt_Pesquisa->setFocus();
        Edt_Pesquisa->selectAll();
    } else {
        grid()->setFocus();
    }
}
