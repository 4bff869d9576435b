#pragma once

#include "forms/TF_Single_Form5.h"
#include "platform/db/UpdateSql.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace db {
class Query;
}
namespace forms {
class DataGrid;
}

namespace check {

class LeituraCodigo;

// What the check detail screens share: the caption, the grid of counted quantities over the
// items' change cache (material, name and unit fixed, the quantity typed), read-only header
// values, the scan box above the grid, and leaving through Sair or the title bar, which saves
// the counted quantities first. Every tool-bar action first hands a quantity still in its cell
// editor to the items (commitOpenEditor), so nothing typed is lost.
// When that save fails the screen stays open with the typed values; the user may leave without
// them only by saying so.
class DetalheConferencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    void FormKeyPress(QWidget *focused, QChar &key) override;
    void B_SairClick() override;

protected:
    // The items query gets the given name, statement and modify statement.
    DetalheConferencia(const QString &itensName, const QStringList &itensSql, const QStringList &modifySql,
                       QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

    db::Query &itens() const { return *m_itens; }
    static void reabrir(db::Query &query);

    // Puts the value of an open quantity editor into the items, as leaving the cell would; a
    // value the editor refuses is reported with its own message and the action stops silently.
    void commitOpenEditor();

    // Writes the cached quantities in one transaction; on failure the items stay in edit state
    // with every typed value and the error goes on.
    void GravarItens();
    // Puts the items into edit state when they are browsing, then GravarItens; nothing without
    // rows.
    void gravarItensPendentes();
    // Whether Sair saves the quantities (it always may leave).
    virtual bool gravaAoSair() const { return true; }
    // Closes without saving again (the handler that calls it has just saved).
    void fechar();

    // Quantities typed (tooltip colour) or read-only (grey, Verdana 8 pt).
    // The scan box follows it.
    void setQuantidadeEditavel(bool editavel);
    void focarItens();
    // From the items' after-post handler: a post that leaves the cursor where it was (Enter in
    // the editor) moves on to the next row, wrapping to the first.
    void avancarAposPost();

    // A read-only box for a header field; label fields hold a label the statement produces and
    // are shown translated. mostrarValores fills every box from the query's current row.
    QLineEdit *addValue(const char *field, QWidget *parent, bool label = false);
    void mostrarValores(db::Query &cabecalho);

    forms::DataGrid *View_ItensOrdemCompra;
    LeituraCodigo *pnlLeitura;

private:
    void irParaLinha(int row);
    void somarLeitura(int row, double quantidade);
    // Saves before leaving; false when the save failed and the user keeps the screen.
    bool gravarAoSair();

    db::Query *m_itens;
    db::UpdateSql m_updateItens;
    QList<QLineEdit *> m_valores;
    QStringList m_rotulos;          // fields of m_valores shown as labels
    bool m_fechamentoLiberado = false;
    bool m_somandoLeitura = false;  // a scan posts its row; the focus stays in the scan box
    int m_abertura = 0;             // counts openings of the items, so a late move finds a stale list
};

} // namespace check
