/*
 * Runs a lookup that returns the texts of one or several picked rows, with an optional filter on
 * active and inactive ones. The caller fills parametrosPesquisa and calls Open; run copies the
 * settings, opens the query once to learn its columns, then searches and shows the dialog. Both
 * checkboxes and the search box lead to search, whose condition is extended by extendCondition.
 * Ticks live in the selection model, which pickedTexts reads after the dialog is confirmed and
 * before Open closes the query and resets the parameters.
 */
#include "forms/TF_PesquisaGlobal5Report.h"

#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/LookupSelectionModel.h"
#include "forms/EventGuard.h"
#include "forms/LookupStatement.h"
#include "platform/Error.h"
#include "platform/db/ValueText.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

// The selected row's colour: a dark blue.
constexpr QRgb selectedRowColor = qRgb(0x0A, 0x24, 0x6A);

// The parent must already have a layout, as the button is added through parent->layout().
QToolButton *selectionButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    parent->layout()->addWidget(button);
    return button;
}

QWidget *row(const char *name, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : forms::LookupFieldDialog({forms::OperadorIniciado.toString(), forms::OperadorFinalizado.toString(), forms::OperadorContendo.toString(),
                                QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                QStringLiteral(">="), QStringLiteral("<>")},
                               parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // Ticks stay in the dialog's copy of the rows; there is nothing to write them back with.
    Q_Pesquisa->setCachedUpdates(true);

    Panel_Situacao = row("Panel_Situacao", Panel_Pesquisa);
    CkB_Ativos = new QCheckBox(Panel_Situacao);
    CkB_Ativos->setObjectName(QStringLiteral("CkB_Ativos"));
    CkB_Inativos = new QCheckBox(Panel_Situacao);
    CkB_Inativos->setObjectName(QStringLiteral("CkB_Inativos"));
    Panel_Situacao->layout()->addWidget(CkB_Ativos);
    Panel_Situacao->layout()->addWidget(CkB_Inativos);
    panelLayout->addWidget(Panel_Situacao);

    Panel_Selecao = row("Panel_Selecao", Panel_Pesquisa);
    B_SelecionarTodos = selectionButton("B_SelecionarTodos", Panel_Selecao);
    B_DesmarcarTodos = selectionButton("B_DesmarcarTodos", Panel_Selecao);
    B_InverterSelecao = selectionButton("B_InverterSelecao", Panel_Selecao);
    panelLayout->addWidget(Panel_Selecao);

    View_Pesquisa = new forms::DataGrid(clientArea());
    View_Pesquisa->setObjectName(QStringLiteral("View_Pesquisa"));
    // The selected row is handled first and returns, so its white on dark blue wins over the red
    // of an inactive row. Setting the Inactive group as well keeps those colours when the window
    // loses focus.
    View_Pesquisa->setCellPainter([this](QStyleOptionViewItem &option, const QModelIndex &index) {
        if (option.state.testFlag(QStyle::State_Selected)) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                option.palette.setColor(group, QPalette::Highlight, QColor(selectedRowColor));
                option.palette.setColor(group, QPalette::HighlightedText, Qt::white);
            }
            return;
        }
        // Red marks rows that are not active, but only while the filter is shown; without it the
        // text stays black.
        const bool inactive = isFilterShown() && !isRowActive(index.row());
        option.palette.setColor(QPalette::Text, inactive ? QColor(Qt::red) : QColor(Qt::black));
    });
    setContent(Panel_Pesquisa, View_Pesquisa, ShortcutScope::Window);

    B_Localizar->setEnabled(false);
    connect(Edt_Pesquisa, &QLineEdit::textChanged, this,
            [this](const QString &text) { B_Localizar->setEnabled(!text.isEmpty()); });
    // toggled also fires when code changes a box, which is why run blocks the signals while it
    // sets the defaults.
    forms::onEvent(CkB_Ativos, &QCheckBox::toggled, this, &TF_PesquisaGlobal5Report::CkB_SituacaoClick);
    forms::onEvent(CkB_Inativos, &QCheckBox::toggled, this, &TF_PesquisaGlobal5Report::CkB_SituacaoClick);
    forms::onEvent(B_SelecionarTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_SelecionarTodosClick);
    forms::onEvent(B_DesmarcarTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_DesmarcarTodosClick);
    forms::onEvent(B_InverterSelecao, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_InverterSelecaoClick);
    forms::onEvent(View_Pesquisa, &QAbstractItemView::clicked, this, &TF_PesquisaGlobal5Report::toggleRow);

    parametrosPesquisa.reset();
    retranslateUi();
}

