/*
 * Shows one redispatch order with its counted materials and closes or reopens its check. The
 * public order and situation fields are the input: the before-open handlers copy the order into
 * the queries, and FormShow derives from the situation whether the button closes or reopens and
 * whether counts can be edited. Every save of the button runs inside gravar, where
 * conferirSituacao first locks and compares the order's situation, and only then are counts and
 * situation written. The fields must therefore be set before FormShow runs, and the situation
 * field must follow each successful save.
 */
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"

#include "check/CabecalhoOrdem.h"
#include "check/LeituraCodigo.h"
#include "check/LeiturasConferencia.h"
#include "check/OrdemCompraSql.h"
#include "check/PlannerLimits.h"
#include "check/RevisaoFechamento.h"
#include "forms/DataGrid.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/Query.h"
#include "module/AliasModulo.h"

#include <QVBoxLayout>

TF_ConferenciaFisicaRedespachoDetalhe *F_ConferenciaFisicaRedespachoDetalhe = nullptr;

namespace {

const QString kAlias = aliasModulo();

// The order, its supplier, unit and redispatch situation.
const QStringList kSqlCabecalhoDetalhes = QStringList{QStringLiteral("/*PRG# 0000*/")} + check::sql::kColunasCabecalho + QStringList{
    QStringLiteral("       OC.SITUACAO_REDESPACHO,"),
    QStringLiteral("       ") + check::sql::kRotuloSituacaoRedespacho + QStringLiteral(" AS SITUACAOREDESPACHO"),
} + check::sql::kOrigemOrdemCompra + QStringList{
    QStringLiteral(" WHERE OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
};

// The order's counting rows. Ordered by material so the list reads the same every time.
const QStringList kSqlItemOrdemCompra = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT OCR.CODIGO_MATERIAL,"),
    QStringLiteral("       M.NOME AS MATERIAL,"),
    QStringLiteral("       M.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       OCR.QUANTIDADE_CONFERIDA,"),
    QStringLiteral("       OCR.ID_ORDEM_COMPRA_REDESPACHO,"),
    QStringLiteral("       OCR.USUARIO_ALTERACAO"),
    QStringLiteral("  FROM VORAN_MAT.ORDEM_COMPRA_REDESPACHO OCR"),
    QStringLiteral("  JOIN VORAN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = OCR.CODIGO_MATERIAL"),
    QStringLiteral(" WHERE OCR.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND OCR.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral(" ORDER BY OCR.CODIGO_MATERIAL"),
};

// Only where the count is still the one the screen read: otherwise someone else changed it.
const QStringList kSqlModificaItem = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("update voran_mat.ordem_compra_redespacho"),
    QStringLiteral("   set quantidade_conferida = :quantidade_conferida"),
    QStringLiteral(" where id_ordem_compra_redespacho = :old_id_ordem_compra_redespacho"),
    QStringLiteral("   and quantidade_conferida is not distinct from :old_quantidade_conferida"),
};

// The order's redispatch situation as it is now, locked until the save ends.
const QStringList kSqlSituacaoAtual = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT COALESCE(OC.SITUACAO_REDESPACHO, 'P') AS SITUACAO,"),
    QStringLiteral("       OC.USUARIO_FECHAMENTO_REDESPACHO"),
    QStringLiteral("  FROM VORAN_MAT.ORDEM_COMPRA OC"),
    QStringLiteral(" WHERE OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   FOR UPDATE"),
};

// Closing records who and when; reopening clears both. (The casts give :SITUACAO one type in
// both of its places.)
const QStringList kSqlSituacaoRedespacho = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("UPDATE VORAN_MAT.ORDEM_COMPRA"),
    QStringLiteral("   SET SITUACAO_REDESPACHO = :SITUACAO,"),
    QStringLiteral("       USUARIO_FECHAMENTO_REDESPACHO = CASE WHEN CAST(:SITUACAO AS VARCHAR) = 'F' THEN :USUARIO_FECHAMENTO END,"),
    QStringLiteral("       DATA_FECHAMENTO_REDESPACHO = CASE WHEN CAST(:SITUACAO AS VARCHAR) = 'F' THEN :DATA_FECHAMENTO END"),
    QStringLiteral(" WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
};

} // namespace

