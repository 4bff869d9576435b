#pragma once

#include "check/DetalheConferencia.h"

#include <QString>

namespace db {
class Query;
}

// "Detalhes Conferência Física de Suprimentos": counting the materials of one redispatch order
// and closing ("&Fechar") or reopening ("&Reabrir") its check. Counted quantities stay in the
// items' change cache until the screen saves them, in one transaction, on Fechar, Reabrir or
// Sair. The console that opens it sets the three fields below before showing it modally, and
// reads its list again on situacaoGravada.
class TF_ConferenciaFisicaRedespachoDetalhe : public check::DetalheConferencia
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
    void B_ConferirClick();

Q_SIGNALS:
    // The check was closed or reopened: whoever lists it reads it again.
    void situacaoGravada();

protected:
    void conferirSituacao() override;

    void Q_CabecalhoDetalhesBeforeOpen();
    void Q_ItemOrdemCompraBeforeOpen();
    void Q_ItemOrdemCompraAfterPost();

    db::Query *Q_CabecalhoDetalhes;
    db::Query *Q_ItemOrdemCompra;
    QToolButton *B_Conferir;

private:
    QWidget *montarCabecalho(QWidget *parent);
    bool m_fechar = true; // B_Conferir closes the check (else reopens it)
};

// The redispatch detail while the console shows it.
extern TF_ConferenciaFisicaRedespachoDetalhe *F_ConferenciaFisicaRedespachoDetalhe;
