/*
 * Builds the frame shared by the search dialogs and connects its buttons, menu entries and
 * shortcuts to the same few virtual handlers. The constructor makes the tool bar and menu;
 * setContent then adds the search panel and grid, and must run before showQuery, which uses the
 * grid unchecked. showQuery puts a query's model under the grid, and runModal runs the dialog
 * through execModal. Whether searching is offered depends on two flags that updateLocalizar
 * combines.
 */
#include "forms/LookupDialog.h"
#include "forms/ToolBarButton.h"

#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "forms/QueryGrid.h"
#include "forms/StandardGrid.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

namespace {

constexpr QSize initialSize(640, 420);

// Compares count, order, field name, caption and editability. Captions count too, so a translated
// heading leads to a new model.
bool sameColumns(const QList<QueryTableModel::Column> &a, const QueryTableModel &model)
{
    if (a.size() != model.columnCount())
        return false;
    for (int c = 0; c < a.size(); ++c) {
        const QueryTableModel::Column &b = model.column(c);
        if (a.at(c).fieldName != b.fieldName || a.at(c).caption != b.caption || a.at(c).editable != b.editable)
            return false;
    }
    return true;
}

} // namespace

LookupDialog::LookupDialog(QWidget *parent)
    : TF_Global_Form5(parent)
{
    // The frame is fixed-size for screens; a list to pick from is sized by the user.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    resize(initialSize);

    // The order of these calls is the order on the tool bar.
    B_OK = addButton("B_OK");
    B_Cancela = addButton("B_Cancela");
    m_divider = ToolBar1->addSeparator();
    B_Localizar = addButton("B_Localizar");
    B_Tabela = addButton("B_Tabela");
    // Carried over from the dialogs' common layout; it has no behaviour and is never shown.
    toolBarAction(B_Tabela)->setVisible(false);

    onEvent(B_OK, &QToolButton::clicked, this, &LookupDialog::B_OKClick);
    onEvent(B_Cancela, &QToolButton::clicked, this, &LookupDialog::B_CancelaClick);
    onEvent(B_Localizar, &QToolButton::clicked, this, &LookupDialog::localizar);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Created without text; retranslateUi() at the end of the constructor fills it in.
    Localizar1 = PopupMenu1->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    // Qt tells the main Return key from the keypad's Enter, so both are listed.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    onEvent(Localizar1, &QAction::triggered, this, &LookupDialog::localizar);
    onEvent(OK1, &QAction::triggered, this, &LookupDialog::B_OKClick);
    onEvent(Cancela1, &QAction::triggered, this, &LookupDialog::B_CancelaClick);

    // Virtual calls do not reach a derived class during construction, and the qualified name makes
    // that plain. A subclass has to set its own texts in its own constructor.
    LookupDialog::retranslateUi();
}

QToolButton *LookupDialog::addButton(const char *name)
{
    return addToolBarButton(*ToolBar1, QLatin1String(name));
}

void LookupDialog::setContent(QWidget *searchPanel, QTableView *grid, ShortcutScope scope)
{
    m_searchPanel = searchPanel;
    m_grid = grid;
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(searchPanel);
    layout->addWidget(grid, 1);

    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(m_grid->viewport()->mapToGlobal(pos)); });
    // Enter acts as OK only while the grid itself has the focus, which leaves the key to the
    // search box when the user is typing there.
    OK1->setShortcutContext(Qt::WidgetShortcut);
    grid->addAction(OK1);
    QWidget *owner = scope == ShortcutScope::Grid ? static_cast<QWidget *>(grid) : this;
    // Grid scope also covers the grid's child widgets, such as an open cell editor; window scope
    // covers every control of the dialog.
    const Qt::ShortcutContext context = scope == ShortcutScope::Grid ? Qt::WidgetWithChildrenShortcut
                                                                     : Qt::WindowShortcut;
    for (QAction *action : {Localizar1, Cancela1}) {
        action->setShortcutContext(context);
        owner->addAction(action);
    }
    // With window scope the menu also opens on a right click outside the grid.
    if (scope == ShortcutScope::Window) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    }
    onEvent(grid, &QAbstractItemView::doubleClicked, this, &LookupDialog::gridDoubleClick);
}

StandardGrid *LookupDialog::makeStandardGrid()
{
    auto *grid = new StandardGrid(clientArea());
    grid->setObjectName(QStringLiteral("View_Pesquisa"));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of walking through its cells.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    return grid;
}

void LookupDialog::setLocalizarPresent(bool present)
{
    m_localizarPresent = present;
    updateLocalizar();
}

