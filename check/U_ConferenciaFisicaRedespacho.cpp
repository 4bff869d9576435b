/*
 * Runs the console that lists orders by delivery unit and expected date, with purchases on one
 * page and redispatches on the other. Each page has its own query; opening it pulls the filters
 * from the widgets in beforeOpen and sets buttons and cursor in afterOpen, so a search only has to
 * reopen the active page's query. Checking a row calls a database routine where needed, runs a
 * modal detail form and puts the cursor back on the same order. The detail forms are also
 * reachable through module-wide pointers, set just before use and cleared on the way out.
 */
#include "check/U_ConferenciaFisicaRedespacho.h"

#include "check/OrdemCompraSql.h"
#include "check/PlannerLimits.h"
#include "check/RotulosSituacao.h"
#include "check/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"
#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/QueryGrid.h"
#include "forms/EventGuard.h"
#include "platform/DateTime.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "module/AliasModulo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

// Set by the constructor and cleared by the destructor, so it is null while no console exists.
TF_ConferenciaFisicaRedespacho *F_ConferenciaFisicaRedespacho = nullptr;

namespace {

using check::sql::kColunasOrdemCompra;
using check::sql::kFiltroConsole;
using check::sql::kOrigemOrdemCompra;

// Evaluated once, when the program's statics are initialised; the list queries and the generator
// calls share it.
const QString kAlias = aliasModulo();

// Units the user may work on, shown as "(01) Name".
const QStringList kSqlEmpresa = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT EMPRESA.CODIGO_EMPRESA,"),
    QStringLiteral("       '(' || to_char(EMPRESA.CODIGO_EMPRESA, 'FM09') || ') ' || EMPRESA.RAZAO_SOCIAL AS RAZAO_SOCIAL"),
    QStringLiteral("  FROM VORAN_FIS.EMPRESA"),
    QStringLiteral(" WHERE VORAN.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
    QStringLiteral(" ORDER BY 2"),
};

// Redispatch orders of the unit, one row per order.
const QStringList kSqlRedespacho = QStringList{
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT"),
} + kColunasOrdemCompra + QStringList{
    QStringLiteral("       ") + check::sql::kRotuloSituacaoRedespacho + QStringLiteral(" AS SITUACAO_REDESPACHO,"),
    QStringLiteral("       OC.DATA_CHEGADA_REDESPACHO,"),
    QStringLiteral("       OC.DOCUMENTO_REDESPACHO,"),
    QStringLiteral("       OC.DATA_CRIACAO,"),
    QStringLiteral("       OC.USUARIO_CRIACAO,"),
    QStringLiteral("       OC.REDESPACHO,"),
    QStringLiteral("       OC.USUARIO_FECHAMENTO_REDESPACHO,"),
    QStringLiteral("       OC.DATA_FECHAMENTO_REDESPACHO,"),
    QStringLiteral("       COALESCE(OC.SITUACAO_REDESPACHO, 'P') AS SITUACAO"),
} + kOrigemOrdemCompra + kFiltroConsole + QStringList{
    QStringLiteral("   AND ((:AGUARDANDO = 'S' AND COALESCE(OC.SITUACAO_REDESPACHO, 'P') = 'P')"),
    QStringLiteral("     OR (:CONFERENCIA_FISICA = 'S' AND OC.SITUACAO_REDESPACHO = 'F'"),
    QStringLiteral("         AND OC.USUARIO_FECHAMENTO_REDESPACHO IS NOT NULL AND OC.DATA_FECHAMENTO_REDESPACHO IS NOT NULL)"),
    QStringLiteral("     OR (:ACEITO = 'S' AND OC.SITUACAO_REDESPACHO = 'A')"),
    QStringLiteral("     OR (:RECUSADO = 'S' AND OC.SITUACAO_REDESPACHO = 'R')"),
    QStringLiteral("     OR (:CONCLUIDO = 'S' AND OC.SITUACAO_REDESPACHO = 'C'))"),
    QStringLiteral("   AND OC.REDESPACHO = 1"),
    QStringLiteral(" ORDER BY OC.CODIGO_EMPRESA, OC.PREVISAO_ENTREGA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA"),
};

// Rows of the purchase list that stand for an order without an open check.
const QStringList kColunasSemConferencia = {
    QStringLiteral("       'A' AS SITUACAO,"),
    QStringLiteral("       'Aguardando' AS SITUACAO_COMPRA,"),
    QStringLiteral("       CAST(NULL AS NUMERIC) AS NUMERO_NOTA_ENTRADA,"),
    QStringLiteral("       CAST(NULL AS VARCHAR) AS SERIE,"),
    QStringLiteral("       CAST(NULL AS NUMERIC) AS SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       CAST(NULL AS VARCHAR) AS SITUACAO_NOTA,"),
    QStringLiteral("       CAST(NULL AS VARCHAR) AS SITUACAO_DESCRICAO_NOTA,"),
    QStringLiteral("       CAST(NULL AS NUMERIC) AS ID_CONFERENCIA_FISICA_OC,"),
    QStringLiteral("       CAST(NULL AS VARCHAR) AS USUARIO_CRIACAO,"),
    QStringLiteral("       CAST(NULL AS TIMESTAMP) AS DATA_CRIACAO,"),
    QStringLiteral("       CAST(NULL AS VARCHAR) AS USUARIO_FECHAMENTO,"),
    QStringLiteral("       CAST(NULL AS TIMESTAMP) AS DATA_FECHAMENTO,"),
    QStringLiteral("       0 AS CODIGO_FORNECEDOR_NOTA"),
};

// A redispatch is checked as a purchase only once it has been accepted.
const QStringList kRedespachoAceito = {
    QStringLiteral("   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'A'))"),
    QStringLiteral("   AND :AGUARDANDO = 'S'"),
};

// The purchase list reads the orders of the unit due in the range once, in the order the list
// shows them (the order index carries the whole sort key, so only an order's own rows are
// sorted), each with its checks and their invoices. Every order then yields its rows of the three
// parts: (1) awaiting its first check, (2) its purchase process still waits for goods after a check
// (a further check may be needed), (3) one row per existing check. An order without any check in
// such a process shows under (1) and (2) alike.
const QStringList kSqlCompras = QStringList{
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT"),
} + kColunasOrdemCompra + QStringList{
    QStringLiteral("       L.SITUACAO,"),
    QStringLiteral("       L.SITUACAO_COMPRA,"),
    QStringLiteral("       L.NUMERO_NOTA_ENTRADA,"),
    QStringLiteral("       L.SERIE,"),
    QStringLiteral("       L.SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       L.SITUACAO_NOTA,"),
    QStringLiteral("       L.SITUACAO_DESCRICAO_NOTA,"),
    QStringLiteral("       L.ID_CONFERENCIA_FISICA_OC,"),
    QStringLiteral("       L.USUARIO_CRIACAO,"),
    QStringLiteral("       L.DATA_CRIACAO,"),
    QStringLiteral("       L.USUARIO_FECHAMENTO,"),
    QStringLiteral("       L.DATA_FECHAMENTO,"),
    QStringLiteral("       L.CODIGO_FORNECEDOR_NOTA"),
} + kOrigemOrdemCompra + QStringList{
    // One look-up per order: its checks, numbered, with the count of the open ones.
    QStringLiteral("  LEFT JOIN LATERAL (SELECT CFOC.*,"),
    QStringLiteral("                            count(*) FILTER (WHERE COALESCE(CFOC.SITUACAO, 'A') <> 'C') OVER () AS ABERTAS,"),
    QStringLiteral("                            row_number() OVER () AS N"),
    QStringLiteral("                       FROM VORAN_MAT.CONFERENCIA_FISICA_OC CFOC"),
    QStringLiteral("                      WHERE CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA"),
    QStringLiteral("                        AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA) C ON TRUE"),
    QStringLiteral("  LEFT JOIN VORAN_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(" CROSS JOIN LATERAL ("),
    QStringLiteral("SELECT"),
} + kColunasSemConferencia + QStringList{
    QStringLiteral(" WHERE C.ID_CONFERENCIA_FISICA_OC IS NULL"),
} + kRedespachoAceito + QStringList{
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT"),
} + kColunasSemConferencia + QStringList{
    // Once per order (its first check, or the order alone), and the process is looked into only
    // for an order without open checks: the planner would test the subquery first otherwise.
    QStringLiteral(" WHERE CASE WHEN COALESCE(C.N, 1) = 1 AND COALESCE(C.ABERTAS, 0) = 0"),
} + kRedespachoAceito + QStringList{
    // The delivery is joined rather than tested: the planner then looks for it (rare among live
    // orders) before the checks and the items.
    QStringLiteral("  THEN EXISTS (SELECT 1 FROM VORAN_MAT.ORDEM_COMPRA O7"),
    QStringLiteral("                 JOIN VORAN_MAT.ORDEM_COMPRA_ENTREGUE OCE"),
    QStringLiteral("                   ON OCE.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA AND OCE.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA"),
    QStringLiteral("                WHERE O7.ANO_PROCESSO = OC.ANO_PROCESSO"),
    QStringLiteral("                  AND O7.NUMERO_PROCESSO = OC.NUMERO_PROCESSO"),
    QStringLiteral("                  AND O7.DATA_BAIXA IS NULL"),
    // An order without checks is not the one received in part itself: its own delivery is not
    // looked for.
    QStringLiteral("                  AND (C.ID_CONFERENCIA_FISICA_OC IS NOT NULL OR O7.NUMERO_ORDEM_COMPRA <> OC.NUMERO_ORDEM_COMPRA"),
    QStringLiteral("                       OR O7.ANO_ORDEM_COMPRA <> OC.ANO_ORDEM_COMPRA)"),
    QStringLiteral("                  AND EXISTS (SELECT 1 FROM VORAN_MAT.CONFERENCIA_FISICA_OC C7"),
    QStringLiteral("                               WHERE C7.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA"),
    QStringLiteral("                                 AND C7.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA)"),
    QStringLiteral("                  AND EXISTS (SELECT 1 FROM VORAN_MAT.ITEM_COMPRA IC"),
    QStringLiteral("                               WHERE IC.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA"),
    QStringLiteral("                                 AND IC.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA"),
    QStringLiteral("                                 AND IC.QUANTIDADE_RECEBIDA < IC.QUANTIDADE))"),
    QStringLiteral("  END"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT COALESCE(C.SITUACAO, 'A') AS SITUACAO,"),
    QStringLiteral("       CASE WHEN COALESCE(C.SITUACAO, 'A') = 'A' THEN 'Aguardando'"),
    QStringLiteral("            WHEN C.SITUACAO = 'F' AND COALESCE(NE.SITUACAO, 'A') <> 'F' THEN 'Conferência Física'"),
    QStringLiteral("            WHEN C.SITUACAO = 'C' AND NE.SITUACAO = 'F' THEN 'Concluído'"),
    QStringLiteral("            ELSE 'Aguardando' END AS SITUACAO_COMPRA,"),
    QStringLiteral("       C.NUMERO_NOTA_ENTRADA,"),
    QStringLiteral("       C.SERIE,"),
    QStringLiteral("       C.SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       NE.SITUACAO AS SITUACAO_NOTA,"),
    QStringLiteral("       CASE NE.SITUACAO WHEN 'A' THEN 'Aberta' WHEN 'F' THEN 'Fechada' WHEN 'C' THEN 'Cancelada'"),
    QStringLiteral("            WHEN 'D' THEN 'Divergência' WHEN 'V' THEN 'Advertência' WHEN 'R' THEN 'Denegada'"),
    QStringLiteral("            END AS SITUACAO_DESCRICAO_NOTA,"),
    QStringLiteral("       C.ID_CONFERENCIA_FISICA_OC,"),
    QStringLiteral("       C.USUARIO_CRIACAO,"),
    QStringLiteral("       C.DATA_CRIACAO,"),
    QStringLiteral("       C.USUARIO_FECHAMENTO,"),
    QStringLiteral("       C.DATA_FECHAMENTO,"),
    QStringLiteral("       C.CODIGO_FORNECEDOR_NOTA"),
    QStringLiteral(" WHERE C.ID_CONFERENCIA_FISICA_OC IS NOT NULL"),
    QStringLiteral("   AND ((:AGUARDANDO = 'S' AND COALESCE(C.SITUACAO, 'A') = 'A')"),
    QStringLiteral("     OR (:CONFERENCIA_FISICA = 'S' AND C.SITUACAO = 'F')"),
    QStringLiteral("     OR (:CONCLUIDO = 'S' AND C.SITUACAO = 'C'"),
    QStringLiteral("         AND C.USUARIO_FECHAMENTO IS NOT NULL AND C.DATA_FECHAMENTO IS NOT NULL))"),
    check::sql::kConferenciaPermitida,
    QStringLiteral(") L"),
} + kFiltroConsole + QStringList{
    QStringLiteral(" ORDER BY OC.CODIGO_EMPRESA, OC.PREVISAO_ENTREGA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,"),
    QStringLiteral("          L.ID_CONFERENCIA_FISICA_OC DESC"),
};

// The checks an order has before Conferir generates a new one.
const QStringList kSqlConferenciasDaOrdem = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT ID_CONFERENCIA_FISICA_OC"),
    QStringLiteral("  FROM VORAN_MAT.CONFERENCIA_FISICA_OC"),
    QStringLiteral(" WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
};

// Called only for a purchase row that has no check yet, just before its detail opens.
const QString kGeraConferenciaFisicaOc = QStringLiteral("voran_mat.gera_conferencia_fisica_oc");
// Called each time a redispatch is opened from the list, whatever its situation.
const QString kGeraOrdemCompraRedespacho = QStringLiteral("voran_mat.gera_ordem_compra_redespacho");

// Scratch list of the checks an order had before a new one was generated.
constexpr int kChaveConferenciasAnteriores = 1;

// Turns a check box into the 'S' or 'N' that the statements compare with. An unticked box switches
// off its branch of the situation filter.
void atribuirSimNao(db::Query &query, const char *name, const QCheckBox *box)
{
    query.paramByName(QLatin1String(name)).setAsString(box->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

// Closing first makes the next opening a fresh one, so the statement runs again with the filters
// now on screen.
void reabrirComLimites(db::Query &compras)
{
    compras.close();
    check::abrirComLimites(compras);
}

// Both routines take the same two parameters, the order's year and number, so one helper serves
// them.
void chamarGerador(const QString &routine, double ano, double numero)
{
    db::StoredProc proc(kAlias, routine);
    proc.paramByName(QStringLiteral("P_ANO_ORDEM_COMPRA")).setAsFloat(ano);
    proc.paramByName(QStringLiteral("P_NUMERO_ORDEM_COMPRA")).setAsFloat(numero);
    proc.execProc();
}

// Returns the query closed. The constructor can therefore attach the open handlers before the
// statement first runs.
db::Query *novaConsulta(const char *name, const QStringList &sql, QObject *owner)
{
    auto *query = new db::Query(kAlias, owner);
    query->setObjectName(QLatin1String(name));
    query->setSql(sql);
    return query;
}

QCheckBox *novaCaixaMarcacao(const char *name, const QString &caption, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

QDateEdit *novoEditorData(const char *name, QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(platform::displayDateFormat());
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// The order of the steps matters: queries and their handlers, then buttons, filter panel and
// pages, then the signals, and initialize() at the end. Each stage uses objects made by the ones
// before it.
TF_ConferenciaFisicaRedespacho::TF_ConferenciaFisicaRedespacho(QWidget *parent)
    : TF_Single_Form5(parent)
{
    // FormCreate (run by initialize() below) already goes through the module-wide reference.
    F_ConferenciaFisicaRedespacho = this;
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespacho"));
    setWindowTitle(tr("Conferência Física de Suprimentos"));
    resize(1000, 600);

    // The queries come first because the pages bind their grids to them further down.
    Q_Empresa = novaConsulta("Q_Empresa", kSqlEmpresa, this);
    Qr_Compras = novaConsulta("Qr_Compras", kSqlCompras, this);
    Q_Redespacho = novaConsulta("Q_Redespacho", kSqlRedespacho, this);
    Q_Empresa->afterOpen = [this](db::Query &) { carregarEmpresas(); };
    // The parameters of both lists are set only in these beforeOpen handlers, so no caller has to
    // bind them before reopening a list.
    Qr_Compras->beforeOpen = [this](db::Query &) { Qr_ComprasBeforeOpen(); };
    Qr_Compras->afterOpen = [this](db::Query &) { Qr_ComprasAfterOpen(); };
    Q_Redespacho->beforeOpen = [this](db::Query &) { Q_RedespachoBeforeOpen(); };
    Q_Redespacho->afterOpen = [this](db::Query &) { Q_RedespachoAfterOpen(); };

    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), tr("&Localiza"), tr("Localiza um registro"),
                               &TF_ConferenciaFisicaRedespacho::B_LocalizaClick);
    B_Conferir = addToolButton(QStringLiteral("B_Conferir"), tr("&Conferir"), QString(),
                               &TF_ConferenciaFisicaRedespacho::B_ConferirClick);
    B_ImprimirEtiqueta = addToolButton(QStringLiteral("B_ImprimirEtiqueta"), tr("&Imprimir Etiqueta"), QString(),
                                       &TF_ConferenciaFisicaRedespacho::B_ImprimirEtiquetaClick);

    auto *content = new QVBoxLayout(clientArea());
    content->addWidget(montarPainelFiltro(clientArea()));
    montarPaginas(clientArea());
    content->addWidget(PgC_Suprimentos, 1);

    // Connected after the pages are in place: adding the first tab already emits currentChanged,
    // which would start a search before FormCreate has set the unit and the dates.
    forms::onEvent(PgC_Suprimentos, &QTabWidget::currentChanged, this,
                   &TF_ConferenciaFisicaRedespacho::PgC_SuprimentosChange);
    // Both grids share one handler; the active page tells it which list is meant.
    for (forms::DataGrid *grid : {View_Compras, View_Redespacho})
        forms::onEvent(grid, &forms::DataGrid::rowActivated, this,
                       &TF_ConferenciaFisicaRedespacho::View_RedespachoDblClick);

    // Must stay last, because FormCreate fills the unit list, sets the dates and runs the first
    // search, and so needs the widgets and queries made above.
    initialize();
}

TF_ConferenciaFisicaRedespacho::~TF_ConferenciaFisicaRedespacho()
{
    // Done in this destructor while the form's own part of the object still exists; once the body
    // ends, virtual calls no longer reach this class.
    finalize();
    // The pointer is cleared only if it still names this form, so destroying an older console does
    // not wipe out the reference to a newer one.
    if (F_ConferenciaFisicaRedespacho == this)
        F_ConferenciaFisicaRedespacho = nullptr;
}

QWidget *TF_ConferenciaFisicaRedespacho::montarPainelFiltro(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pnlFiltro"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);

    auto *empresaLabel = new QLabel(tr("Local de Entrega"), panel);
    cmbEmpresa = new QComboBox(panel);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setMinimumWidth(320);
    empresaLabel->setBuddy(cmbEmpresa);
    // The list always shows the unit on screen.
    forms::onEvent(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this] { B_LocalizaClick(); });

    auto *dataLabel = new QLabel(tr("Previsão Entrega"), panel);
    // Both editors keep Qt's default date until FormCreate sets them to today.
    edtDataInicial = novoEditorData("edtDataInicial", panel);
    edtDataFinal = novoEditorData("edtDataFinal", panel);
    dataLabel->setBuddy(edtDataInicial);

    row->addWidget(empresaLabel);
    row->addWidget(cmbEmpresa);
    row->addSpacing(16);
    row->addWidget(dataLabel);
    row->addWidget(edtDataInicial);
    row->addWidget(edtDataFinal);
    row->addStretch(1);
    return panel;
}

// The tab widget is made first because it is the parent of both pages. The columns are set up
// last, since that needs the grids the pages create.
void TF_ConferenciaFisicaRedespacho::montarPaginas(QWidget *parent)
{
    PgC_Suprimentos = new QTabWidget(parent);
    PgC_Suprimentos->setObjectName(QStringLiteral("PgC_Suprimentos"));
    montarPaginaCompras();
    montarPaginaRedespachos();
    PgC_Suprimentos->addTab(TabS_Compra, tr("Compras"));
    PgC_Suprimentos->addTab(TabS_Redespachos, tr("Redespachos"));
    mostrarColunasCompras();
    mostrarColunasRedespacho();
}

// Gives both pages the same shape: the situation boxes in a row on top, kept to the left by the
// stretch, and the grid in the remaining height. The boxes appear in the order of the list passed
// in.
void TF_ConferenciaFisicaRedespacho::disporPagina(const char *name, const QList<QCheckBox *> &boxes,
                                                forms::DataGrid *grid, QWidget *pageWidget)
{
    pageWidget->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(pageWidget);
    auto *situacoes = new QHBoxLayout;
    situacoes->addWidget(new QLabel(tr("Situação"), pageWidget));
    for (QCheckBox *box : boxes)
        situacoes->addWidget(box);
    situacoes->addStretch(1);
    layout->addLayout(situacoes);
    layout->addWidget(grid, 1);
}

void TF_ConferenciaFisicaRedespacho::montarPaginaCompras()
{
    // The page opens with the two unfinished situations ticked and concluded checks left out, so
    // the first search shows work still to be done.
    TabS_Compra = new QWidget(PgC_Suprimentos);
    CkB_AguardandoCompra = novaCaixaMarcacao("CkB_AguardandoCompra", tr("Aguardando"), true, TabS_Compra);
    CkB_ConferenciaFisicaCompra = novaCaixaMarcacao("CkB_ConferenciaFisicaCompra", tr("Conferência Física"), true, TabS_Compra);
    CkB_ConcluidoCompra = novaCaixaMarcacao("CkB_ConcluidoCompra", tr("Concluído"), false, TabS_Compra);
    View_Compras = new forms::DataGrid(TabS_Compra);
    View_Compras->setObjectName(QStringLiteral("View_Compras"));
    disporPagina("TabS_Compra", {CkB_AguardandoCompra, CkB_ConferenciaFisicaCompra, CkB_ConcluidoCompra}, View_Compras,
               TabS_Compra);
}

void TF_ConferenciaFisicaRedespacho::montarPaginaRedespachos()
{
    // The same starting choice as on the purchase page: waiting and in physical check are ticked,
    // while accepted, refused and concluded have to be asked for.
    TabS_Redespachos = new QWidget(PgC_Suprimentos);
    CkB_Aguardando = novaCaixaMarcacao("CkB_Aguardando", tr("Aguardando"), true, TabS_Redespachos);
    CkB_ConferenciaFisica = novaCaixaMarcacao("CkB_ConferenciaFisica", tr("Conferência Física"), true, TabS_Redespachos);
    CkB_Aceito = novaCaixaMarcacao("CkB_Aceito", tr("Aceito"), false, TabS_Redespachos);
    CkB_Recusado = novaCaixaMarcacao("CkB_Recusado", tr("Recusado"), false, TabS_Redespachos);
    CkB_Concluido = novaCaixaMarcacao("CkB_Concluido", tr("Concluído"), false, TabS_Redespachos);
    View_Redespacho = new forms::DataGrid(TabS_Redespachos);
    View_Redespacho->setObjectName(QStringLiteral("View_Redespacho"));
    disporPagina("TabS_Redespachos", {CkB_Aguardando, CkB_ConferenciaFisica, CkB_Aceito, CkB_Recusado, CkB_Concluido},
               View_Redespacho, TabS_Redespachos);
}

// Columns common to both lists, under one band. The statements get these fields from
// kColunasOrdemCompra, so a field added here has to be selected by both.
QList<forms::GridColumn> TF_ConferenciaFisicaRedespacho::colunasOrdem() const
{
    const QString ordem = tr("Ordem de Compra");
    return {
        {QStringLiteral("ANO_ORDEM_COMPRA"), tr("Ano"), ordem},
        {QStringLiteral("NUMERO_ORDEM_COMPRA"), tr("Número"), ordem},
        {QStringLiteral("DATA_EMISSAO"), tr("Emissão"), ordem},
        {QStringLiteral("CODIGO_FORNECEDOR"), tr("Código"), ordem},
        {QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), tr("Fornecedor"), ordem},
        {QStringLiteral("PREVISAO_ENTREGA"), tr("Previsão Entrega"), ordem},
    };
}

// The last two arguments name the fields that hold Portuguese labels and the function that
// translates them. The one-letter SITUACAO and the check's id are not shown, though the id is read
// from the query when a row is opened.
void TF_ConferenciaFisicaRedespacho::mostrarColunasCompras()
{
    const QString conferencia = tr("Conferência Física");
    forms::showQuery(*View_Compras, *Qr_Compras,
                     colunasOrdem() + QList<forms::GridColumn>{
                         {QStringLiteral("SITUACAO_COMPRA"), tr("Situação"), conferencia},
                         {QStringLiteral("USUARIO_CRIACAO"), tr("Usuário Criação"), conferencia},
                         {QStringLiteral("DATA_CRIACAO"), tr("Data Criação"), conferencia},
                         {QStringLiteral("NUMERO_NOTA_ENTRADA"), tr("Documento"), conferencia},
                         {QStringLiteral("SERIE"), tr("Série"), conferencia},
                         {QStringLiteral("SITUACAO_DESCRICAO_NOTA"), tr("Situação Nota"), conferencia},
                         {QStringLiteral("USUARIO_FECHAMENTO"), tr("Usuário"), tr("Fechamento")},
                         {QStringLiteral("DATA_FECHAMENTO"), tr("Data"), tr("Fechamento")},
                     },
                     {QStringLiteral("SITUACAO_COMPRA"), QStringLiteral("SITUACAO_DESCRICAO_NOTA")}, check::rotuloTraduzido);
}

// SITUACAO_REDESPACHO holds the label to show. The letter behind it is in SITUACAO, which has no
// column here and is read by conferirRedespacho and the label printing.
void TF_ConferenciaFisicaRedespacho::mostrarColunasRedespacho()
{
    const QString ordem = tr("Ordem de Compra");
    const QString redespacho = tr("Redespacho");
    forms::showQuery(*View_Redespacho, *Q_Redespacho,
                     QList<forms::GridColumn>{
                         {QStringLiteral("CODIGO_EMPRESA"), tr("Destino"), ordem},
                         {QStringLiteral("RAZAO_SOCIAL_EMPRESA"), tr("Razão Social"), ordem},
                     } + colunasOrdem() + QList<forms::GridColumn>{
                         {QStringLiteral("SITUACAO_REDESPACHO"), tr("Situação"), redespacho},
                         {QStringLiteral("DATA_CHEGADA_REDESPACHO"), tr("Chegada"), redespacho},
                         {QStringLiteral("DOCUMENTO_REDESPACHO"), tr("Documento"), redespacho},
                     },
                     {QStringLiteral("SITUACAO_REDESPACHO")}, check::rotuloTraduzido);
}

void TF_ConferenciaFisicaRedespacho::FormCreate()
{
    TF_Single_Form5::FormCreate();
    setWindowState(windowState() | Qt::WindowMaximized);
    {
        // Choosing the unit would otherwise start a search at once, before the dates are set. The
        // single search at the end of the method takes its place.
        const QSignalBlocker carregando(cmbEmpresa);
        check::reabrir(*Q_Empresa);
        // If the user's unit is not in the list, findData gives -1 and nothing is selected; the
        // lists are then opened with a null unit.
        cmbEmpresa->setCurrentIndex(cmbEmpresa->findData(GetEmpresa()));
    }
    // The date comes from the server, so a workstation with a wrong clock still starts on the
    // right day.
    const QDate hoje = GetDataHoraServidor().date();
    edtDataInicial->setDate(hoje);
    edtDataFinal->setDate(hoje);
    B_LocalizaClick();
}

void TF_ConferenciaFisicaRedespacho::FormShow()
{
    TF_Single_Form5::FormShow();
    // Without the blocker, a switch back to the purchase page would run PgC_SuprimentosChange,
    // which disables B_Conferir and searches again.
    const QSignalBlocker noPageChange(PgC_Suprimentos);
    PgC_Suprimentos->setCurrentWidget(TabS_Compra);
    // The arrows move through the orders, not through the units.
    View_Compras->setFocus();
}

void TF_ConferenciaFisicaRedespacho::FormKeyPress(QWidget *focused, QChar &key)
{
    // Enter on a row of either list checks it, as a double click does.
    auto *grid = qobject_cast<forms::DataGrid *>(focused);
    // The row test keeps Enter on a grid without a current row out of this branch; it goes to the
    // base class like any other key.
    if (key == u'\r' && grid && (grid == View_Compras || grid == View_Redespacho) && grid->currentRow() >= 0) {
        // The key is a reference: emptying it tells the caller that Enter has been used. This is
        // done before the check, which may stay in a modal form for a long time or throw.
        key = QChar();
        View_RedespachoDblClick();
        return;
    }
    TF_Single_Form5::FormKeyPress(focused, key);
}

// Refills the unit list each time Q_Empresa opens and keeps the unit that was chosen before.
void TF_ConferenciaFisicaRedespacho::carregarEmpresas()
{
    // Clearing and filling the box changes its index, and each change would start a search. Within
    // FormCreate, which holds a blocker too, the signals stay blocked after this one ends, because
    // a blocker restores the state it found.
    const QSignalBlocker carregando(cmbEmpresa);
    // Has to be read before clear(), which drops the items and their data.
    const QVariant atual = cmbEmpresa->currentData();
    cmbEmpresa->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next()) {
        cmbEmpresa->addItem(Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                            Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    }
    // A unit that is no longer listed leaves the box without a selection instead of moving to
    // another unit.
    cmbEmpresa->setCurrentIndex(cmbEmpresa->findData(atual));
}

// The unit's code as stored with the item, or an invalid value when nothing is selected.
QVariant TF_ConferenciaFisicaRedespacho::empresaSelecionada() const
{
    return cmbEmpresa->currentData();
}

// The one test of which list an action applies to; search, check and label printing all go by it.
bool TF_ConferenciaFisicaRedespacho::paginaComprasAtiva() const
{
    return PgC_Suprimentos->currentWidget() == TabS_Compra;
}

// Binds the parameters that both lists share. The situation flags differ between them and are set
// by the two callers.
void TF_ConferenciaFisicaRedespacho::vincularParametros(db::Query &query)
{
    db::Param &empresa = query.paramByName(QStringLiteral("CODIGO_EMPRESA"));
    const QVariant codigo = empresaSelecionada();
    if (codigo.isNull()) {
        // A null carries no type of its own, so it is given here, the same one that setAsFloat
        // stands for in the other branch.
        empresa.setDataType(db::DataType::Float);
        empresa.clear();
    } else {
        empresa.setAsFloat(codigo.toDouble());
    }
    // Both limits are sent as the start of their day: from 10 March to 10 March sends the same
    // moment twice.
    query.paramByName(QStringLiteral("DATA_INICIO")).setAsDateTime(edtDataInicial->date().startOfDay());
    query.paramByName(QStringLiteral("DATA_FIM")).setAsDateTime(edtDataFinal->date().startOfDay());
}

// This statement knows three situations, so only three flags are bound; accepted and refused exist
// only for redispatches.
void TF_ConferenciaFisicaRedespacho::Qr_ComprasBeforeOpen()
{
    vincularParametros(*Qr_Compras);
    atribuirSimNao(*Qr_Compras, "AGUARDANDO", CkB_AguardandoCompra);
    atribuirSimNao(*Qr_Compras, "CONFERENCIA_FISICA", CkB_ConferenciaFisicaCompra);
    atribuirSimNao(*Qr_Compras, "CONCLUIDO", CkB_ConcluidoCompra);
}

// One flag for each of the five situations in the redispatch statement. With none ticked, no
// branch of its filter holds and the list comes back empty.
void TF_ConferenciaFisicaRedespacho::Q_RedespachoBeforeOpen()
{
    vincularParametros(*Q_Redespacho);
    atribuirSimNao(*Q_Redespacho, "AGUARDANDO", CkB_Aguardando);
    atribuirSimNao(*Q_Redespacho, "CONFERENCIA_FISICA", CkB_ConferenciaFisica);
    atribuirSimNao(*Q_Redespacho, "ACEITO", CkB_Aceito);
    atribuirSimNao(*Q_Redespacho, "RECUSADO", CkB_Recusado);
    atribuirSimNao(*Q_Redespacho, "CONCLUIDO", CkB_Concluido);
}

// Both buttons follow the list, since they act on its current row. The cursor goes to the first
// row here; conferirCompra moves it back to the order worked on afterwards.
void TF_ConferenciaFisicaRedespacho::Qr_ComprasAfterOpen()
{
    const bool temLinhas = !Qr_Compras->isEmpty();
    B_Conferir->setEnabled(temLinhas);
    B_ImprimirEtiqueta->setEnabled(temLinhas);
    View_Compras->setCurrentRow(0);
}

// Leaves B_Conferir alone: on this page it is enabled by B_LocalizaClick, after the list has been
// opened.
void TF_ConferenciaFisicaRedespacho::Q_RedespachoAfterOpen()
{
    B_ImprimirEtiqueta->setEnabled(!Q_Redespacho->isEmpty());
    View_Redespacho->setCurrentRow(0);
}

void TF_ConferenciaFisicaRedespacho::PgC_SuprimentosChange()
{
    // Off until the page now shown proves to have rows: Qr_ComprasAfterOpen decides for purchases,
    // B_LocalizaClick for redispatches. If the search stops at dates out of order, the button
    // stays off.
    B_Conferir->setEnabled(false);
    B_LocalizaClick();
}

// Searches again on the active page only; the other list keeps its rows until its page is chosen.
// Also runs when the unit or the page changes and when a redispatch detail reports a saved
// situation.
void TF_ConferenciaFisicaRedespacho::B_LocalizaClick()
{
    // Equal dates pass and give a range of a single day; only a final date before the initial one
    // is refused.
    if (edtDataFinal->date() < edtDataInicial->date()) {
        forms::showMessage(forms::MessageKind::Warning, tr("Data Final deve ser maior que a Data Inicial!"),
                           QMessageBox::Ok, this);
        edtDataFinal->setFocus();
        // Thrown rather than returned, so that a caller does not carry on as if the list had been
        // renewed. The user has already seen the message, hence the silent kind.
        throw platform::SilentAbort();
    }
    if (paginaComprasAtiva()) {
        reabrirComLimites(*Qr_Compras);
    } else {
        check::reabrir(*Q_Redespacho);
        if (!Q_Redespacho->isEmpty())
            B_Conferir->setEnabled(true);
    }
}

// Serves double clicks and Enter on both lists; B_ConferirClick picks the list by the active page.
void TF_ConferenciaFisicaRedespacho::View_RedespachoDblClick()
{
    // Whatever the state of B_Conferir.
    B_ConferirClick();
}

void TF_ConferenciaFisicaRedespacho::B_ConferirClick()
{
    if (paginaComprasAtiva())
        conferirCompra();
    else
        conferirRedespacho();
}

// Opens the check of the selected purchase row, generating one first if the row has none. The list
// is reopened at the end in any case, and an error is held back until that is done.
void TF_ConferenciaFisicaRedespacho::conferirCompra()
{
    // An empty list has no order to check (Localiza may leave the button enabled).
    if (Qr_Compras->isEmpty())
        return;
    // Remembered now because reopening the list puts the cursor on its first row.
    const OrdemSelecionada ordem = ordemAtual(*Qr_Compras);
    std::exception_ptr failure;
    try {
        // Emptied even when the row already has a check, so the detail does not find ids left over
        // from an earlier order.
        LimpaClausulaIn(kChaveConferenciasAnteriores);
        const double ano = Qr_Compras->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat();
        const double numero = Qr_Compras->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat();
        // A row without an id stands for an order awaiting its first check, or one whose process
        // may need a further check. Opening it creates that check.
        if (Qr_Compras->fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).isNull()) {
            // The detail tells the new check from the older ones by this list.
            db::Query anteriores(kAlias);
            anteriores.setSql(kSqlConferenciasDaOrdem);
            anteriores.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(ano);
            anteriores.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(numero);
            anteriores.open();
            for (anteriores.first(); !anteriores.eof(); anteriores.next()) {
                InsereClausulaIn(kChaveConferenciasAnteriores,
                                 anteriores.fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asFloat());
            }
            // Must come after the loop above. If the order had checks 7 and 9 and the routine adds
            // 12, the list holds 7 and 9, and 12 stands out as the new one. Run earlier, 12 would
            // be in the list too.
            chamarGerador(kGeraConferenciaFisicaOc, ano, numero);
        }
        DadosNotaCompra dados;
        // The list has not been reopened yet, so for a check just generated this field is still
        // null; the detail has to find the new id through the scratch list.
        dados.id_conferencia_fisica_oc = Qr_Compras->fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asFloat();
        dados.ano_ordem_compra = ano;
        dados.numero_ordem_compra = numero;
        dados.Numero_Nota_Entrada = Qr_Compras->fieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA")).asFloat();
        dados.Serie = Qr_Compras->fieldByName(QStringLiteral("SERIE")).asString();
        dados.Codigo_Fornecedor_Nota = Qr_Compras->fieldByName(QStringLiteral("CODIGO_FORNECEDOR_NOTA")).asFloat();
        abrirDetalheCompra(dados);
    } catch (...) {
        // Kept instead of passed on, so that the list below is refreshed first. A generator that
        // failed or a detail left by an error may still have changed the data.
        failure = std::current_exception();
    }
    // The list shows the order's new or changed check whatever happened above, on the order
    // that was worked on; the first error is the one reported.
    try {
        reabrirComLimites(*Qr_Compras);
        selecionarOrdem(*Qr_Compras, ordem);
    } catch (...) {
        // An error from the refresh is reported only if the work itself went well; otherwise it
        // would hide the cause.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Runs the purchase detail and returns when it is closed. The form lives only for this call.
void TF_ConferenciaFisicaRedespacho::abrirDetalheCompra(const DadosNotaCompra &dados)
{
    auto detalhe = std::make_unique<TF_ConferenciaFisicaRedespachoComprasDetalhe>();
    F_ConferenciaFisicaRedespachoComprasDetalhe = detalhe.get();
    // Clears the pointer on a normal return and on an exception alike. Being declared after
    // detalhe, it runs before the form is destroyed, so the pointer does not outlive its target.
    const auto forget = qScopeGuard([] { F_ConferenciaFisicaRedespachoComprasDetalhe = nullptr; });

    // The key and the invoice data are handed over before the form is run, because execModal does
    // not return until it closes.
    detalhe->id_conferencia_fisica_oc = dados.id_conferencia_fisica_oc;
    detalhe->ano_ordem_compra = dados.ano_ordem_compra;
    detalhe->numero_ordem_compra = dados.numero_ordem_compra;
    detalhe->Numero_Nota_Entrada = dados.Numero_Nota_Entrada;
    detalhe->Serie = dados.Serie;
    detalhe->Codigo_Fornecedor_Nota = dados.Codigo_Fornecedor_Nota;
    forms::execModal(*detalhe);
}

// Opens the selected redispatch. Unlike conferirCompra it does not reopen the list itself: that
// happens only when the detail signals a saved situation, so closing the detail without saving
// leaves the list as it was.
void TF_ConferenciaFisicaRedespacho::conferirRedespacho()
{
    if (Q_Redespacho->isEmpty())
        return;
    const double ano = Q_Redespacho->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat();
    const double numero = Q_Redespacho->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat();
    // The letter, not the label; the statement gives 'P' for an order whose situation is null.
    const QString situacao = Q_Redespacho->fieldByName(QStringLiteral("SITUACAO")).asString();

    auto detalhe = std::make_unique<TF_ConferenciaFisicaRedespachoDetalhe>();
    F_ConferenciaFisicaRedespachoDetalhe = detalhe.get();
    const auto forget = qScopeGuard([] { F_ConferenciaFisicaRedespachoDetalhe = nullptr; });

    // If this throws, the detail is not shown, and the guard and the smart pointer still clear the
    // reference and free the form.
    chamarGerador(kGeraOrdemCompraRedespacho, ano, numero);
    detalhe->ano_ordem_compra = ano;
    detalhe->numero_ordem_compra = numero;
    detalhe->situacao_fechamento_redespacho = situacao;
    // The detail says when it has changed the situation and the list follows; with its dates out
    // of order the console says so and keeps its list, and the detail still shows what was saved.
    forms::onEvent(detalhe.get(), &TF_ConferenciaFisicaRedespachoDetalhe::situacaoGravada, this,
                   &TF_ConferenciaFisicaRedespacho::B_LocalizaClick);
    // Taken before the form runs, since the detail's signal can reopen the list and move its
    // cursor meanwhile.
    const OrdemSelecionada ordem = ordemAtual(*Q_Redespacho);
    forms::execModal(*detalhe);
    // The detail may have reopened the list.
    selecionarOrdem(*Q_Redespacho, ordem);
}

// Notes which order the cursor is on, by key and not by row number, because rows can shift when
// the list is reopened. An empty list gives null values, which selecionarOrdem takes as nothing to
// select.
TF_ConferenciaFisicaRedespacho::OrdemSelecionada TF_ConferenciaFisicaRedespacho::ordemAtual(db::Query &lista)
{
    OrdemSelecionada ordem;
    if (lista.isEmpty())
        return ordem;
    ordem.ano = lista.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value();
    ordem.numero = lista.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value();
    // Only the purchase list has this field, so its presence is tested first. For a redispatch the
    // check stays null and the order alone is matched.
    if (lista.fieldIndex(QStringLiteral("ID_CONFERENCIA_FISICA_OC")) >= 0)
        ordem.conferencia = lista.fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).value();
    return ordem;
}

// Puts the cursor back on a remembered order. Does nothing if none was remembered or the list is
// closed, as after a failed reopening.
void TF_ConferenciaFisicaRedespacho::selecionarOrdem(db::Query &lista, const OrdemSelecionada &ordem)
{
    if (ordem.numero.isNull() || !lista.isActive())
        return;
    const int ano = lista.fieldIndex(QStringLiteral("ANO_ORDEM_COMPRA"));
    const int numero = lista.fieldIndex(QStringLiteral("NUMERO_ORDEM_COMPRA"));
    const int conferencia = lista.fieldIndex(QStringLiteral("ID_CONFERENCIA_FISICA_OC"));
    int encontrada = -1;
    for (int row = 0; row < lista.recordCount(); ++row) {
        // Year and number are both compared, since an order is identified by the pair; the
        // conversion to double compares them as numbers whatever type the variants hold.
        if (lista.value(row, ano).toDouble() != ordem.ano.toDouble()
            || lista.value(row, numero).toDouble() != ordem.numero.toDouble())
            continue;
        // The same check when it is listed; else the order's first row (its newest check).
        if (encontrada < 0)
            encontrada = row;
        // Suppose an order is listed with check 9 and then check 7. If 7 was remembered, the row
        // of 9 is noted first, then replaced by the row of 7, and the search ends. If no check was
        // remembered, the row of 9 stands.
        if (conferencia >= 0 && !ordem.conferencia.isNull()
            && lista.value(row, conferencia).toDouble() == ordem.conferencia.toDouble()) {
            encontrada = row;
            break;
        }
    }
    // An order that has dropped out of the list, for example because its new situation is not
    // ticked, leaves the cursor where the reopening put it.
    if (encontrada >= 0)
        lista.setRecNo(encontrada);
}

// Opens the label form, filled from the current row of the active page. The form is created here,
// gets its fields, and is shown only if it gives no reason against printing.
void TF_ConferenciaFisicaRedespacho::B_ImprimirEtiquetaClick()
{
    auto tela = std::make_unique<TF_ConferenciaFisicaRedespachoImprimeEtiqueta>();
    F_ConferenciaFisicaRedespachoImprimeEtiqueta = tela.get();
    const auto forget = qScopeGuard([] { F_ConferenciaFisicaRedespachoImprimeEtiqueta = nullptr; });
    // 0 for a purchase, 1 for a redispatch; the document panel is shown only for the latter.
    tela->Redespacho = paginaComprasAtiva() ? 0 : 1;
    tela->pnlDocumento->setVisible(tela->Redespacho == 1);
    // The redispatch the user selected, not the purchase list's row.
    db::Query &lista = paginaComprasAtiva() ? *Qr_Compras : *Q_Redespacho;
    // The list can be closed, for instance after a failed search. The order fields then keep the
    // form's own initial values, and only the unit is filled in.
    if (lista.isActive() && !lista.isEmpty()) {
        tela->ano_ordem_compra = lista.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat();
        tela->numero_ordem_compra = lista.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat();
        // Each list carries a different detail of the order: the purchase list the check's id, the
        // redispatch list the letter of the situation. Neither field is read from the other list.
        if (paginaComprasAtiva())
            tela->id_conferencia_fisica_oc = lista.fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asFloat();
        else
            tela->situacao_fechamento_redespacho = lista.fieldByName(QStringLiteral("SITUACAO")).asString();
    }
    // Taken from the filter and not from the row, so it is set even without a selected order; it
    // is null when no unit is chosen.
    tela->codigo_empresa = empresaSelecionada();
    // An empty request would leave the user guessing why.
    if (const QString motivo = tela->motivoSemEtiquetas(); !motivo.isEmpty()) {
        forms::showMessage(forms::MessageKind::Information, motivo, QMessageBox::Ok, this);
        return;
    }
    forms::execModal(*tela);
}
