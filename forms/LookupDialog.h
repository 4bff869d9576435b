#pragma once

#include "forms/TF_Global_Form5.h"
#include "forms/QueryTableModel.h"

#include <QList>

class QAction;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableView;
class QToolButton;

namespace forms {

class StandardGrid;

// What the four lookup dialogs share: the caption "Pesquisa ", the white tool bar with "&OK",
// "&Cancela", "&Localizar" behind a divider and the hidden "&Tabela", a search panel above a
// grid of the query's rows, and the keyboard: F3 searches, Enter in the grid is OK, Esc
// cancels, Enter in the search box searches and then goes to the grid, a double click is OK.
//
// The dialogs are created once, hidden, when the module loads (before any connection exists
// and before the language is chosen), so nothing here touches the database and every text is
// set again on a language change.
class LookupDialog : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit LookupDialog(QWidget *parent = nullptr);

protected:
    // Where F3 and Esc work: in the grid only, or anywhere in the window. Enter is OK in the grid.
    enum class ShortcutScope { Grid, Window };

    // Puts the search panel and the grid in place; called once by the dialog's constructor.
    void setContent(QWidget *searchPanel, QTableView *grid, ShortcutScope scope);
    // A plain cell grid with whole-row selection, for the dialogs that use the standard grid.
    StandardGrid *makeStandardGrid();
    // Whether the tool bar has the "&Localizar" button at all.
    void setLocalizarPresent(bool present);
    // Search panel, search button and search menu item together.
    void setSearchShown(bool shown);
    bool isSearchShown() const { return m_searchShown; }
    // Enter in the box searches; the focus then goes to the grid, unless the search stopped or
    // found nothing.
    void bindSearchBox(QLineEdit *box);

    QTableView *grid() const { return m_grid; }
    forms::QueryTableModel *gridModel() const { return m_model; }
    // Shows the query in the grid; a new model is made only when the columns change, since the
    // model follows the query's reopening by itself.
    void showQuery(db::Query &query, const QList<forms::QueryTableModel::Column> &columns);
    virtual forms::QueryTableModel *createModel(db::Query &query, const QList<forms::QueryTableModel::Column> &columns);
    void moveToFirstRow();

    // The modal run, through the module's dialog facade.
    bool runModal();

    // Handlers; every one runs guarded.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void localizar() = 0;
    virtual void gridDoubleClick(const QModelIndex &index);
    virtual void FormShow();

    virtual void retranslateUi();
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Localizar;
    QToolButton *B_Tabela;
    QMenu *PopupMenu1;
    QAction *Localizar1;
    QAction *OK1;
    QAction *Cancela1;

private:
    QToolButton *addButton(const char *name);
    void updateLocalizar();
    QAction *toolBarAction(QWidget *button) const;

    QWidget *m_searchPanel = nullptr;
    QTableView *m_grid = nullptr;
    forms::QueryTableModel *m_model = nullptr;
    QAction *m_divider;
    bool m_localizarPresent = true;
    bool m_searchShown = true;
};

} // namespace forms