void LookupDialog::setSearchShown(bool shown)
{
    m_searchShown = shown;
    if (m_searchPanel)
        m_searchPanel->setVisible(shown);
    // A disabled action ignores its shortcut, so F3 does nothing while the panel is hidden.
    Localizar1->setEnabled(shown);
    updateLocalizar();
}

void LookupDialog::updateLocalizar()
{
    const bool visible = m_localizarPresent && m_searchShown;
    m_divider->setVisible(visible);
    toolBarAction(B_Localizar)->setVisible(visible);
}

// A tool bar wraps each widget in an action, and visibility has to be set on that action rather
// than on the widget. The button must already be on ToolBar1, since falling out of the loop is
// undefined behaviour.
QAction *LookupDialog::toolBarAction(QWidget *button) const
{
    for (QAction *action : ToolBar1->actions()) {
        if (ToolBar1->widgetForAction(action) == button)
            return action;
    }
    Q_UNREACHABLE();
}

void LookupDialog::bindSearchBox(QLineEdit *box)
{
    // The whole lambda runs guarded, so when localizar() throws, the focus change is skipped and
    // the box keeps the focus.
    onEvent(box, &QLineEdit::returnPressed, this, [this] {
        localizar();
        // Nothing found: the box keeps the focus, so typing goes on into a new search.
        if (m_grid && m_grid->model() && m_grid->model()->rowCount() > 0)
            m_grid->setFocus();
    });
}

void LookupDialog::showQuery(db::Query &query, const QList<QueryTableModel::Column> &columns)
{
    // The query is compared by address: the same object with the same columns keeps the model, and
    // with it the view's state.
    if (m_model && &m_model->query() == &query && sameColumns(columns, *m_model))
        return;
    QueryTableModel *model = createModel(query, columns);
    model->setGuard([](const std::function<void()> &action) { runGuarded(action); });
    // setModel() gives the view a new selection model and does not delete the old one, so the old
    // pointer is fetched first.
    QItemSelectionModel *oldSelection = m_grid->selectionModel();
    QueryTableModel *oldModel = m_model;
    m_grid->setModel(model);
    model->attachView(m_grid);
    m_model = model;
    // The old objects go only after the view has let go of them. On the first call there is no old
    // model, and deleting null does nothing.
    delete oldSelection;
    delete oldModel;
}

QueryTableModel *LookupDialog::createModel(db::Query &query, const QList<QueryTableModel::Column> &columns)
{
    return new QueryTableModel(query, columns, this);
}

void LookupDialog::moveToFirstRow()
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    // Looks for the first visible column, so that the current cell is one the user can see. If 0
    // and 1 are hidden the result is 2; if all five of five are hidden the loop ends at 5 and qMin
    // brings it back to 4, a valid index.
    int column = 0;
    while (column < m_model->columnCount() && m_grid->isColumnHidden(column))
        ++column;
    m_grid->setCurrentIndex(m_model->index(0, qMin(column, m_model->columnCount() - 1)));
}

bool LookupDialog::runModal()
{
    const bool accepted = execModal(*this) == QDialog::Accepted;
    // exec() hides the dialog itself, but execModal() does not when a responder answers in its
    // place.
    hide();
    return accepted;
}

void LookupDialog::B_OKClick()
{
    accept();
}

void LookupDialog::B_CancelaClick()
{
    reject();
}

void LookupDialog::gridDoubleClick(const QModelIndex &)
{
    // Goes through the virtual handler, so a subclass that overrides B_OKClick also changes the
    // double click.
    B_OKClick();
}

// Empty hook for subclasses, called by showEvent each time the program shows the dialog.
void LookupDialog::FormShow()
{
}

void LookupDialog::retranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localizar->setText(tr("&Localizar"));
    B_Localizar->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    Localizar1->setText(tr("&Localizar"));
    OK1->setText(tr("&OK"));
    Cancela1->setText(tr("&Cancela"));
}

void LookupDialog::changeEvent(QEvent *event)
{
    // Comes before the base class call, so the texts are already new when the base handles the
    // event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_Global_Form5::changeEvent(event);
}

void LookupDialog::showEvent(QShowEvent *event)
{
    TF_Global_Form5::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. It must neither move the dialog again nor repeat FormShow().
    if (event->spontaneous())
        return;
    if (QScreen *where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
    // Guarded because an exception from a subclass's FormShow() must not pass through Qt's event
    // delivery.
    runGuarded([this] { FormShow(); });
}

} // namespace forms
