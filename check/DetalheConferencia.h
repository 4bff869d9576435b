#pragma once

#include "forms/TF_Single_Form5.h"
#include "platform/db/UpdateSql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;

namespace db {
class Database;
class Query;
class UpdateConflict;
}
namespace forms {
class DataGrid;
}

namespace check {

class LeituraCodigo;
class LeiturasConferencia;
struct ChaveConferencia;

// What the check detail screens share: the caption, the grid of counted quantities over the
// items' change cache (material, name and unit fixed, the quantity typed), read-only header
// values, the scan box above the grid, and leaving through Sair or the title bar, which saves
// the counted quantities first. Every tool-bar action first hands a quantity still in its cell
// editor to the items (aplicarEditorAberto), so nothing typed is lost.
// When that save fails the screen stays open with the typed values; the user may leave without
// them only by saying so.
//
// Every button's writes are one unit of work (gravar): the check's situation is checked in the
// database and locked first, then everything is written or nothing is. Only rows the user
// changed are written, and only where they still hold what the screen read.
class DetalheConferencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    void FormKeyPress(QWidget *focused, QChar &key) override;
    void B_SairClick() override;

protected:
    // The items query gets the given name, statement and modify statement; chaveItens is the
    // field that identifies an item row.
    DetalheConferencia(const QString &itensName, const QStringList &itensSql, const QStringList &modifySql,
                       const QString &chaveItens, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

    db::Query &itens() const { return *m_itens; }

    // Puts the value of an open quantity editor into the items, as leaving the cell would; a
    // value the editor refuses is reported with its own message and the action stops silently.
    void aplicarEditorAberto();

    // Runs one button's writes as one unit of work: committed when passos returns, undone when it
    // throws. The typed values stay on screen when it fails. A row changed by someone else since
    // it was read, a changed situation or a row held too long by another session are told to the
    // user (nothing was written) and end the handler silently.
    void gravar(const std::function<void()> &passos);
    // Inside gravar: locks the check and refuses, with situacaoAlterada, when its situation in
    // the database is no longer the one the screen shows.
    virtual void conferirSituacao() = 0;
    [[noreturn]] void situacaoAlterada(const QString &situacao, const QString &usuario);
    // Rows of another dataset of the screen that were changed by someone else (the header).
    virtual void conflitoCabecalho(const db::UpdateConflict &conflito);
    static db::Database &baseDados();

    // Writes the cached quantities; inside gravar they are saved once its work commits, and on
    // failure the items stay in edit state with every typed value and the error goes on.
    void GravarItens();
    // Puts the items into edit state when they are browsing, then GravarItens; nothing without
    // rows.
    void gravarItensPendentes();
    // Whether Sair saves the quantities (it always may leave).
    virtual bool deveGravarAoSair() const { return true; }
    // Closes without saving again (the handler that calls it has just saved).
    void fechar();

    // Quantities typed (tooltip colour) or read-only (grey, Verdana 8 pt).
    // The scan box follows it.
    void definirQuantidadeEditavel(bool editavel);
    void focarItens();
    // From the items' after-post handler: a post that leaves the cursor where it was (Enter in
    // the editor) moves on to the next row; the last row stays.
    void avancarAposPost();

    // A read-only box for a header field; label fields hold a label the statement produces and
    // are shown translated. mostrarValores fills every box from the query's current row.
    QLineEdit *adicionarValor(const char *field, QWidget *parent, bool label = false);
    void mostrarValores(db::Query &cabecalho);

    // The check the scans belong to (set before the items open; they read its saved scans).
    void definirConferencia(const ChaveConferencia &chave);
    // The count grid above the check's scans, for the screen's layout.
    QWidget *areaItens();

    forms::DataGrid *View_ItensOrdemCompra;
    LeituraCodigo *pnlLeitura;
    forms::DataGrid *View_Leituras;
    LeiturasConferencia *m_leituras;

private:
    void irParaLinha(int row);
    void somarLeitura(int row, double quantidade);
    // Saves before leaving; false when the save failed and the user keeps the screen.
    bool gravarAoSair();
    bool descartarQuantidades();
    // Items changed by someone else: the user is told which and by whom, the list is read again
    // and what the user typed is put back on it.
    [[noreturn]] void conflitoItens(const db::UpdateConflict &conflito);
    // A carton someone else's save counted first: its read is taken back and the user told.
    [[noreturn]] void caixaJaConferida(int indice, const QString &mensagem);

    db::Query *m_itens;
    db::UpdateSql m_updateItens;
    QString m_chaveItens;
    bool m_repondo = false;         // typed values are being put back: no moving on after posts
    QList<QLineEdit *> m_valores;
    QStringList m_rotulos;          // fields of m_valores shown as labels
    bool m_fechamentoLiberado = false;
    bool m_somandoLeitura = false;  // a scan posts its row; the focus stays in the scan box
    int m_abertura = 0;             // counts openings of the items, so a late move finds a stale list
};

} // namespace check
