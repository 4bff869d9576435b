#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"

#include "check/OrdemCompraSql.h"
#include "check/QuantidadeDelegate.h"
#include "check/QueryGrid.h"
#include "check/U_ConferenciaFisicaRedespacho.h"
#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "module/SharedRoutines.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

TF_ConferenciaFisicaRedespachoDetalhe *F_ConferenciaFisicaRedespachoDetalhe = nullptr;

namespace {

const QString kAlias = QStringLiteral("Data_Base");

// The order, its supplier, unit and redispatch situation.
const QStringList kSqlCabecalhoDetalhes = QStringList{
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT OC.CODIGO_EMPRESA,"),
    QStringLiteral("       E.RAZAO_SOCIAL,"),
    QStringLiteral("       ") + check::sql::kEmpresaDestino + QStringLiteral(" AS EMPRESA_DESTINO,"),
    QStringLiteral("       OC.ANO_ORDEM_COMPRA,"),
    QStringLiteral("       OC.NUMERO_ORDEM_COMPRA,"),
    QStringLiteral("       ") + check::sql::kDocumentoOc + QStringLiteral(" AS DOCUMENTO_OC,"),
    QStringLiteral("       OC.DATA_EMISSAO,"),
    QStringLiteral("       OC.CODIGO_FORNECEDOR,"),
    QStringLiteral("       F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,"),
    QStringLiteral("       ") + check::sql::kFornecedor + QStringLiteral(" AS FORNECEDOR,"),
    QStringLiteral("       OC.PREVISAO_ENTREGA,"),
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
    QStringLiteral("       OCR.ID_ORDEM_COMPRA_REDESPACHO"),
    QStringLiteral("  FROM VORAN_MAT.ORDEM_COMPRA_REDESPACHO OCR"),
    QStringLiteral("  JOIN VORAN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = OCR.CODIGO_MATERIAL"),
    QStringLiteral(" WHERE OCR.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND OCR.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral(" ORDER BY OCR.CODIGO_MATERIAL"),
};

const QStringList kSqlModificaItem = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("update voran_mat.ordem_compra_redespacho"),
    QStringLiteral("   set quantidade_conferida = :quantidade_conferida"),
    QStringLiteral(" where id_ordem_compra_redespacho = :id_ordem_compra_redespacho"),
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

const QString kCampoQuantidade = QStringLiteral("QUANTIDADE_CONFERIDA");

// Read-only quantities: grey cells, Verdana 8 pt, black text.
forms::DataGrid::Style estiloSomenteLeitura()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    return {QColor(212, 208, 200), QColor(Qt::black), font};
}

void reopen(db::Query &query)
{
    query.close();
    query.open();
}

} // namespace

