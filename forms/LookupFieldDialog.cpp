/*
 * Runs a modal lookup over one query: a grid of rows, a panel of search controls, and the value of
 * the picked row as the result. openLookup loads the framed statement through reopen, fills the
 * column list from the opened result and then runs the dialog. A search rewrites the condition in
 * the query's text, a title click rewrites its order, and both go through reopen again. The
 * statement text held by Q_Pesquisa is therefore the state that carries condition and order from
 * one step to the next. Subclasses alter the course through the virtual hooks that reopen and
 * search call.
 */
#include "forms/LookupFieldDialog.h"

#include "forms/EventGuard.h"
#include "forms/LookupStatement.h"
#include "forms/WaitCursor.h"
#include "platform/Error.h"
#include "module/AliasModulo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace forms {

namespace {

// The operators whose keys are words get translated texts; the symbols stand as they are.
const char *const operatorContext = "forms::LookupFieldDialog";
// Not read at run time: QT_TRANSLATE_NOOP only marks the strings for extraction under this
// context, and retranslateUi looks them up by key.
[[maybe_unused]] const char *const operatorTexts[] = {
    QT_TRANSLATE_NOOP("forms::LookupFieldDialog", "Contendo"),
    QT_TRANSLATE_NOOP("forms::LookupFieldDialog", "Iniciado"),
    QT_TRANSLATE_NOOP("forms::LookupFieldDialog", "Finalizado"),
};

QRadioButton *radio(const char *name, QWidget *parent)
{
    auto *button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

LookupFieldDialog::LookupFieldDialog(const QStringList &operators, QWidget *parent)
    : LookupDialog(parent), Q_Pesquisa(new db::Query(aliasModulo(), this))
{
    Q_Pesquisa->setObjectName(QStringLiteral("Q_Pesquisa"));

    Panel_Pesquisa = new QFrame(clientArea());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    panelLayout = new QHBoxLayout(Panel_Pesquisa);

    CB_Campo = new QComboBox(Panel_Pesquisa);
    CB_Campo->setObjectName(QStringLiteral("CB_Campo"));
    CB_Campo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The column names show whole however narrow the window: the search box gives way.
    CB_Campo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CB_Operador = new QComboBox(Panel_Pesquisa);
    CB_Operador->setObjectName(QStringLiteral("CB_Operador"));
    // The key goes in twice: retranslateUi later replaces the visible text, while the item data
    // stays the untranslated key that currentOperator returns.
    for (const QString &key : operators)
        CB_Operador->addItem(key, key);
    Edt_Pesquisa = new QLineEdit(Panel_Pesquisa);
    Edt_Pesquisa->setObjectName(QStringLiteral("Edt_Pesquisa"));
    // A search text of some 20 characters shows whole however crowded the panel is.
    Edt_Pesquisa->setMinimumWidth(Edt_Pesquisa->fontMetrics().averageCharWidth() * 20 + 12);
    RB_Maiusculas = radio("RB_Maiusculas", Panel_Pesquisa);
    RB_Minusculas = radio("RB_Minusculas", Panel_Pesquisa);
    RB_Identico = radio("RB_Identico", Panel_Pesquisa);
    // Radio buttons under one parent exclude each other, so checking one here gives the search a
    // defined letter case from the start.
    RB_Maiusculas->setChecked(true);
    lblResultado = new QLabel(Panel_Pesquisa);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblResultado->setVisible(false);

    panelLayout->addWidget(CB_Campo);
    panelLayout->addWidget(CB_Operador);
    panelLayout->addWidget(Edt_Pesquisa, 1);
    panelLayout->addWidget(RB_Maiusculas);
    panelLayout->addWidget(RB_Minusculas);
    panelLayout->addWidget(RB_Identico);
    panelLayout->addWidget(lblResultado);

    bindSearchBox(Edt_Pesquisa);
    // Comes last because it writes to the buttons, the label and the operator entries made above.
    // The call is qualified since a subclass's override cannot be reached from this constructor.
    LookupFieldDialog::retranslateUi();
}

QVariant LookupFieldDialog::openLookup(const QStringList &frame, int resultField, int defaultField,
                                       int defaultOperator, pgStyle style)
{
    // Closes the query on every way out, including an exception from reopen or runModal. The
    // returned value is computed before the destructor runs, so currentValue still reads an open
    // query.
    struct Closer
    {
        db::Query &query;
        ~Closer() { query.close(); }
    } closer{*Q_Pesquisa};

    // The query must be open before the loop below, which takes the column names from its result.
    reopen(frame);
    setSearchShown(style == pgWordSearch);
    QStringList names;
    for (int c = 0; c < Q_Pesquisa->fieldCount(); ++c) {
        if (isListedColumn(Q_Pesquisa->fieldName(c)))
            names << Q_Pesquisa->fieldName(c);
    }
    fillColumnList(names);
    // Needs the filled list, because an entry is checked against the number of items.
    preselect(defaultField, defaultOperator);
    if (!runModal())
        return {};
    // resultField counts from 1 over all fields of the query, so 1 reads column 0. defaultField,
    // in contrast, counts only the listed columns, since it indexes the column list.
    return currentValue(resultField - 1);
}

bool LookupFieldDialog::isListedColumn(const QString &) const
{
    return true;
}

void LookupFieldDialog::fillColumnList(const QStringList &names)
{
    CB_Campo->clear();
    CB_Campo->addItems(names);
}

void LookupFieldDialog::preselect(int defaultField, int defaultOperator)
{
    // With three entries, 3 selects index 2, while 0 or 4 selects index 0. An empty box is left
    // alone.
    const auto pick = [](QComboBox *box, int entry) {
        if (box->count() > 0)
            box->setCurrentIndex(entry >= 1 && entry <= box->count() ? entry - 1 : 0);
    };
    pick(CB_Campo, defaultField);
    pick(CB_Operador, defaultOperator);
}

void LookupFieldDialog::search(bool byUser)
{
    WaitCursor wait;
    // The chosen column is resolved against the result still open, so the lines are built before
    // reopen closes it. withCondition swaps out the previous condition, so repeated searches do
    // not pile up.
    QStringList lines = lookup::withCondition(
        searchBase(), condicaoPesquisaSql(colunaDaConsulta(*Q_Pesquisa, CB_Campo->currentText()), currentOperator(),
                                          Edt_Pesquisa->text(), modoCaixa()));
    extendCondition(lines);
    reopen(lines);
    // An empty grid alone could pass for a search that did not run.
    lblResultado->setVisible(Q_Pesquisa->isEmpty());
    afterSearch(byUser);
}

QStringList LookupFieldDialog::searchBase() const
{
    // The current text also holds any order set by a title click, which sits after the second
    // marker and so survives a new search.
    return Q_Pesquisa->sql();
}

void LookupFieldDialog::extendCondition(QStringList &) const
{
}

void LookupFieldDialog::afterSearch(bool)
{
}

// Leaves by exception when several rows match, so whatever a caller has after this call runs only
// for one row or none.
void LookupFieldDialog::acceptSingleHit()
{
    const int rows = Q_Pesquisa->recordCount();
    if (rows == 1) {
        B_OKClick();
    } else if (rows > 1) {
        moveToFirstRow();
        throw platform::SilentAbort();
    }
}

// The order of steps matters: the text is replaced while the query is closed, and gridColumns
// reads the fields, which come with the open.
void LookupFieldDialog::reopen(const QStringList &lines)
{
    Q_Pesquisa->close();
    Q_Pesquisa->setSql(lines);
    Q_Pesquisa->open();
    queryOpened();
    showQuery(*Q_Pesquisa, gridColumns());
    moveToFirstRow();
}

void LookupFieldDialog::queryOpened()
{
}

// Applies the same isListedColumn test as openLookup, so by default the grid and the column list
// offer the same columns in the same order.
QList<forms::QueryTableModel::Column> LookupFieldDialog::gridColumns() const
{
    QList<forms::QueryTableModel::Column> columns;
    for (int c = 0; c < Q_Pesquisa->fieldCount(); ++c) {
        const QString name = Q_Pesquisa->fieldName(c);
        if (isListedColumn(name))
            columns.append({name, name, false});
    }
    return columns;
}

void LookupFieldDialog::enableTitleSort()
{
    QHeaderView *header = grid()->horizontalHeader();
    // QHeaderView emits sectionClicked only while its sections are clickable.
    header->setSectionsClickable(true);
    onEvent(header, &QHeaderView::sectionClicked, this, &LookupFieldDialog::sortByTitle);
}

void LookupFieldDialog::sortByTitle(int section)
{
    // A click can count only when there is an open result and the section is one of the model's
    // columns.
    if (!gridModel() || !Q_Pesquisa->isActive() || section < 0 || section >= gridModel()->columnCount())
        return;
    WaitCursor wait;
    // The section is a model column, not a query field: unlisted fields shift the numbers, so the
    // column is found by name. Without a direction the order is ascending.
    const QString orderLine = QStringLiteral("ORDER BY ") + colunaDaConsulta(*Q_Pesquisa, gridModel()->column(section).fieldName);
    reopen(lookup::withOrder(Q_Pesquisa->sql(), orderLine));
}

QString LookupFieldDialog::currentOperator() const
{
    // The item data, not the visible text: Predicado compares untranslated keys.
    return CB_Operador->currentData().toString();
}

ModoCaixa LookupFieldDialog::modoCaixa() const
{
    if (RB_Minusculas->isChecked())
        return ModoCaixa::Minusculas;
    if (RB_Identico->isChecked())
        return ModoCaixa::Identico;
    return ModoCaixa::Maiusculas;
}

QVariant LookupFieldDialog::currentValue(int column) const
{
    return Q_Pesquisa->value(Q_Pesquisa->recNo(), column);
}

void LookupFieldDialog::retranslateUi()
{
    LookupDialog::retranslateUi();
    RB_Maiusculas->setText(tr("&Maiúsculas"));
    RB_Minusculas->setText(tr("Mi&núsculas"));
    RB_Identico->setText(tr("&Idêntico"));
    lblResultado->setText(tr("Nenhum registro encontrado."));
    for (int i = 0; i < CB_Operador->count(); ++i) {
        // Translating from the stored key rather than the shown text lets the language change
        // repeatedly. A symbol such as "<=" has no entry in the table above and comes back
        // unchanged when no translation exists.
        const QByteArray key = CB_Operador->itemData(i).toString().toUtf8();
        CB_Operador->setItemText(i, QCoreApplication::translate(operatorContext, key.constData()));
    }
}

} // namespace forms