// The base class receives the item select, its update statement and the key column, so the item
// query already exists when this body runs; itens() below only takes a pointer to it and attaches
// this screen's handlers.
TF_ConferenciaFisicaRedespachoDetalhe::TF_ConferenciaFisicaRedespachoDetalhe(QWidget *parent)
    : check::DetalheConferencia(QStringLiteral("Q_ItemOrdemCompra"), kSqlItemOrdemCompra, kSqlModificaItem,
                                QStringLiteral("ID_ORDEM_COMPRA_REDESPACHO"), parent)
{
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoDetalhe"));

    Q_CabecalhoDetalhes = new db::Query(kAlias, this);
    Q_CabecalhoDetalhes->setObjectName(QStringLiteral("Q_CabecalhoDetalhes"));
    Q_CabecalhoDetalhes->setSql(kSqlCabecalhoDetalhes);
    // Parameters are filled at each open rather than once here, so a reopened query follows
    // whatever order the public fields hold at that moment.
    Q_CabecalhoDetalhes->beforeOpen = [this](db::Query &) { Q_CabecalhoDetalhesBeforeOpen(); };
    Q_CabecalhoDetalhes->afterOpen = [this](db::Query &q) { mostrarValores(q); };

    Q_ItemOrdemCompra = &itens();
    Q_ItemOrdemCompra->beforeOpen = [this](db::Query &) { Q_ItemOrdemCompraBeforeOpen(); };
    Q_ItemOrdemCompra->afterPost = [this](db::Query &) { Q_ItemOrdemCompraAfterPost(); };

    B_Conferir = addToolButton(QStringLiteral("B_Conferir"), tr("&Fechar"), QString(),
                               &TF_ConferenciaFisicaRedespachoDetalhe::B_ConferirClick);
    // Stays disabled until FormShow has a situation from which to choose between closing and
    // reopening.
    B_Conferir->setEnabled(false);

    auto *content = new QVBoxLayout(clientArea());
    content->addWidget(montarCabecalho(clientArea()));
    content->addWidget(pnlLeitura);
    content->addWidget(areaItens(), 1);

    initialize();
}

TF_ConferenciaFisicaRedespachoDetalhe::~TF_ConferenciaFisicaRedespachoDetalhe()
{
    // Called here because this class's members are still alive; in a base destructor they would
    // already be gone.
    finalize();
    // The global is cleared only if it still names this screen, so destroying an older one does
    // not lose a newer one.
    if (F_ConferenciaFisicaRedespachoDetalhe == this)
        F_ConferenciaFisicaRedespachoDetalhe = nullptr;
}