TF_ConferenciaFisicaRedespachoDetalhe::TF_ConferenciaFisicaRedespachoDetalhe(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoDetalhe"));
    setWindowTitle(tr("Detalhes Conferência Física de Suprimentos"));
    resize(760, 480);

    Q_CabecalhoDetalhes = new db::Query(kAlias, this);
    Q_CabecalhoDetalhes->setObjectName(QStringLiteral("Q_CabecalhoDetalhes"));
    Q_CabecalhoDetalhes->setSql(kSqlCabecalhoDetalhes);
    Q_CabecalhoDetalhes->beforeOpen = [this](db::Query &) { Q_CabecalhoDetalhesBeforeOpen(); };
    Q_CabecalhoDetalhes->afterOpen = [this](db::Query &) { mostrarCabecalho(); };

    UPD_ItemOrdemCompra.modifySql = kSqlModificaItem;
    Q_ItemOrdemCompra = new db::Query(kAlias, this);
    Q_ItemOrdemCompra->setObjectName(QStringLiteral("Q_ItemOrdemCompra"));
    Q_ItemOrdemCompra->setSql(kSqlItemOrdemCompra);
    Q_ItemOrdemCompra->setCachedUpdates(true);
    Q_ItemOrdemCompra->setUpdateObject(&UPD_ItemOrdemCompra);
    Q_ItemOrdemCompra->beforeOpen = [this](db::Query &) { Q_ItemOrdemCompraBeforeOpen(); };
    Q_ItemOrdemCompra->afterPost = [this](db::Query &) { Q_ItemOrdemCompraAfterPost(); };
    connect(Q_ItemOrdemCompra, &db::Query::opened, this, [this] { ++m_abertura; });

    B_Conferir = addToolButton(QStringLiteral("B_Conferir"), tr("&Fechar"), QString(),
                               &TF_ConferenciaFisicaRedespachoDetalhe::B_ConferirClick);
    B_Conferir->setEnabled(false);

    View_ItensOrdemCompra = new forms::DataGrid(clientArea());
    View_ItensOrdemCompra->setObjectName(QStringLiteral("View_ItensOrdemCompra"));
    check::showQuery(*View_ItensOrdemCompra, *Q_ItemOrdemCompra,
                     {
                         {QStringLiteral("CODIGO_MATERIAL"), tr("Material"), {}},
                         {QStringLiteral("MATERIAL"), tr("Nome"), {}},
                         {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Unidade"), {}},
                         {kCampoQuantidade, tr("Quantidade Conferida"), {}, true},
                     });
    View_ItensOrdemCompra->setReadOnly(false);
    for (int column = 0; column < 3; ++column) {
        View_ItensOrdemCompra->setColumnReadOnly(column, true);
        View_ItensOrdemCompra->setColumnFocusable(column, false);
    }
    const int quantidade = View_ItensOrdemCompra->columnOf(kCampoQuantidade);
    auto *editor = new check::QuantidadeDelegate(View_ItensOrdemCompra);
    View_ItensOrdemCompra->setItemDelegateForColumn(View_ItensOrdemCompra->modelColumn(quantidade), editor);
    // Enter in the editor confirms the quantity and posts the row, which moves on to the next.
    forms::onEvent(editor, &check::QuantidadeDelegate::quantidadeConfirmada, this,
                   [this] { Q_ItemOrdemCompra->post(); });

    auto *content = new QVBoxLayout(clientArea());
    content->addWidget(buildHeader(clientArea()));
    content->addWidget(View_ItensOrdemCompra, 1);

    initialize();
}

TF_ConferenciaFisicaRedespachoDetalhe::~TF_ConferenciaFisicaRedespachoDetalhe()
{
    finalize();
    if (F_ConferenciaFisicaRedespachoDetalhe == this)
        F_ConferenciaFisicaRedespachoDetalhe = nullptr;
}

QLineEdit *TF_ConferenciaFisicaRedespachoDetalhe::addValue(const char *field, QWidget *parent)
{
    auto *value = new QLineEdit(parent);
    value->setObjectName(QLatin1String(field));
    value->setReadOnly(true);
    value->setFocusPolicy(Qt::NoFocus);
    m_valores.append(value);
    return value;
}

QWidget *TF_ConferenciaFisicaRedespachoDetalhe::buildHeader(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pnlCabecalho"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Destino"), panel), 0, 0);
    grid->addWidget(addValue("EMPRESA_DESTINO", panel), 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Fornecedor"), panel), 1, 0);
    grid->addWidget(addValue("FORNECEDOR", panel), 1, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Emissão"), panel), 2, 0);
    grid->addWidget(addValue("DATA_EMISSAO", panel), 2, 1);
    grid->addWidget(new QLabel(tr("Previsão de Entrega"), panel), 2, 2);
    grid->addWidget(addValue("PREVISAO_ENTREGA", panel), 2, 3);

    auto *ordem = new QGroupBox(tr("   Ordem Compra   "), panel);
    ordem->setObjectName(QStringLiteral("grpOrdemCompra"));
    auto *ordemGrid = new QGridLayout(ordem);
    ordemGrid->addWidget(new QLabel(tr("Documento"), ordem), 0, 0);
    ordemGrid->addWidget(addValue("DOCUMENTO_OC", ordem), 0, 1);
    ordemGrid->addWidget(new QLabel(tr("Situação"), ordem), 1, 0);
    ordemGrid->addWidget(addValue("SITUACAOREDESPACHO", ordem), 1, 1);
    grid->addWidget(ordem, 0, 4, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

void TF_ConferenciaFisicaRedespachoDetalhe::mostrarCabecalho()
{
    for (QLineEdit *value : std::as_const(m_valores)) {
        const QString field = value->objectName();
        const db::Field f = Q_CabecalhoDetalhes->fieldByName(field);
        if (f.kind() == db::ColumnKind::DateTime)
            value->setText(f.isNull() ? QString() : platform::dateText(f.asDateTime().date()));
        else if (field == QLatin1String("SITUACAOREDESPACHO"))
            value->setText(check::translatedLabel(f.asString()));
        else
            value->setText(f.asString());
    }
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
}

void TF_ConferenciaFisicaRedespachoDetalhe::FormShow()
{
    TF_Single_Form5::FormShow();
    const int quantidade = View_ItensOrdemCompra->columnOf(kCampoQuantidade);
    View_ItensOrdemCompra->setColumnReadOnly(quantidade, false);
    View_ItensOrdemCompra->setColumnStyle(quantidade, {QApplication::palette().color(QPalette::ToolTipBase), {}, {}});
    B_Conferir->setEnabled(true);

    const QString situacao = situacao_fechamento_redespacho.trimmed();
    if (situacao == QLatin1String("A") || situacao == QLatin1String("R") || situacao == QLatin1String("C"))
        B_Conferir->setEnabled(false);
    m_fechar = situacao == QLatin1String("P");
    if (m_fechar) {
        B_Conferir->setText(tr("&Fechar"));
    } else {
        B_Conferir->setText(tr("&Reabrir"));
        View_ItensOrdemCompra->setColumnStyle(quantidade, estiloSomenteLeitura());
        View_ItensOrdemCompra->setColumnReadOnly(quantidade, true);
    }

    reopen(*Q_ItemOrdemCompra);
    reopen(*Q_CabecalhoDetalhes);
    View_ItensOrdemCompra->setCurrentRow(0);
    View_ItensOrdemCompra->setFocus();
}

void TF_ConferenciaFisicaRedespachoDetalhe::FormKeyPress(QWidget *focused, QChar &key)
{
    if (key == u'\r' && focused && focused != View_ItensOrdemCompra && View_ItensOrdemCompra->isAncestorOf(focused))
        return; // an open quantity editor confirms its value itself
    if (key == u'\r' && focused == View_ItensOrdemCompra) {
        key = QChar();
        irParaLinha(Q_ItemOrdemCompra->recNo() + 1);
        return;
    }
    TF_Single_Form5::FormKeyPress(focused, key);
}

void TF_ConferenciaFisicaRedespachoDetalhe::irParaLinha(int row)
{
    const int count = Q_ItemOrdemCompra->recordCount();
    if (count == 0)
        return;
    Q_ItemOrdemCompra->setRecNo(row % count);
    View_ItensOrdemCompra->setFocus();
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_ItemOrdemCompraAfterPost()
{
    // The grid posts a row when it moves to another one; only a post that leaves the cursor
    // where it was (Enter in the editor) moves it on, once the post has finished.
    const int posted = Q_ItemOrdemCompra->recNo();
    const int abertura = m_abertura;
    QTimer::singleShot(0, this, [this, posted, abertura] {
        if (abertura != m_abertura || Q_ItemOrdemCompra->state() != db::Query::State::Browse
            || Q_ItemOrdemCompra->recNo() != posted)
            return;
        forms::runGuarded([&] { irParaLinha(posted + 1); });
    });
}

void TF_ConferenciaFisicaRedespachoDetalhe::GravarItens()
{
    db::saveCachedUpdates(*Q_ItemOrdemCompra);
}

void TF_ConferenciaFisicaRedespachoDetalhe::B_ConferirClick()
{
    const QString situacao = m_fechar ? QStringLiteral("F") : QStringLiteral("P");
    if (!Q_ItemOrdemCompra->isEmpty()) {
        if (Q_ItemOrdemCompra->state() == db::Query::State::Browse)
            Q_ItemOrdemCompra->edit();
        GravarItens();
    }

    db::Query atualiza(kAlias);
    atualiza.setSql(kSqlSituacaoRedespacho);
    atualiza.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
    atualiza.paramByName(QStringLiteral("USUARIO_FECHAMENTO")).setAsString(GetUsuarioBanco());
    atualiza.paramByName(QStringLiteral("DATA_FECHAMENTO")).setAsDate(GetDataHoraServidor().date());
    atualiza.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(numero_ordem_compra);
    atualiza.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(ano_ordem_compra);
    atualiza.execSql();

    // With its dates out of order the console says so and this handler stops here.
    if (F_ConferenciaFisicaRedespacho)
        F_ConferenciaFisicaRedespacho->B_LocalizaClick();

    if (m_fechar) {
        fechar();
    } else {
        situacao_fechamento_redespacho = QStringLiteral("P");
        FormShow();
    }
}

void TF_ConferenciaFisicaRedespachoDetalhe::B_SairClick()
{
    if (gravarAoSair())
        fechar();
}

bool TF_ConferenciaFisicaRedespachoDetalhe::gravarAoSair()
{
    if (Q_ItemOrdemCompra->isEmpty())
        return true;
    if (Q_ItemOrdemCompra->state() != db::Query::State::Edit)
        Q_ItemOrdemCompra->edit();
    try {
        GravarItens();
        return true;
    } catch (...) {
        // Saving comes before closing, so a failure leaves the typed quantities on screen.
        forms::reportUnhandled(std::current_exception());
    }
    const auto resposta = forms::showMessage(forms::MessageKind::Confirmation,
                                             tr("Descartar as quantidades não gravadas?"),
                                             QMessageBox::Yes | QMessageBox::No, this);
    if (resposta != QMessageBox::Yes)
        return false;
    Q_ItemOrdemCompra->cancelUpdates();
    return true;
}

void TF_ConferenciaFisicaRedespachoDetalhe::fechar()
{
    m_fechamentoLiberado = true;
    TF_Single_Form5::B_SairClick();
    m_fechamentoLiberado = false;
}

void TF_ConferenciaFisicaRedespachoDetalhe::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar saves the counted quantities as Sair does.
    bool sair = m_fechamentoLiberado;
    if (!sair)
        forms::runGuarded([&] { sair = gravarAoSair(); });
    if (sair)
        TF_Single_Form5::closeEvent(event);
    else
        event->ignore();
}
