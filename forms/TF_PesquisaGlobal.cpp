/*
 * Runs a lookup on the caller's query: Open shows the rows in a grid, lets the user filter and
 * sort them, and returns one column of the row picked. Searching only binds a new value to
 * WordSearch, while a title click rewrites the ordering in the statement; both then go through
 * reopen, which runs the query again and rebuilds the grid columns. Results holds a copy of the
 * picked row, so GetResults still works after Open has closed the query.
 */
#include "forms/TF_PesquisaGlobal.h"

#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "forms/LookupStatement.h"
#include "forms/Predicado.h"
#include "forms/StandardGrid.h"
#include "forms/WaitCursor.h"
#include "platform/Error.h"
#include "module/AliasModulo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

namespace {

// Copies by value, so the bindings outlive the change of statement that titleClick makes.
std::vector<db::Param> copyOf(db::ParamList &params)
{
    std::vector<db::Param> copy;
    for (int i = 0; i < params.count(); ++i)
        copy.push_back(params.at(i));
    return copy;
}

// Matches by name, so the order of the parameters does not matter, and a saved one that the
// statement no longer has is skipped.
void restore(db::ParamList &params, const std::vector<db::Param> &copy)
{
    for (const db::Param &saved : copy) {
        if (db::Param *param = params.find(saved.name()))
            *param = saved;
    }
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : forms::LookupDialog(parent), Query(new db::Query(aliasModulo(), this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    Query->setObjectName(QStringLiteral("Query"));

    Panel_Pesquisa = new QFrame(clientArea());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto *layout = new QHBoxLayout(Panel_Pesquisa);
    Edt_Pesquisa = new QLineEdit(Panel_Pesquisa);
    Edt_Pesquisa->setObjectName(QStringLiteral("Edt_Pesquisa"));
    RB_Conteudo = new QRadioButton(Panel_Pesquisa);
    RB_Conteudo->setObjectName(QStringLiteral("RB_Conteudo"));
    RB_Conteudo->setChecked(true);
    RB_IniciadoPor = new QRadioButton(Panel_Pesquisa);
    RB_IniciadoPor->setObjectName(QStringLiteral("RB_IniciadoPor"));
    RB_FinalizadoPor = new QRadioButton(Panel_Pesquisa);
    RB_FinalizadoPor->setObjectName(QStringLiteral("RB_FinalizadoPor"));
    layout->addWidget(Edt_Pesquisa, 1);
    layout->addWidget(RB_Conteudo);
    layout->addWidget(RB_IniciadoPor);
    layout->addWidget(RB_FinalizadoPor);

    forms::StandardGrid *grid = makeStandardGrid();
    setContent(Panel_Pesquisa, grid, ShortcutScope::Grid);
    bindSearchBox(Edt_Pesquisa);
    // The header emits sectionClicked only while its sections are clickable.
    grid->horizontalHeader()->setSectionsClickable(true);
    forms::onEvent(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TF_PesquisaGlobal::titleClick);

    retranslateUi();
}

QVariant TF_PesquisaGlobal::Open()
{
    // Closes the query on every way out, exceptions included. The row's values must therefore be
    // copied into Results before the return.
    struct Closer
    {
        db::Query &query;
        ~Closer() { query.close(); }
    } closer{*Query};

    Results.clear();
    // What the dialog shows with: the search offered or not, an empty box, the parameter bound
    // to it, and the query opened afresh.
    setSearchShown(WordSearch);
    Edt_Pesquisa->clear();
    if (WordSearch)
        bindWordSearch();
    reopen();

    // A confirmed dialog without a current row, as with an empty result, counts as a cancel and
    // leaves Results empty.
    if (!runModal() || Query->recNo() < 0)
        return {};
    const int row = Query->recNo();
    for (int c = 0; c < Query->fieldCount(); ++c)
        Results << Query->value(row, c);
    // ResultField counts from 1 and the list from 0; a number outside the row gives a null value.
    return Results.value(ResultField - 1);
}

QVariant TF_PesquisaGlobal::GetResults(int Index) const
{
    return Results.value(Index - 1);
}

void TF_PesquisaGlobal::localizar()
{
    forms::WaitCursor wait;
    bindWordSearch();
    reopen();
}

void TF_PesquisaGlobal::bindWordSearch()
{
    // Typed wildcards are escaped: the text matches itself only.
    const QString text = forms::escapeLike(Edt_Pesquisa->text().toUpper().trimmed());
    const QString any = QStringLiteral("%");
    // For ABC the pattern is %ABC% for containing, ABC% for starting with and %ABC for ending
    // with. An empty box gives wildcards only.
    QString pattern = any + text + any;
    if (RB_IniciadoPor->isChecked())
        pattern = text + any;
    else if (RB_FinalizadoPor->isChecked())
        pattern = any + text;
    // A statement without this parameter is left alone, and a search then just runs it again.
    if (db::Param *param = Query->params().find(QStringLiteral("WordSearch")))
        param->setAsString(pattern);
}

void TF_PesquisaGlobal::reopen()
{
    Query->close();
    Query->open();
    // Read after the open, since the names come from the result; each serves as both field and
    // title.
    QList<forms::QueryTableModel::Column> columns;
    for (int c = 0; c < Query->fieldCount(); ++c)
        columns.append({Query->fieldName(c), Query->fieldName(c), false});
    showQuery(*Query, columns);
    moveToFirstRow();
}

void TF_PesquisaGlobal::titleClick(int section)
{
    if (!gridModel() || !Query->isActive() || section < 0 || section >= gridModel()->columnCount())
        return;
    forms::WaitCursor wait;
    const QString column = forms::colunaDaConsulta(*Query, gridModel()->column(section).fieldName);
    // Statement and values are kept for the way back if the new order fails.
    const QStringList oldSql = Query->sql();
    const std::vector<db::Param> values = copyOf(Query->params());

    Query->setSql(forms::lookup::toggledOrder(oldSql.join(QLatin1Char('\n')), column));
    restore(Query->params(), values);
    // On failure the old statement and its values are put back and reopened, so the grid shows
    // rows again. SilentAbort then ends the event, the user having been told already.
    try {
        reopen();
    } catch (const std::exception &) {
        forms::showMessage(forms::MessageKind::Error, tr("Erro no filtro!"));
        Query->setSql(oldSql);
        restore(Query->params(), values);
        reopen();
        throw platform::SilentAbort();
    }
}

void TF_PesquisaGlobal::FormShow()
{
    if (WordSearch)
        Edt_Pesquisa->setFocus();
}

void TF_PesquisaGlobal::retranslateUi()
{
    LookupDialog::retranslateUi();
    RB_Conteudo->setText(tr("Conteúdo"));
    RB_IniciadoPor->setText(tr("Iniciado por"));
    RB_FinalizadoPor->setText(tr("Finalizado por"));
}
