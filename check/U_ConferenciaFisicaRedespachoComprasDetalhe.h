#pragma once

#include "check/DetalheConferencia.h"
#include "platform/db/UpdateSql.h"

#include <QString>

class QLineEdit;

namespace check {
class ChaveAcessoEdit;
}
namespace db {
class Query;
}

// "Detalhes Conferência Física de Suprimentos" of a purchase order: counting the materials of
// one physical check, tying it to the supplier's electronic invoice (access key, document,
// series, invoice supplier) and closing ("&Fechar") or reopening ("&Reabrir") it. The check is
// the console's current purchase row, or, for a row without one, the check just generated (the
// one not in scratch list 1). The console sets the order and check below. Header edits are
// written on every post; counted quantities stay in the items' change cache until Fechar,
// Reabrir, Gravar or Sair save them.
class TF_ConferenciaFisicaRedespachoComprasDetalhe : public check::DetalheConferencia
{
    Q_OBJECT
public:
    explicit TF_ConferenciaFisicaRedespachoComprasDetalhe(QWidget *parent = nullptr);
    ~TF_ConferenciaFisicaRedespachoComprasDetalhe() override;

    // The console row's check (0 for an order without one: the check just generated, found
    // through scratch list 1) and order.
    double id_conferencia_fisica_oc = 0;
    double ano_ordem_compra = 0;
    double numero_ordem_compra = 0;
    // Invoice data stored on the check when the console row was read (set by the console).
    double Numero_Nota_Entrada = 0;
    QString Serie;
    double Codigo_Fornecedor_Nota = 0;
    // Posting the header checks key, document, series and invoice supplier.
    bool ValidarNumeroDocumentoSerieChaveNfe = false;

    // Handlers.
    void FormShow() override;
    void B_GravarClick();
    void B_ConferirClick();
    void Edit_ChaveNFEExit();

protected:
    bool deveGravarAoSair() const override;
    void conferirSituacao() override;
    void conflitoCabecalho(const db::UpdateConflict &conflito) override;

    void Q_CabecalhoDetalhesBeforeOpen();
    void Q_CabecalhoDetalhesAfterOpen();
    void Q_CabecalhoDetalhesBeforePost();
    void Q_CabecalhoDetalhesAfterPost();
    void Q_ItemConferenciaFisicaBeforeOpen();
    void Q_ItemConferenciaFisicaAfterPost();

    db::Query *Q_CabecalhoDetalhes;
    db::UpdateSql UPD_CabecalhoDetalhes;
    db::Query *Q_ItemConferenciaFisica;
    QToolButton *B_Gravar;
    QToolButton *B_Conferir;
    check::ChaveAcessoEdit *Edit_ChaveNFE;
    QLineEdit *Edt_Documento;
    QLineEdit *Edt_Serie;

private:
    QString SituacaoConferencia(double idConferencia);
    QString SituacaoRedespacho();
    void ValidarChaveAcesso(const QString &chave);
    // Key (present and valid), document, series and invoice supplier of the header as it
    // stands; a failure is shown, focuses its box and stops silently.
    void validarDadosNota();
    // Sets whether the header's post validates the invoice data, and validates it now if so.
    void validarAntesDeGravar(bool validar);
    // Inside a button's work: the situation re-checked, then the header and the counts.
    void gravarCabecalhoEItens();
    // A redispatch order is checked only once accepted at the control screen.
    void exigirRedespachoAceito();
    // Header, counts, invoice link and (reopening) situation together, or none of them. Without a
    // counted quantity they are kept and it returns false.
    bool gravarConferido(double id, const QString &situacao);
    void gravarSituacao(double id, const QString &situacao);
    // The counted quantities against the order before closing; stops silently unless the user
    // closes anyway.
    void revisarFechamento();
    bool PossuiQuantidadeConferida(double idConferencia);
    void VincularNotaEntrada();
    void PreencherDadosChaveAcesso(const QString &chave);

    QWidget *montarCabecalho(QWidget *parent);
    void vincularCaixa(QLineEdit *box, const QString &field);
    void mostrarCabecalho();
    void escreverCampo(const QString &field, const QVariant &value);
    void definirCampo(const QString &field, const QVariant &value);
    bool cabecalhoEditando() const;
    double idConferencia();
    // A validation failure: the message, the focus on the box that needs correcting, a silent stop.
    [[noreturn]] void recusar(const QString &mensagem, QWidget *foco);

    bool m_fechar = true;           // B_Conferir closes the check (else reopens it)
    QString m_situacao;             // the check's situation as the screen last read it
    bool m_escrevendo = false;      // a box is writing its field; no echo back into it
    bool m_chaveAlterada = false;   // the key was typed into since it was last checked
};

// The purchase detail while the console shows it.
extern TF_ConferenciaFisicaRedespachoComprasDetalhe *F_ConferenciaFisicaRedespachoComprasDetalhe;
