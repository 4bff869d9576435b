#pragma once

#include "forms/TF_Single_Form5.h"
#include "platform/db/UpdateSql.h"

#include <QString>

class QLineEdit;

namespace db {
class Query;
}
namespace forms {
class DataGrid;
}

// "Detalhes Conferência Física de Suprimentos": counting the materials of one redispatch order
// and closing ("&Fechar") or reopening ("&Reabrir") its check. Counted quantities stay in the
// items' change cache until the screen saves them, in one transaction, on Fechar, Reabrir or
// Sair. The console sets the three fields below before showing it modally.
class TF_ConferenciaFisicaRedespachoDetalhe : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ConferenciaFisicaRedespachoDetalhe(QWidget *parent = nullptr);
    ~TF_ConferenciaFisicaRedespachoDetalhe() override;

    double ano_ordem_compra = 0;
    double numero_ordem_compra = 0;
    // Redispatch situation as the console read it ('P' for none); 'P' again after a reopen.
    QString situacao_fechamento_redespacho;

    // Handlers.
    void FormShow() override;
    void FormKeyPress(QWidget *focused, QChar &key) override;
    // Saves the counted quantities, then closes. When the save fails the screen stays open with
    // the typed values, and the user may leave without them only by saying so.
    void B_SairClick() override;
    void B_ConferirClick();

protected:
    void closeEvent(QCloseEvent *event) override;

    void Q_CabecalhoDetalhesBeforeOpen();
    void Q_ItemOrdemCompraBeforeOpen();
    void Q_ItemOrdemCompraAfterPost();
    // Writes the cached quantities in one transaction; on failure the items stay in edit state
    // with every typed value and the error goes on.
    void GravarItens();

    db::Query *Q_CabecalhoDetalhes;
    db::Query *Q_ItemOrdemCompra;
    db::UpdateSql UPD_ItemOrdemCompra;
    QToolButton *B_Conferir;
    forms::DataGrid *View_ItensOrdemCompra;

private:
    QWidget *buildHeader(QWidget *parent);
    QLineEdit *addValue(const char *field, QWidget *parent);
    void mostrarCabecalho();
    void irParaLinha(int row);
    // Saves before leaving; false when the save failed and the user keeps the screen.
    bool gravarAoSair();
    void fechar();

    QList<QLineEdit *> m_valores;   // header values, by field (objectName)
    bool m_fechar = true;           // B_Conferir closes the check (else reopens it)
    bool m_fechamentoLiberado = false;
    int m_abertura = 0;             // counts openings of the items, so a late move finds a stale list
};

// The redispatch detail while the console shows it.
extern TF_ConferenciaFisicaRedespachoDetalhe *F_ConferenciaFisicaRedespachoDetalhe;
