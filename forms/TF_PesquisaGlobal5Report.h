#pragma once

#include "forms/LookupColumns.h"
#include "forms/LookupFieldDialog.h"
#include "forms/TParametrosPesquisa.h"

#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QToolButton;

namespace forms {
class DataGrid;
class LookupSelectionModel;
} // namespace forms

// Lookup for report filters: the search of TF_PesquisaGlobal5, an optional filter on an
// active/inactive flag (inactive rows drawn in red), and optional selection of several rows by
// check boxes. The caller fills parametrosPesquisa before each Open; Open puts it back to its
// defaults afterwards, whatever the outcome.
class TF_PesquisaGlobal5Report : public forms::LookupFieldDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // The texts of column ResultField of the rows picked (several with multiple selection, else
    // the current row), or no list when the user cancels or anything fails (the error is not
    // passed on).
    std::optional<QStringList> Open();

protected:
    void search(bool byUser) override;
    QStringList searchBase() const override;
    void extendCondition(QStringList &lines) const override;
    void afterSearch(bool byUser) override;
    void queryOpened() override;
    QList<forms::QueryTableModel::Column> gridColumns() const override;
    forms::QueryTableModel *createModel(db::Query &query, const QList<forms::QueryTableModel::Column> &columns) override;
    void gridDoubleClick(const QModelIndex &index) override;
    void FormShow() override;
    void retranslateUi() override;

    void B_SelecionarTodosClick();
    void B_DesmarcarTodosClick();
    void B_InverterSelecaoClick();
    void CkB_SituacaoClick();

    forms::DataGrid *View_Pesquisa;
    QCheckBox *CkB_Ativos;
    QCheckBox *CkB_Inativos;
    QWidget *Panel_Situacao;
    QWidget *Panel_Selecao;
    QToolButton *B_SelecionarTodos;
    QToolButton *B_DesmarcarTodos;
    QToolButton *B_InverterSelecao;

private:
    std::optional<QStringList> run();
    QStringList pickedTexts() const;
    forms::LookupSelectionModel *selectionModel() const;
    void changeSelection(const std::function<bool(bool)> &newState);
    void toggleRow(const QModelIndex &index);
    bool isFilterShown() const { return !m_activeField.isEmpty(); }
    bool isRowActive(int row) const;

    // What the run in progress was opened with (the settings go back to defaults right after).
    QString m_sql;
    QString m_activeField;
    bool m_multipleSelection = false;
    forms::lookup::ReportColumns m_columns;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