// The callback supplies the value widget for each field that CabecalhoOrdem adds. The name
// SITUACAOREDESPACHO has to match the column alias in kSqlCabecalhoDetalhes.
QWidget *TF_ConferenciaFisicaRedespachoDetalhe::montarCabecalho(QWidget *parent)
{
    check::CabecalhoOrdem cabecalho(parent, [this](const char *campo, QWidget *dono, bool rotulo) {
        return adicionarValor(campo, dono, rotulo);
    });
    cabecalho.adicionarDestino(0);
    cabecalho.adicionarFornecedor(1);
    cabecalho.adicionarDatas(2);
    cabecalho.adicionarOrdem("SITUACAOREDESPACHO", 3);
    return cabecalho.painel();
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_CabecalhoDetalhesBeforeOpen()
{
    Q_CabecalhoDetalhes->paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(numero_ordem_compra);
    Q_CabecalhoDetalhes->paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(ano_ordem_compra);
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_ItemOrdemCompraBeforeOpen()
{
    Q_ItemOrdemCompra->paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(numero_ordem_compra);
    Q_ItemOrdemCompra->paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(ano_ordem_compra);
    // The third value stays null: the counting rows of this screen are found by year and order
    // number alone, with no check id.
    definirConferencia({ano_ordem_compra, numero_ordem_compra, QVariant()});
}

// Maps the situation to the screen. 'P' offers Fechar with editable counts; everything else shows
// Reabrir with counts read-only, and for 'A', 'R' and 'C' the button is disabled as well. It also
// runs again after a reopen, so each state it sets must be set in both directions.
void TF_ConferenciaFisicaRedespachoDetalhe::FormShow()
{
    TF_Single_Form5::FormShow();
    definirQuantidadeEditavel(true);
    B_Conferir->setEnabled(true);

    const QString situacao = situacao_fechamento_redespacho.trimmed();
    if (situacao == QLatin1String("A") || situacao == QLatin1String("R") || situacao == QLatin1String("C"))
        B_Conferir->setEnabled(false);
    // B_ConferirClick relies on this flag, not on the caption, to know which way to go.
    m_fechar = situacao == QLatin1String("P");
    if (m_fechar) {
        B_Conferir->setText(tr("&Fechar"));
    } else {
        B_Conferir->setText(tr("&Reabrir"));
        definirQuantidadeEditavel(false);
    }

    // Both queries are read again on each showing, so after a reopen the list and the header come
    // from the database and not from the earlier display.
    check::reabrir(*Q_ItemOrdemCompra);
    check::reabrir(*Q_CabecalhoDetalhes);
    focarItens();
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_ItemOrdemCompraAfterPost()
{
    avancarAposPost();
}

// Must run inside the work given to gravar: the select takes a row lock, which protects the later
// writes only while that transaction lasts. If the screen read 'P' and another user has since
// closed the check, the row says 'F', and the difference is reported with the name of the closing
// user.
void TF_ConferenciaFisicaRedespachoDetalhe::conferirSituacao()
{
    db::Query atual(kAlias);
    atual.setSql(kSqlSituacaoAtual);
    atual.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(numero_ordem_compra);
    atual.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(ano_ordem_compra);
    atual.open();
    QString lida = situacao_fechamento_redespacho.trimmed();
    // An empty situation counts as 'P', as the COALESCE in the select does for a null one;
    // otherwise the two would differ with no change made.
    if (lida.isEmpty())
        lida = QStringLiteral("P");
    // An order that no longer exists gives an empty text. Since lida is never empty here, that
    // also counts as a change, reported without a user.
    const QString agora = atual.isEmpty() ? QString() : atual.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (agora != lida)
        situacaoAlterada(agora == QLatin1String("F") ? QStringLiteral("Conferência Física") : QStringLiteral("Aguardando"),
                         atual.isEmpty() ? QString()
                                         : atual.fieldByName(QStringLiteral("USUARIO_FECHAMENTO_REDESPACHO")).asString());
}

// Closing saves twice: counts alone, then, after the review is confirmed, counts with situation
// 'F'. Reopening goes straight to the second save with 'P'.
void TF_ConferenciaFisicaRedespachoDetalhe::B_ConferirClick()
{
    // Comes before either save, so a quantity still in an open editor goes along with the counts.
    aplicarEditorAberto();
    const QString situacao = m_fechar ? QStringLiteral("F") : QStringLiteral("P");
    if (m_fechar) {
        // The counts are saved first and the review reads them; no row stays locked while the
        // checker decides. Answering no leaves the check open with its counts saved.
        gravar([&] {
            conferirSituacao();
            gravarItensPendentes();
        });
        if (!check::RevisaoFechamento::confirmarRedespacho(ano_ordem_compra, numero_ordem_compra, this))
            throw platform::SilentAbort();
    }
    // Counts and situation together, or neither.
    gravar([&] {
        // Checked a second time because the lock of the first save ended with it, and the
        // situation may have changed while the review was on screen.
        conferirSituacao();
        gravarItensPendentes();

        db::Query atualiza(kAlias);
        atualiza.setSql(kSqlSituacaoRedespacho);
        atualiza.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
        // User and date are bound in both directions; with 'P' the CASE expressions in the
        // statement ignore them and store null. The date is the server's, so a wrong workstation
        // clock does not matter.
        atualiza.paramByName(QStringLiteral("USUARIO_FECHAMENTO")).setAsString(GetUsuarioBanco());
        atualiza.paramByName(QStringLiteral("DATA_FECHAMENTO")).setAsDate(GetDataHoraServidor().date());
        atualiza.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(numero_ordem_compra);
        atualiza.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(ano_ordem_compra);
        atualiza.execSql();
    });
    // Set only after gravar has returned. If the save throws, the field keeps the old situation,
    // and the next attempt still compares with what the screen really read.
    situacao_fechamento_redespacho = situacao;

    Q_EMIT situacaoGravada();

    if (m_fechar) {
        fechar();
    } else {
        // FormShow reads this 'P' and turns the screen round: the button becomes Fechar and the
        // counts can be edited again.
        situacao_fechamento_redespacho = QStringLiteral("P");
        FormShow();
    }
}
