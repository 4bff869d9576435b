#pragma once

#include "check/DetalheConferencia.h"

#include <QPointer>
#include <QString>

class TF_ConferenciaFisicaRedespacho;

namespace db {
class Query;
}

// "Detalhes Conferência Física de Suprimentos": counting the materials of one redispatch order
// and closing ("&Fechar") or reopening ("&Reabrir") its check. Counted quantities stay in the
// items' change cache until the screen saves them, in one transaction, on Fechar, Reabrir or
// Sair. The console that opens it sets the three fields below and itself (definirConsole) before
// showing it modally.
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

    // The console refreshed after a situation changes.
    void definirConsole(TF_ConferenciaFisicaRedespacho *console) { m_console = console; }

    // Handlers.
    void FormShow() override;
    void B_ConferirClick();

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
    // Reopens the console's list; its own refusals do not stop this screen.
    void atualizarConsole();

    bool m_fechar = true; // B_Conferir closes the check (else reopens it)
    QPointer<TF_ConferenciaFisicaRedespacho> m_console;
};

// The redispatch detail while the console shows it.
extern TF_ConferenciaFisicaRedespachoDetalhe *F_ConferenciaFisicaRedespachoDetalhe;