// Turns a failure into a logged warning and an empty optional, so to the caller it looks like a
// cancel. The parameters are reset on every call and must be filled again before the next one.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> picked;
    try {
        picked = run();
    } catch (const std::exception &e) {
        qWarning("Lookup failed: %s", e.what());
    } catch (...) {
        qWarning("Lookup failed");
    }
    Q_Pesquisa->close();
    parametrosPesquisa.reset();
    return picked;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::run()
{
    // A reference, so the field name filled in below is stored in parametrosPesquisa itself.
    TParametrosPesquisa &p = parametrosPesquisa;
    m_sql = p.Sql;
    m_multipleSelection = p.utilizaMultiplasSelecao;
    // The caller may leave the field name out: if the statement's text contains ATIVO, in any
    // letter case, that name is used.
    if (p.nomeCampoAtivo.trimmed().isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    m_activeField = p.nomeCampoAtivo.trimmed();

    Panel_Selecao->setVisible(m_multipleSelection);
    Panel_Situacao->setVisible(isFilterShown());
    setSearchShown(true);

    // Opened first without a condition, because the column list and the preselection need the
    // field names of a result.
    reopen(searchBase());
    QStringList names;
    for (const int column : std::as_const(m_columns.searchable))
        names << Q_Pesquisa->fieldName(column);
    fillColumnList(names);
    // A default that is not a number converts to 0.
    preselect(p.DefaultField.toInt(), p.DefaultOperator.toInt());

    {
        // Without the blockers, ticking a box would call CkB_SituacaoClick and so search(true),
        // which could take a single row before the dialog is even shown.
        const QSignalBlocker ativos(CkB_Ativos);
        const QSignalBlocker inativos(CkB_Inativos);
        CkB_Ativos->setChecked(true);
        CkB_Inativos->setChecked(false);
    }
    Edt_Pesquisa->clear();
    // The first search, before the user has typed anything, never takes a single row by itself.
    search(false);

    // An empty optional means cancelled; an empty list means confirmed with nothing picked.
    if (!runModal())
        return std::nullopt;
    return pickedTexts();
}

QStringList TF_PesquisaGlobal5Report::pickedTexts() const
{
    const int column = forms::lookup::resultColumn(parametrosPesquisa.ResultField.toInt(), m_multipleSelection);
    const auto text = [&](int r) { return db::valueText(Q_Pesquisa->value(r, column)); };
    QStringList texts;
    const int rows = Q_Pesquisa->recordCount();
    if (m_multipleSelection) {
        // With multiple selection, a result of one row is returned whether or not it is ticked.
        if (rows == 1) {
            texts << text(0);
        } else if (forms::LookupSelectionModel *model = selectionModel()) {
            // The texts come out in row order: ticks on rows 2 and 0 give the text of row 0 first.
            for (int r = 0; r < rows; ++r) {
                if (model->isChecked(r))
                    texts << text(r);
            }
        }
    } else if (Q_Pesquisa->recNo() >= 0) {
        texts << text(Q_Pesquisa->recNo());
    }
    return texts;
}

void TF_PesquisaGlobal5Report::search(bool byUser)
{
    // With both boxes cleared there is no situation to search for, so the exception leaves before
    // the base search runs and the rows shown stay as they were.
    if (isFilterShown() && !CkB_Ativos->isChecked() && !CkB_Inativos->isChecked()) {
        forms::showMessage(forms::MessageKind::Information,
                           tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        throw platform::SilentAbort();
    }
    LookupFieldDialog::search(byUser);
}

QStringList TF_PesquisaGlobal5Report::searchBase() const
{
    // Built afresh for every search, so no earlier condition can survive.
    return forms::lookup::frame(QStringLiteral("SELECT T.*  FROM ("), m_sql, QStringLiteral(") T "));
}

void TF_PesquisaGlobal5Report::extendCondition(QStringList &lines) const
{
    if (!isFilterShown())
        return;
    // Goes after the ORDER BY marker, a comment, and so still belongs to the WHERE clause.
    const bool ativos = CkB_Ativos->isChecked();
    const bool inativos = CkB_Inativos->isChecked();
    const QString column = forms::colunaDaConsulta(*Q_Pesquisa, m_activeField);
    // Only Ativos adds "= 1" and only Inativos "= 0". With both ticked no condition is added, so
    // rows whose field is null or holds another value are listed too.
    if (ativos && !inativos)
        lines << QStringLiteral(" AND ") + column + QStringLiteral(" = 1 ");
    else if (inativos && !ativos)
        lines << QStringLiteral(" AND ") + column + QStringLiteral(" = 0 ");
    else
        lines << QString();
}

void TF_PesquisaGlobal5Report::afterSearch(bool byUser)
{
    // Only a search by the user may close the dialog by itself; the opening search passes false.
    if (byUser)
        acceptSingleHit();
}

void TF_PesquisaGlobal5Report::queryOpened()
{
    QStringList names;
    // The positions in m_columns are those of the fields in this result, so they are worked out
    // again for the query just opened.
    for (int c = 0; c < Q_Pesquisa->fieldCount(); ++c)
        names << Q_Pesquisa->fieldName(c);
    m_columns = forms::lookup::reportColumns(names, m_multipleSelection, m_activeField);
}

QList<forms::QueryTableModel::Column> TF_PesquisaGlobal5Report::gridColumns() const
{
    QList<forms::QueryTableModel::Column> columns;
    // The tick column goes first, with an empty title. createModel passes 0 for it and toggleRow
    // tests for column 0, so moving it means changing both.
    if (m_columns.selection >= 0)
        columns.append({Q_Pesquisa->fieldName(m_columns.selection), QString(), false});
    for (const int column : std::as_const(m_columns.shown)) {
        const QString name = Q_Pesquisa->fieldName(column);
        columns.append({name, name, false});
    }
    return columns;
}

forms::QueryTableModel *TF_PesquisaGlobal5Report::createModel(db::Query &query,
                                                          const QList<forms::QueryTableModel::Column> &columns)
{
    // -1 tells the model that there is no tick column.
    return new forms::LookupSelectionModel(query, columns, m_columns.selection >= 0 ? 0 : -1, this);
}

forms::LookupSelectionModel *TF_PesquisaGlobal5Report::selectionModel() const
{
    // Gives null when there is no model yet or it is of another type, so callers test the result.
    return qobject_cast<forms::LookupSelectionModel *>(gridModel());
}

void TF_PesquisaGlobal5Report::gridDoubleClick(const QModelIndex &index)
{
    // Ticks instead of toggling: the first click of a double click on the tick column has already
    // gone through toggleRow, and the row must end up ticked before it is confirmed.
    if (m_multipleSelection && index.isValid()) {
        if (forms::LookupSelectionModel *model = selectionModel())
            model->setChecked(index.row(), true);
    }
    B_OKClick();
}

void TF_PesquisaGlobal5Report::toggleRow(const QModelIndex &index)
{
    // Only a click on the tick column changes a tick; clicks elsewhere just select the row.
    if (!m_multipleSelection || !index.isValid() || index.column() != 0 || !Q_Pesquisa->isActive())
        return;
    if (forms::LookupSelectionModel *model = selectionModel())
        model->setChecked(index.row(), !model->isChecked(index.row()));
}

void TF_PesquisaGlobal5Report::changeSelection(const std::function<bool(bool)> &newState)
{
    forms::LookupSelectionModel *model = selectionModel();
    if (!model || !Q_Pesquisa->isActive())
        return;
    // The current row is noted before the loop and put back after it, so changing the ticks does
    // not move the user's place. A negative number means there was none.
    const int current = Q_Pesquisa->recNo();
    // newState receives a row's present tick and returns the new one; the three buttons differ
    // only in that function.
    for (int r = 0; r < Q_Pesquisa->recordCount(); ++r)
        model->setChecked(r, newState(model->isChecked(r)));
    if (current >= 0)
        Q_Pesquisa->setRecNo(current);
}

void TF_PesquisaGlobal5Report::B_SelecionarTodosClick()
{
    changeSelection([](bool) { return true; });
}

void TF_PesquisaGlobal5Report::B_DesmarcarTodosClick()
{
    changeSelection([](bool) { return false; });
}

void TF_PesquisaGlobal5Report::B_InverterSelecaoClick()
{
    changeSelection([](bool checked) { return !checked; });
}

void TF_PesquisaGlobal5Report::CkB_SituacaoClick()
{
    // Counts as a search by the user, so a change that leaves one row takes it at once. Clearing
    // the only ticked box brings the message from search, so switching from active to inactive
    // means ticking the second box first.
    search(true);
}

bool TF_PesquisaGlobal5Report::isRowActive(int r) const
{
    // Compared as text, so anything but "1", null included, is not active; without an active
    // column no row is.
    return m_columns.active >= 0 && db::valueText(Q_Pesquisa->value(r, m_columns.active)) == QLatin1String("1");
}

void TF_PesquisaGlobal5Report::FormShow()
{
    Edt_Pesquisa->setFocus();
    Edt_Pesquisa->selectAll();
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    LookupFieldDialog::retranslateUi();
    CkB_Ativos->setText(tr("Ativos"));
    CkB_Inativos->setText(tr("Inativos"));
    // Sets the tool tip together with the text, so the two stay the same after a change of
    // language.
    const auto label = [](QToolButton *button, const QString &text) {
        button->setText(text);
        button->setToolTip(text);
    };
    label(B_SelecionarTodos, tr("Selecionar Todos"));
    label(B_DesmarcarTodos, tr("Desmarcar Todos"));
    label(B_InverterSelecao, tr("Inverter Seleção"));
}
