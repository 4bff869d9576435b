/*
 * Prints or previews barcode labels for the materials counted on a purchase order. FormShow
 * restores the printer port and opens the header, then the items, whose parameters come from the
 * header row. Ticks, pieces and label quantities are edited only in the item query's cache, and
 * both buttons walk the ticked rows through percorrerMarcados and prepararEtiquetasItem, which
 * checks the label layout for each row. Printing then starts one job per label and follows the
 * jobs through shared counters, while the preview collects the text of each row's first label. A
 * failed check shows its message and throws SilentAbort, which ends the whole action.
 */
#include "check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"

#include "check/CabecalhoOrdem.h"
#include "check/OrdemCompraSql.h"
#include "labels/ImpressoraEtiqueta.h"
#include "check/QuantidadeDelegate.h"
#include "check/RotulosSituacao.h"
#include "forms/QueryGrid.h"
#include "forms/DataGrid.h"
#include "forms/DataGridDelegate.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "forms/GrupoMensagens.h"
#include "labels/Parametros.h"
#include "labels/TEtiqueta.h"
#include "forms/TF_VisualizarEtiqueta.h"
#include "forms/WaitCursor.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/VisualizacaoEtiqueta.h"
#include "platform/Error.h"
#include "platform/DateTime.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "module/AliasModulo.h"
#include "module/ModuleSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <memory>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TF_ConferenciaFisicaRedespachoImprimeEtiqueta *F_ConferenciaFisicaRedespachoImprimeEtiqueta = nullptr;

namespace {

const QString kAlias = aliasModulo();

// The order alone on the "Compras" page; the order with its check on the "Redespachos" page.
const QStringList kSqlCabecalhoDetalhes = QStringList{QStringLiteral("/*PRG# 0000*/")} + check::sql::kColunasCabecalho + QStringList{
    QStringLiteral("       OC.SITUACAO_REDESPACHO AS SITUACAO,"),
    QStringLiteral("       ") + check::sql::kRotuloSituacaoRedespacho + QStringLiteral(" AS SITUACAO_DESCRICAO,"),
    QStringLiteral("       NULL AS NUMERO_NOTA_ENTRADA,"),
    QStringLiteral("       NULL AS ID_CONFERENCIA_FISICA_OC,"),
    QStringLiteral("       NULL AS SERIE,"),
    QStringLiteral("       NULL AS SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       NULL AS USUARIO_FECHAMENTO,"),
    QStringLiteral("       NULL AS DATA_FECHAMENTO,"),
    QStringLiteral("       NULL AS REDESPACHO"),
} + check::sql::kOrigemOrdemCompra + QStringList{
    QStringLiteral(" WHERE CAST(:REDESPACHO AS INTEGER) = 0"),
    QStringLiteral("   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("UNION"),
} + check::sql::kColunasCabecalho + QStringList{
    QStringLiteral("       COALESCE(CFOC.SITUACAO, 'A'),"),
    QStringLiteral("       ") + check::sql::kRotuloSituacaoConferencia + QStringLiteral(","),
    QStringLiteral("       CFOC.NUMERO_NOTA_ENTRADA,"),
    QStringLiteral("       CFOC.ID_CONFERENCIA_FISICA_OC,"),
    QStringLiteral("       CFOC.SERIE,"),
    QStringLiteral("       CFOC.SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       CFOC.USUARIO_FECHAMENTO,"),
    QStringLiteral("       CFOC.DATA_FECHAMENTO,"),
    QStringLiteral("       OC.REDESPACHO"),
} + check::sql::kOrigemOrdemCompra + QStringList{
    QStringLiteral("  JOIN VORAN_MAT.CONFERENCIA_FISICA_OC CFOC"),
    QStringLiteral("    ON CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"),
    QStringLiteral(" WHERE CAST(:REDESPACHO AS INTEGER) = 1"),
    QStringLiteral("   AND OC.APROVADO = 'S'"),
} + check::sql::kFiltroConferenciaDaOrdem;

// Counted materials that print a barcode label at the unit, with the screen's working columns.
const QStringList kSqlItemConferenciaFisica = QStringList{QStringLiteral("/*PRG# 0000*/")} + check::sql::kColunasItens + QStringList{
    QStringLiteral("       CAST(1 AS NUMERIC) AS PECAS,"),
    QStringLiteral("       I.QUANTIDADE_CONFERIDA AS QTDE_IMPRESSAO,"),
    QStringLiteral("       CAST(0 AS NUMERIC) AS IMPRIMIR,"),
    QStringLiteral("       COALESCE(CB.TIPO_CODIGO_BARRA, 0) AS TIPO_CODIGO_BARRA,"),
    QStringLiteral("       CASE WHEN COALESCE(CB.TIPO_CODIGO_BARRA, 0) = 1 THEN 'Prefixo 2' ELSE 'Simples' END"),
    QStringLiteral("         AS TIPO_CODIGO_BARRA_DESCRICAO"),
} + check::sql::kOrigemItens + QStringList{
    QStringLiteral("  JOIN VORAN_MAT.MATERIAL_SAIDA_CODBARRAS CB"),
    QStringLiteral("    ON CB.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND CB.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral(" WHERE I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("   AND (I.ID_CONFERENCIA_FISICA_OC = CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC)"),
    QStringLiteral("        OR CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC) = 0)"),
    QStringLiteral(" ORDER BY I.ID_CONFERENCIA_FISICA_OC, I.CODIGO_MATERIAL"),
};

// The item-label layout of the unit.
const QStringList kSqlLayout = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("select l.id_layout_exp, l.id_idioma, l.ativo, l.descricao, l.sql"),
    QStringLiteral("  from voran_ven.layout_exp l, voran_mat.parametro_materiais p"),
    QStringLiteral(" where p.id_layout_etq_material = l.id_layout_exp"),
    QStringLiteral("   and p.codigo_empresa = :codigo_empresa"),
};

// A redispatch prints from the latest check of its order.
const QStringList kSqlConferenciaRedespacho = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT MAX(CFOC.ID_CONFERENCIA_FISICA_OC) AS ID_CONFERENCIA_FISICA_OC"),
    QStringLiteral("  FROM VORAN_MAT.CONFERENCIA_FISICA_OC CFOC"),
    QStringLiteral(" WHERE CFOC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("   AND CFOC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
};

// Suggestions only: the box that lists them is editable, so another port or printer name can be
// typed.
const QStringList kPortas = {
    QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("GENERIC"), QStringLiteral("LPT1"),
    QStringLiteral("LPT2"), QStringLiteral("LPT3"),  QStringLiteral("LPT4"),    QStringLiteral("COM1"),
    QStringLiteral("COM2"), QStringLiteral("COM3"),  QStringLiteral("COM4"),
};

// Setting that keeps the last port. It is written once a print request has passed its checks and
// read by FormShow only when there is no PORT.INI.
const QString kChavePorta = QStringLiteral("etiquetas/porta");
// Above this many labels the question before printing names the rows that make the request big.
const QString kChaveConfirmarAcima = QStringLiteral("labels/confirmAbove");
// Used when the setting is missing, is not a number or is negative. The comparison is strict, so
// exactly 200 labels still count as a normal request.
constexpr int kConfirmarAcima = 200;

const QColor kAmareloCabecalho(255, 255, 128);

// Light yellow of the editable columns at a given lightness.
QColor amareloEditavel(double luminancia)
{
    // Hue and saturation are kept and only the lightness is replaced. The base colour has a
    // lightness of about 0.75, so the 0.85 and 0.90 used by the grid are paler tints of it.
    const QColor hsl = kAmareloCabecalho.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(luminancia));
}

QString traduzir(const char *texto)
{
    // Free functions have no tr(); naming the screen's context lets them share its translations.
    return QCoreApplication::translate("TF_ConferenciaFisicaRedespachoImprimeEtiqueta", texto);
}

// Why a text is not a count of pieces; empty when it is one.
QString problemaPecas(const QString &texto)
{
    // When the parser has its own explanation it is the one shown; the general message covers the
    // remaining cases.
    const db::TypedNumber pecas = db::readTypedNumber(texto);
    if (!pecas.ok && !pecas.problem.isEmpty())
        return pecas.problem;
    // Accepts whole numbers from 0 to 999999, so two and a half pieces are refused. Zero passes on
    // purpose of range only: the screen's handler refuses it with a message of its own.
    if (!pecas.ok || pecas.value < 0 || pecas.value > 999999 || pecas.value != std::trunc(pecas.value))
        return traduzir("Informe um número inteiro de peças.");
    return {};
}

// "Peças" takes whole numbers, read as every number box reads them; what the user confirms goes
// to the screen's handler, never straight into the row. A text refused when the editor closes
// is told, never taken for another number.
class PecasDelegate : public forms::DataGridDelegate
{
public:
    PecasDelegate(forms::DataGrid *grid, TF_ConferenciaFisicaRedespachoImprimeEtiqueta *tela)
        : forms::DataGridDelegate(grid), m_tela(tela)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(db::valueText(index.data(Qt::EditRole)));
    }
    QString editorProblem(QWidget *editor) const override
    {
        return problemaPecas(static_cast<QLineEdit *>(editor)->text());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &) const override
    {
        const QString texto = static_cast<QLineEdit *>(editor)->text();
        // The text is checked again here because this is the point where it would reach the row;
        // on a problem the method returns without writing, and the row keeps its previous value.
        if (const QString problema = problemaPecas(texto); !problema.isEmpty()) {
            const QPointer<TF_ConferenciaFisicaRedespachoImprimeEtiqueta> tela(m_tela);
            // The warning waits for the next pass of the event loop, so the modal box does not
            // open while the view is still closing its editor. The guarded pointer covers a screen
            // destroyed in between.
            QTimer::singleShot(0, m_tela, [tela, problema] {
                if (tela)
                    forms::runGuarded([&] { forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, tela); });
            });
            return;
        }
        // The handler can throw SilentAbort, which must not travel up through Qt's editor code,
        // hence runGuarded. It works on the query's current record and not on the index given
        // here, so the edited row has to be the current one.
        forms::runGuarded([&] { m_tela->view_RecepcaoFisicaMaterialPECASPropertiesEditValueChanged(texto); });
    }

private:
    TF_ConferenciaFisicaRedespachoImprimeEtiqueta *m_tela;
};

// "Quantidade" starts as the counted quantity; it shows the whole labels that will print.
void mostrarEtiquetasInteiras(db::Query &q)
{
    const int campo = q.fieldIndex(QStringLiteral("QTDE_IMPRESSAO"));
    for (int r = 0; r < q.recordCount(); ++r) {
        // Rounds to the nearest whole number: 4.4 becomes 4 and 4.5 becomes 5. This applies only
        // to the starting value; once the pieces are edited, ArredondaEtiquetas recalculates the
        // quantity by its own rule.
        const double etiquetas = q.value(r, campo).toDouble();
        // Rows that are already whole are left alone, so they are not put into edit for nothing.
        if (etiquetas == qRound(etiquetas))
            continue;
        q.setRecNo(r);
        q.edit();
        q.setFieldValue(campo, double(qRound(etiquetas)));
        q.post();
    }
    // The loop moves the record pointer; this brings it back to the first row, if there is one.
    if (!q.isEmpty())
        q.setRecNo(0);
}

QString trechoParametros()
{
    return traduzir(" informado nos \"Parâmetros de Materiais -> aba Geral -> Layout Etiqueta Material\"");
}

} // namespace

TF_ConferenciaFisicaRedespachoImprimeEtiqueta::TF_ConferenciaFisicaRedespachoImprimeEtiqueta(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoImprimeEtiqueta"));
    setWindowTitle(tr("Impressão de Etiquetas"));

    Q_CabecalhoDetalhes = new db::Query(kAlias, this);
    Q_CabecalhoDetalhes->setObjectName(QStringLiteral("Q_CabecalhoDetalhes"));
    Q_CabecalhoDetalhes->setSql(kSqlCabecalhoDetalhes);
    // The handlers read the screen's fields at each open, so closing and opening the query is
    // enough to follow another order.
    Q_CabecalhoDetalhes->beforeOpen = [this](db::Query &) { Q_CabecalhoDetalhesBeforeOpen(); };
    Q_CabecalhoDetalhes->afterOpen = [this](db::Query &) { mostrarCabecalho(); };

    // The working columns live only on screen: the cache is never applied.
    Q_ItemConferenciaFisica = new db::Query(kAlias, this);
    Q_ItemConferenciaFisica->setObjectName(QStringLiteral("Q_ItemConferenciaFisica"));
    Q_ItemConferenciaFisica->setSql(kSqlItemConferenciaFisica);
    Q_ItemConferenciaFisica->setCachedUpdates(true);
    Q_ItemConferenciaFisica->beforeOpen = [this](db::Query &) { Q_ItemConferenciaFisicaBeforeOpen(); };
    Q_ItemConferenciaFisica->afterOpen = [](db::Query &q) { mostrarEtiquetasInteiras(q); };

    Q_Layout = new db::Query(kAlias, this);
    Q_Layout->setObjectName(QStringLiteral("Q_Layout"));
    Q_Layout->setSql(kSqlLayout);

    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), tr("&Imprimir"), QString(),
                               &TF_ConferenciaFisicaRedespachoImprimeEtiqueta::B_ImprimirClick);
    B_Visualizar = addToolButton(QStringLiteral("B_Visualizar"), tr("&Visualizar"),
                                 tr("Mostra a primeira etiqueta de cada material marcado, sem imprimir"),
                                 &TF_ConferenciaFisicaRedespachoImprimeEtiqueta::B_VisualizarClick);

    auto *content = new QVBoxLayout(clientArea());
    content->addWidget(montarCabecalho(clientArea()));
    // Has to come after the item query is created, because the grid is bound to it, and before the
    // next line, which places the grid it creates.
    montarGrade();
    content->addWidget(view_RecepcaoFisicaMaterial, 1);
    // Room for the header's texts and every column of the grid.
    resize(960, 560);

    initialize();
}

TF_ConferenciaFisicaRedespachoImprimeEtiqueta::~TF_ConferenciaFisicaRedespachoImprimeEtiqueta()
{
    // Called while this class's widgets and queries still exist; by the time a base destructor
    // runs, its own members are gone.
    finalize();
    // Cleared only if it still names this screen, so a newer one that took its place stays
    // reachable.
    if (F_ConferenciaFisicaRedespachoImprimeEtiqueta == this)
        F_ConferenciaFisicaRedespachoImprimeEtiqueta = nullptr;
}

QWidget *TF_ConferenciaFisicaRedespachoImprimeEtiqueta::montarCabecalho(QWidget *parent)
{
    // The situation's label is translated by mostrarCabecalho.
    check::CabecalhoOrdem cabecalho(parent, [this](const char *field, QWidget *owner, bool) {
        auto *edit = new QLineEdit(owner);
        edit->setObjectName(QStringLiteral("Edt_") + QLatin1String(field));
        edit->setReadOnly(true);
        // Tab and Enter go from one field the user fills to the next.
        edit->setFocusPolicy(Qt::NoFocus);
        // Each box is remembered with its field name; mostrarCabecalho walks this list to fill
        // them, so a field added to the header needs no further code there as long as the select
        // returns it.
        m_valores.append({QLatin1String(field), edit});
        return edit;
    });
    cabecalho.adicionarDestino(0);
    cabecalho.adicionarFornecedor(1);
    cabecalho.adicionarDatas(2);
    // The name has to match the alias in kSqlCabecalhoDetalhes, and mostrarCabecalho tests the
    // same name to translate the text.
    cabecalho.adicionarOrdem("SITUACAO_DESCRICAO", 3);
    // The document and port panels each take a full grid row, 3 and 4, across four columns.
    cabecalho.grade()->addWidget(montarDocumento(cabecalho.painel()), 3, 0, 1, 4);
    cabecalho.grade()->addWidget(montarPorta(cabecalho.painel()), 4, 0, 1, 4);
    return cabecalho.painel();
}

// Builds the invoice number and series boxes, disabled and inside a hidden panel. mostrarCabecalho
// fills them whether or not the panel is shown.
QWidget *TF_ConferenciaFisicaRedespachoImprimeEtiqueta::montarDocumento(QWidget *panel)
{
    pnlDocumento = new QWidget(panel);
    pnlDocumento->setObjectName(QStringLiteral("pnlDocumento"));
    auto *documento = new QHBoxLayout(pnlDocumento);
    documento->setContentsMargins(0, 0, 0, 0);
    documento->addWidget(new QLabel(tr("Documento"), pnlDocumento));
    Edt_Documento = new QLineEdit(pnlDocumento);
    Edt_Documento->setObjectName(QStringLiteral("Edt_Documento"));
    Edt_Documento->setEnabled(false);
    documento->addWidget(Edt_Documento);
    documento->addWidget(new QLabel(tr("Série"), pnlDocumento));
    Edt_Serie = new QLineEdit(pnlDocumento);
    Edt_Serie->setObjectName(QStringLiteral("Edt_Serie"));
    Edt_Serie->setEnabled(false);
    documento->addWidget(Edt_Serie);
    pnlDocumento->hide();
    return pnlDocumento;
}

QWidget *TF_ConferenciaFisicaRedespachoImprimeEtiqueta::montarPorta(QWidget *panel)
{
    pnlPorta = new QWidget(panel);
    pnlPorta->setObjectName(QStringLiteral("pnlPorta"));
    auto *porta = new QHBoxLayout(pnlPorta);
    porta->setContentsMargins(0, 0, 0, 0);
    porta->addWidget(new QLabel(tr("Porta"), pnlPorta));
    cbPorta = new QComboBox(pnlPorta);
    cbPorta->setObjectName(QStringLiteral("cbPorta"));
    cbPorta->setEditable(true);
    // A typed port is used as it stands but is not added to the list; the settings remember it
    // instead.
    cbPorta->setInsertPolicy(QComboBox::NoInsert);
    cbPorta->addItems(kPortas);
    // Adding items selects the first one. Clearing the selection keeps PRN from looking like a
    // choice the user made before FormShow sets the text.
    cbPorta->setCurrentIndex(-1);
    cbPorta->setMinimumContentsLength(24);
    porta->addWidget(cbPorta, 1);
    pbEtiquetas = new QProgressBar(pnlPorta);
    pbEtiquetas->setObjectName(QStringLiteral("pbEtiquetas"));
    // The bar and the two labels after it stay hidden until iniciarEtiquetas, or one of the
    // callbacks it sets up, has something to show in them.
    pbEtiquetas->setVisible(false);
    porta->addWidget(pbEtiquetas, 1);
    lblRecusadas = new QLabel(pnlPorta);
    lblRecusadas->setObjectName(QStringLiteral("lblRecusadas"));
    lblRecusadas->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
    lblRecusadas->setVisible(false);
    porta->addWidget(lblRecusadas);
    lblConcluida = new QLabel(pnlPorta);
    lblConcluida->setObjectName(QStringLiteral("lblConcluida"));
    lblConcluida->setVisible(false);
    porta->addWidget(lblConcluida);
    return pnlPorta;
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::montarGrade()
{
    view_RecepcaoFisicaMaterial = new forms::DataGrid(clientArea());
    view_RecepcaoFisicaMaterial->setObjectName(QStringLiteral("view_RecepcaoFisicaMaterial"));
    const QString recepcao = tr("Recepção Física de Material");
    const QString etiqueta = tr("Etiqueta");
    forms::showQuery(*view_RecepcaoFisicaMaterial, *Q_ItemConferenciaFisica,
                     {
                         {QStringLiteral("CODIGO_MATERIAL"), tr("Material"), recepcao},
                         {QStringLiteral("MATERIAL"), tr("Nome"), recepcao},
                         {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Unidade"), recepcao},
                         {QStringLiteral("QUANTIDADE_CONFERIDA"), tr("Conferido"), recepcao},
                         {QStringLiteral("PECAS"), tr("Peças"), etiqueta, true},
                         {QStringLiteral("TIPO_CODIGO_BARRA_DESCRICAO"), tr("Tipo"), etiqueta},
                         {QStringLiteral("QTDE_IMPRESSAO"), tr("Quantidade"), etiqueta, true},
                         {QStringLiteral("IMPRIMIR"), tr("Imprimir"), etiqueta},
                     });
    forms::DataGrid *grid = view_RecepcaoFisicaMaterial;
    grid->setReadOnly(false);
    const int pecas = grid->columnOf(QStringLiteral("PECAS"));
    const int quantidade = grid->columnOf(QStringLiteral("QTDE_IMPRESSAO"));
    const int tipo = grid->columnOf(QStringLiteral("TIPO_CODIGO_BARRA_DESCRICAO"));
    const int imprimir = grid->columnOf(QStringLiteral("IMPRIMIR"));
    // The two editable label columns get their own editors: pieces go through the screen's
    // handler, which also recalculates the quantity, while the quantity can be overridden
    // directly.
    grid->setItemDelegateForColumn(pecas, new PecasDelegate(grid, this));
    grid->setItemDelegateForColumn(quantidade, new check::QuantidadeDelegate(grid));

    // The grid's existing painter is kept and called first, so its own formatting stays and the
    // changes below are laid over it.
    const forms::DataGrid::CellPainter base = grid->cellPainter();
    grid->setCellPainter([base, grid, pecas, quantidade, tipo, imprimir](QStyleOptionViewItem &option, const QModelIndex &index) {
        if (base)
            base(option, index);
        const int column = index.column();
        // Alternate rows differ slightly: row 0 is painted at 0.90 and row 1 at 0.85.
        if (column == pecas || column == quantidade)
            option.backgroundBrush = amareloEditavel(index.row() % 2 == 1 ? 0.85 : 0.90);
        // Normal and highlighted text get the same colour, so text on the light yellow cells does
        // not change colour when the row is selected.
        option.palette.setColor(QPalette::Text, grid->palette().color(QPalette::WindowText));
        option.palette.setColor(QPalette::HighlightedText, grid->palette().color(QPalette::WindowText));
        // Translated only while painting; the row keeps the text the statement produced. The
        // possible texts are registered for translation in kTiposCodigoBarra.
        if (column == tipo)
            option.text = QCoreApplication::translate("TF_ConferenciaFisicaRedespachoImprimeEtiqueta",
                                                      option.text.toUtf8().constData());
        if (column == imprimir) {
            // The stored 1 or 0 is drawn as a tick box. The state must be read before the text is
            // cleared, and clearing it keeps the digit from showing beside the box.
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            option.checkState = option.text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
            option.text.clear();
        }
    });
    // The tick posts at once.
    connect(grid, &QAbstractItemView::clicked, this, [this, imprimir](const QModelIndex &index) {
        if (index.column() == imprimir)
            forms::runGuarded([&] { alternarImprimir(index.row()); });
    });
}

// Flips the tick of the clicked row in the cache: 1 becomes 0 and any other value becomes 1. A row
// outside the current records is ignored.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::alternarImprimir(int row)
{
    db::Query &q = *Q_ItemConferenciaFisica;
    if (row < 0 || row >= q.recordCount())
        return;
    // An edit still in progress is settled before the record pointer moves to the clicked row.
    q.checkBrowseMode();
    q.setRecNo(row);
    const int campo = q.fieldIndex(QStringLiteral("IMPRIMIR"));
    q.edit();
    q.setFieldValue(campo, q.value(row, campo).toDouble() == 1 ? 0.0 : 1.0);
    q.post();
    view_RecepcaoFisicaMaterial->viewport()->update();
}

// Translatable texts the item statement produces.
[[maybe_unused]] static const char *const kTiposCodigoBarra[] = {
    QT_TRANSLATE_NOOP("TF_ConferenciaFisicaRedespachoImprimeEtiqueta", "Simples"),
    QT_TRANSLATE_NOOP("TF_ConferenciaFisicaRedespachoImprimeEtiqueta", "Prefixo 2"),
};

// Runs after each open of the header query. With no header row every box is emptied, so nothing of
// an earlier order stays on screen.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::mostrarCabecalho()
{
    db::Query &q = *Q_CabecalhoDetalhes;
    for (const auto &[campo, edit] : m_valores) {
        if (q.isEmpty()) {
            edit->clear();
            continue;
        }
        QString texto = db::valueText(q.fieldByName(campo).value());
        const QVariant v = q.fieldByName(campo).value();
        // Date columns arrive with a time part; only the date is shown.
        if (v.metaType().id() == QMetaType::QDateTime)
            texto = platform::displayDateText(v.toDateTime().date());
        if (campo == QLatin1String("SITUACAO_DESCRICAO"))
            texto = check::rotuloTraduzido(texto);
        edit->setText(texto);
    }
    Edt_Documento->setText(q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA")).asString());
    Edt_Serie->setText(q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("SERIE")).asString());
}

// Tells which order and check the labels come from. Outside redispatch mode the check is the one
// the caller set; in redispatch mode it is looked up on each call, so a check created since the
// last call is found.
TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Origem TF_ConferenciaFisicaRedespachoImprimeEtiqueta::origem() const
{
    Origem o;
    o.ano = ano_ordem_compra;
    o.numero = numero_ordem_compra;
    if (Redespacho != 1) {
        o.idConferencia = id_conferencia_fisica_oc;
        return o;
    }
    // Without an order number there is nothing to look up, so no query is made.
    if (o.numero == 0)
        return o;
    db::Query c(kAlias);
    c.setSql(kSqlConferenciaRedespacho);
    c.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(o.ano);
    c.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(o.numero);
    c.open();
    // MAX without GROUP BY returns one row even when the order has no check, so the field can be
    // read without testing for an empty result.
    o.idConferencia = c.fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asFloat();
    return o;
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Q_CabecalhoDetalhesBeforeOpen()
{
    const Origem o = origem();
    db::Query &q = *Q_CabecalhoDetalhes;
    q.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(o.idConferencia);
    q.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(o.numero);
    q.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(o.ano);
    // Selects which half of the UNION answers: 0 gives the order alone, 1 the approved order
    // joined to its check. The other half then returns no rows.
    q.paramByName(QStringLiteral("REDESPACHO")).setAsInteger(Redespacho);
}

// The header row, when there is one, decides the order and check, so both parts of the screen show
// the same thing. This is why FormShow opens the header first.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Q_ItemConferenciaFisicaBeforeOpen()
{
    db::Query &h = *Q_CabecalhoDetalhes;
    db::Query &q = *Q_ItemConferenciaFisica;
    const Origem o = origem();
    // The header has no row when the order is not listed: the items follow the same order.
    const bool comCabecalho = h.isActive() && !h.isEmpty();
    q.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .setAsFloat(comCabecalho ? h.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat() : o.numero);
    q.paramByName(QStringLiteral("ANO_ORDEM_COMPRA"))
        .setAsFloat(comCabecalho ? h.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat() : o.ano);
    // With 0 the item statement drops the check filter and lists the counted materials of every
    // check of the order; another value limits the list to that check.
    q.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC"))
        .setAsFloat(comCabecalho ? h.fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asFloat() : 0);
    const QVariant empresa = codigo_empresa;
    db::Param &p = q.paramByName(QStringLiteral("CODIGO_EMPRESA"));
    p.setAsFloat(empresa.toDouble());
    // A null company must not turn into company 0. As a null parameter it matches no barcode row,
    // so the list comes out empty.
    if (empresa.isNull())
        p.clear();
}

// Restores the port, opens the queries and puts the focus where the user has to act next.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::FormShow()
{
    TF_Single_Form5::FormShow();
    // The relative name is resolved against the working directory. When the file exists it takes
    // precedence over the port remembered in the settings.
    QFile arquivo(QStringLiteral("PORT.INI"));
    if (arquivo.exists()) {
        // A file that exists but cannot be read stops the screen with an error; falling back to
        // the setting could send labels to another printer.
        if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
            throw platform::Error(tr("Não foi possível ler o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
        // Only the first line counts, and its first seven characters are skipped: "1234567LPT1"
        // would give LPT1. A line of seven characters or fewer leaves the port empty.
        const QString linha = QString::fromLocal8Bit(arquivo.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        cbPorta->setEditText(linha.mid(7).trimmed());
    } else {
        cbPorta->setEditText(moduleSettings()->value(kChavePorta).toString());
    }
    // The header is opened before the items because the items' before-open handler takes the order
    // and the check from it.
    Q_CabecalhoDetalhes->close();
    Q_CabecalhoDetalhes->open();
    Q_ItemConferenciaFisica->close();
    Q_ItemConferenciaFisica->open();
    // With no port or no items the port box gets the focus; otherwise the first row does.
    if (cbPorta->currentText().trimmed().isEmpty() || Q_ItemConferenciaFisica->isEmpty()) {
        cbPorta->setFocus();
    } else {
        view_RecepcaoFisicaMaterial->setCurrentRow(0);
        view_RecepcaoFisicaMaterial->setFocus();
    }
}

// Answers why there is nothing to label, or an empty text when there is something. It reopens the
// item query itself, so it does not depend on FormShow having run, but it also drops ticks and
// pieces already entered.
QString TF_ConferenciaFisicaRedespachoImprimeEtiqueta::motivoSemEtiquetas()
{
    const Origem o = origem();
    // Fixed notation without decimals keeps the two doubles readable: year 2024 and number 15 give
    // 2024/15.
    const QString pedido = QStringLiteral("%1/%2").arg(o.ano, 0, 'f', 0).arg(o.numero, 0, 'f', 0);
    if (o.idConferencia == 0)
        return tr("O pedido %1 ainda não tem conferência física: não há quantidades conferidas para etiquetar.").arg(pedido);
    Q_ItemConferenciaFisica->close();
    Q_ItemConferenciaFisica->open();
    if (Q_ItemConferenciaFisica->isEmpty())
        return tr("Nenhum material conferido do pedido %1 tem etiqueta configurada para esta unidade "
                  "(\"Parâmetros de Materiais\": código de barras do material).")
            .arg(pedido);
    return {};
}

// Enter inside an open cell editor confirms the cell and returns the focus to the grid. Enter on
// the grid itself, and every other key, goes to the base class.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::FormKeyPress(QWidget *focused, QChar &key)
{
    forms::DataGrid *grid = view_RecepcaoFisicaMaterial;
    if (key == u'\r' && focused && focused != grid && grid->isAncestorOf(focused)) {
        // The key is passed by reference; clearing it marks the Enter as used, so it does not also
        // act as a move to the next field.
        key = QChar();
        const QString problema = grid->commitOpenEditor();
        // On a refused text the focus is not moved to the grid, so the user is not carried past
        // the value to be corrected.
        if (!problema.isEmpty()) {
            forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, this);
            return;
        }
        grid->setFocus();
        return;
    }
    TF_Single_Form5::FormKeyPress(focused, key);
}

// A remainder of a tenth or more of a label takes one label more, and a smaller one is dropped:
// 2.4 gives 3, 4.1 gives 5, 4.05 gives 4 and 0.05 gives 0.
qint32 TF_ConferenciaFisicaRedespachoImprimeEtiqueta::ArredondaEtiquetas(double valor)
{
    const double inteiro = std::trunc(valor);
    // Rounded to a millionth, so 4.1 leaves a tenth as it reads, not 0.0999...
    const double fracao = std::round((valor - inteiro) * 1e6) / 1e6;
    return qint32(inteiro) + (fracao >= 0.1 ? 1 : 0);
}

// Applies a new number of pieces per label to the current row and recalculates how many labels it
// needs. A refused number ends in SilentAbort after its message, so the caller must run it
// guarded.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::view_RecepcaoFisicaMaterialPECASPropertiesEditValueChanged(const QString &texto)
{
    const db::TypedNumber pecas = db::readTypedNumber(texto);
    if (!pecas.ok)
        return;
    const double x = pecas.value;
    db::Query &q = *Q_ItemConferenciaFisica;
    if (q.isEmpty())
        return;
    // Type 0 is the simple label, which stands for a single piece. A larger number puts the row
    // back to 1, if it is not there already, before the message is shown and the action stops.
    if (x > 1 && q.fieldByName(QStringLiteral("TIPO_CODIGO_BARRA")).asInteger() == 0) {
        if (q.fieldByName(QStringLiteral("PECAS")).asFloat() != 1) {
            q.edit();
            q.setFieldValue(q.fieldIndex(QStringLiteral("PECAS")), 1.0);
            q.post();
        }
        forms::showMessage(forms::MessageKind::Warning,
                           tr("Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples."),
                           QMessageBox::Ok, this);
        throw platform::SilentAbort();
    }
    if (x == 0) {
        // A label of no pieces cannot be counted; the previous value stays.
        forms::showMessage(forms::MessageKind::Warning, tr("Informe uma quantidade de peças maior que zero!"),
                           QMessageBox::Ok, this);
        throw platform::SilentAbort();
    }
    // The row may already be in edit when the handler is called, so edit is started only if
    // needed.
    if (q.state() != db::Query::State::Edit && q.state() != db::Query::State::Insert)
        q.edit();
    q.setFieldValue(q.fieldIndex(QStringLiteral("PECAS")), x);
    const double conferida = q.fieldByName(QStringLiteral("QUANTIDADE_CONFERIDA")).asFloat();
    // Counted quantity divided by pieces per label: 100 counted at 12 pieces is 8.33, which gives
    // 9 labels. Zero was refused above, so the division is defined. A quantity typed by hand
    // before is overwritten.
    q.setFieldValue(q.fieldIndex(QStringLiteral("QTDE_IMPRESSAO")), double(ArredondaEtiquetas(conferida / x)));
    q.post();
    view_RecepcaoFisicaMaterial->viewport()->update();
}

// Counts ticked rows, not labels, and reads them by index so that the current record does not
// move.
qint32 TF_ConferenciaFisicaRedespachoImprimeEtiqueta::QuantidadeSelecionada() const
{
    const db::Query &q = *Q_ItemConferenciaFisica;
    const int campo = q.fieldIndex(QStringLiteral("IMPRIMIR"));
    qint32 total = 0;
    for (int r = 0; r < q.recordCount(); ++r) {
        if (db::valueText(q.value(r, campo)) == QLatin1String("1"))
            ++total;
    }
    return total;
}

// Goes from the cheapest check to the dearest: port filled in, something ticked, the user's
// consent, the layout of each row, and last the printer itself. Each failure leaves before any job
// exists.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::B_ImprimirClick()
{
    const QString porta = cbPorta->currentText().trimmed();
    if (porta.isEmpty()) {
        forms::showMessage(forms::MessageKind::Warning, tr("A porta de impressão não foi selecionada!"), QMessageBox::Ok, this);
        throw platform::SilentAbort();
    }
    exigirMarcados(tr("Nenhum Material foi selecionado para impressão!"));
    if (!confirmarImpressao())
        return;

    // Every ticked row passes its checks, and the port resolves, before any job starts.
    QList<EtiquetasItem> itens;
    percorrerMarcados([&] { itens.append(prepararEtiquetasItem()); });
    QString problema = problemaPorta(porta);
    // The printer is asked for its state only if the port itself raised no problem.
    if (problema.isEmpty()) {
        // Bounded by the connect timeout; a printer that does not answer may still print.
        const forms::WaitCursor espera;
        problema = impedimentoAntesDoJob(estadoImpressora(porta, false));
    }
    // Either kind of problem ends here with nothing sent, and the port box gets the focus because
    // that is what can be changed.
    if (!problema.isEmpty()) {
        forms::showMessage(forms::MessageKind::Warning, problema, QMessageBox::Ok, this);
        cbPorta->setFocus();
        throw platform::SilentAbort();
    }
    // Remembered only after the port has passed its checks, so a mistyped name does not become the
    // next default.
    moduleSettings()->setValue(kChavePorta, porta);
    const int iniciadas = iniciarEtiquetas(std::move(itens));
    // Says how many labels were started, not printed: the jobs go on after this message, and their
    // results arrive through the callbacks set in iniciarEtiquetas.
    forms::showMessage(forms::MessageKind::Information,
                       tr("Impressão enviada!") + QLatin1Char('\n') + tr("Etiquetas iniciadas: %1.").arg(iniciadas),
                       QMessageBox::Ok, this);
}

// Asks before printing, with the total of labels. Above the limit it also names the rows
// responsible and makes No the default button.
bool TF_ConferenciaFisicaRedespachoImprimeEtiqueta::confirmarImpressao()
{
    const db::Query &q = *Q_ItemConferenciaFisica;
    const auto campo = [&](int row, const char *nome) { return q.value(row, q.fieldIndex(QLatin1String(nome))); };
    struct Linha
    {
        int etiquetas;
        QString texto;
    };
    QList<Linha> linhas;
    int total = 0;
    for (int r = 0; r < q.recordCount(); ++r) {
        if (campo(r, "IMPRIMIR").toDouble() != 1)
            continue;
        // As the jobs are started: the label count read as a whole number.
        const int etiquetas = qMax(0, qRound(campo(r, "QTDE_IMPRESSAO").toDouble()));
        total += etiquetas;
        linhas.append({etiquetas, tr("%1 - %2: %3 etiquetas (%4 %5 conferidos, %6 peça(s) por etiqueta)")
                                      .arg(db::valueText(campo(r, "CODIGO_MATERIAL")), db::valueText(campo(r, "MATERIAL")))
                                      .arg(etiquetas)
                                      .arg(db::numberText(campo(r, "QUANTIDADE_CONFERIDA").toDouble()),
                                           db::valueText(campo(r, "CODIGO_UNIDADE_MEDIDA")),
                                           db::numberText(campo(r, "PECAS").toDouble()))});
    }
    bool lido = false;
    int limite = moduleSettings()->value(kChaveConfirmarAcima, kConfirmarAcima).toInt(&lido);
    // An unreadable or negative setting falls back to the built-in limit; 0 is valid and makes
    // every request with labels count as big.
    if (!lido || limite < 0)
        limite = kConfirmarAcima;

    QString pergunta = tr("Deseja enviar os dados para impressora?") + QLatin1Char('\n') + tr("Etiquetas a imprimir: %1.").arg(total);
    QMessageBox::StandardButton padrao = QMessageBox::NoButton;
    if (total > limite) {
        // The fewest rows, largest first, without which the request would not be that big.
        std::stable_sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) { return a.etiquetas > b.etiquetas; });
        QStringList nomeadas;
        int restantes = total;
        // Rows are named until what remains fits the limit. With a limit of 200 and rows of 150,
        // 90 and 40 labels, the total is 280; naming the 150 leaves 130, so only that row is
        // listed.
        for (const Linha &linha : std::as_const(linhas)) {
            if (restantes <= limite)
                break;
            nomeadas << linha.texto;
            restantes -= linha.etiquetas;
        }
        pergunta += QStringLiteral("\n\n") + tr("A solicitação passa de %1 etiquetas por causa de:").arg(limite)
                    + QLatin1Char('\n') + nomeadas.join(QLatin1Char('\n'));
        // A scanner's Enter never starts a request that big.
        padrao = QMessageBox::No;
    }
    // Only an explicit Yes starts the printing.
    return forms::showMessage(forms::MessageKind::Confirmation, pergunta, QMessageBox::Yes | QMessageBox::No, this, padrao)
           == QMessageBox::Yes;
}

// Starts one job per label and returns how many were started. The jobs outlive this call and
// possibly the screen, so what their callbacks need is held by shared pointers, and widgets by
// guarded pointers that become null when the screen closes.
int TF_ConferenciaFisicaRedespachoImprimeEtiqueta::iniciarEtiquetas(QList<EtiquetasItem> itens)
{
    // The total is needed before the first job, for the message group and for the range of the
    // progress bar.
    int total = 0;
    for (const EtiquetasItem &item : std::as_const(itens))
        total += item.quantidade;
    // The request's messages are grouped for as long as any of its jobs lives.
    auto solicitacao = std::make_shared<QObject>();
    // Shared with the stop callback, which may be called long after this method returns. Jobs
    // already destroyed read as null and are skipped.
    auto trabalhos = std::make_shared<QList<QPointer<TGeraEtiquetaTesteira>>>();
    forms::GrupoMensagensConfig grupo;
    grupo.etiquetas = total;
    grupo.parar = [trabalhos] {
        for (const QPointer<TGeraEtiquetaTesteira> &t : std::as_const(*trabalhos))
            if (t)
                t->requestInterruption();
    };
    const QPointer<QLabel> recusadas(lblRecusadas);
    grupo.recusada = [recusadas](int n) {
        if (!recusadas)
            return;
        recusadas->setText(tr("Etiquetas rejeitadas: %1").arg(n));
        recusadas->setVisible(true);
    };
    // Clears what the previous request left on screen.
    lblRecusadas->setVisible(false);
    lblConcluida->setVisible(false);
    const quint64 id = forms::abrirGrupoMensagens(solicitacao.get(), std::move(grupo));
    struct Andamento
    {
        int jobs = 0;
        int encerrados = 0;
        int impressas = 0;
        int pedidas = 0;
    };
    auto andamento = std::make_shared<Andamento>();
    const QPointer<QLabel> concluida(lblConcluida);
    // Called once for each job that ends. It adds up the results and stays quiet until the last
    // one, so the user gets one summary for the whole request.
    const auto encerrado = [andamento, concluida](int impressas, int pedidas) {
        andamento->impressas += impressas;
        andamento->pedidas += pedidas;
        if (++andamento->encerrados < andamento->jobs || !concluida)
            return;
        // Whatever was asked for and not reported as printed counts as a failure: 10 asked and 8
        // printed shows 2 not printed, in red.
        const int falhas = andamento->pedidas - andamento->impressas;
        concluida->setText(tr("Impressão concluída: %1 impressa(s), %2 não impressa(s).").arg(andamento->impressas).arg(falhas));
        concluida->setStyleSheet(falhas > 0 ? QStringLiteral("color: #b00020; font-weight: bold;")
                                            : QStringLiteral("color: #006400; font-weight: bold;"));
        concluida->setVisible(true);
    };

    pbEtiquetas->setRange(0, total);
    pbEtiquetas->setValue(0);
    pbEtiquetas->setFormat(tr("%v de %m etiquetas"));
    // Qt draws a bar whose range is 0 to 0 as a busy indicator, so with no labels it stays hidden.
    pbEtiquetas->setVisible(total > 0);
    const QPointer<QProgressBar> progresso(pbEtiquetas);
    for (EtiquetasItem &item : itens) {
        item.etiqueta.grupoMensagens = id;
        // A quantity of 3 makes three jobs, each with the same label data and a label count of 1.
        for (int i = 0; i < item.quantidade; ++i) {
            ++andamento->jobs;
            TGeraEtiquetaTesteira *job = TGeraEtiquetaTesteira::CriarEtq(item.etiqueta, false, [&](TGeraEtiquetaTesteira &novo) {
                // Connected in the callback, because connecting on the returned pointer would miss
                // an end signalled before CriarEtq returns. Queued delivery waits for the event
                // loop; otherwise a first job ending early could find one job started and one
                // ended, and announce the whole request as finished.
                connect(&novo, &TGeraEtiquetaTesteira::encerrado, this, encerrado, Qt::QueuedConnection);
            });
            trabalhos->append(job);
            // The bar advances when a job object is destroyed, whatever its outcome. Capturing
            // solicitacao here is what keeps the message group alive: the last job to go releases
            // it.
            connect(job, &QObject::destroyed, [solicitacao, progresso] {
                if (progresso)
                    progresso->setValue(progresso->value() + 1);
            });
        }
    }
    return total;
}

// Settles an edit in progress before counting the ticks, then stops the action with the given
// message if there are none.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::exigirMarcados(const QString &mensagem)
{
    Q_ItemConferenciaFisica->checkBrowseMode();
    if (QuantidadeSelecionada() == 0) {
        forms::showMessage(forms::MessageKind::Warning, mensagem, QMessageBox::Ok, this);
        throw platform::SilentAbort();
    }
}

// Runs the step once per ticked row with that row as the current record, because the steps read
// their values from the current record and take no row number.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::percorrerMarcados(const std::function<void()> &passo)
{
    db::Query &q = *Q_ItemConferenciaFisica;
    view_RecepcaoFisicaMaterial->setUpdatesEnabled(false);
    // A step may throw, for example when a layout is refused. The guard still turns grid updates
    // back on, without which the grid would stay frozen, and returns both cursors to the first
    // row.
    const auto reatar = qScopeGuard([this, &q] {
        if (!q.isEmpty())
            q.setRecNo(0);
        view_RecepcaoFisicaMaterial->setCurrentRow(q.isEmpty() ? -1 : 0);
        view_RecepcaoFisicaMaterial->setUpdatesEnabled(true);
    });
    const int campo = q.fieldIndex(QStringLiteral("IMPRIMIR"));
    for (int r = 0; r < q.recordCount(); ++r) {
        q.setRecNo(r);
        if (q.value(r, campo).toDouble() == 1)
            passo();
    }
}

// Builds one preview entry per ticked row, without asking for confirmation or requiring a port.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::B_VisualizarClick()
{
    exigirMarcados(tr("Nenhum Material foi selecionado para visualização!"));
    db::Query &q = *Q_ItemConferenciaFisica;
    QList<forms::EtiquetaVisualizada> etiquetas;
    percorrerMarcados([&] {
        // Outside the try on purpose of scope: a refused layout throws from here and ends the
        // whole preview, while a failure to produce the text is kept in that row's entry and the
        // other rows go on.
        const EtiquetasItem item = prepararEtiquetasItem();
        forms::EtiquetaVisualizada e;
        e.titulo = tr("%1 - %2 | %3 etiqueta(s), %4 peça(s) por etiqueta")
                       .arg(q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString(),
                            q.fieldByName(QStringLiteral("MATERIAL")).asString())
                       .arg(item.quantidade)
                       .arg(item.etiqueta.qtdPC);
        forms::WaitCursor espera;
        try {
            e.texto = textoPrimeiraEtiqueta(item.etiqueta);
        } catch (const std::exception &erro) {
            e.erro = tr("Não foi possível visualizar a etiqueta deste material:") + QLatin1Char('\n') + platform::messageOf(erro);
        }
        etiquetas.append(e);
    });
    const int dpi = dpiEstacao();
    forms::mostrarVisualizacao(this, etiquetas, dpi);
}

// Checks the label layout of the company and turns the current item row into label data. It
// depends on percorrerMarcados having placed the record. Any refusal throws, so the caller never
// receives a half-filled result.
TF_ConferenciaFisicaRedespachoImprimeEtiqueta::EtiquetasItem TF_ConferenciaFisicaRedespachoImprimeEtiqueta::prepararEtiquetasItem()
{
    db::Query &item = *Q_ItemConferenciaFisica;
    const QVariant empresa = codigo_empresa;

    Q_Layout->close();
    atribuirNumeroOuNulo(Q_Layout->paramByName(QStringLiteral("codigo_empresa")), empresa);
    Q_Layout->open();

    const QString id = Q_Layout->isEmpty() ? QString() : Q_Layout->fieldByName(QStringLiteral("id_Layout_exp")).asString();
    const QString desc = Q_Layout->isEmpty() ? QString() : Q_Layout->fieldByName(QStringLiteral("descricao")).asString();
    // Prepared before the empty test because several refusals share it; with no layout found,
    // number and description are simply blank.
    const QString verifique = tr("Atenção! Verifique o Layout %1 - %2").arg(id, desc) + trechoParametros();

    if (Q_Layout->isEmpty())
        recusarLayout(verifique + tr(", ele não foi encontrado."));
    if (Q_Layout->fieldByName(QStringLiteral("Ativo")).asInteger() == 0)
        recusarLayout(tr("Layout (%1 - %2) encontra-se inativo!!").arg(id, desc));
    const QString sql = Q_Layout->fieldByName(QStringLiteral("SQL")).asString();
    // The match is exact, including capitals and the space after the name: ":QUANTIDADE " is
    // found, but ":QUANTIDADE)" or ":quantidade " is not.
    if (!sql.contains(QStringLiteral(":QUANTIDADE ")))
        recusarLayout(verifique + tr(", ele não possui o parâmetro \"QUANTIDADE\"."));

    // Rounded in the same way as in confirmarImpressao, so the number the user agreed to is the
    // number of jobs started.
    const int qtdeImpressao = qRound(item.fieldByName(QStringLiteral("QTDE_IMPRESSAO")).asFloat());
    testarSqlLayout(sql, qtdeImpressao, tr("O Layout (%1 - %2) encontra-se inválido!").arg(id, desc), verifique);

    EtiquetasItem resultado;
    resultado.quantidade = qtdeImpressao;
    TEtiqueta &etiqueta = resultado.etiqueta;
    etiqueta.imprimeTesteira = true;
    etiqueta.geraLoteEntrada = false;
    etiqueta.validaTesteira = false;
    etiqueta.atualizaPrateleira = false;
    etiqueta.usaSpoolImpressora = false;
    etiqueta.portaImpressora = cbPorta->currentText().trimmed();
    etiqueta.idLayoutImpressao = Q_Layout->fieldByName(QStringLiteral("id_Layout_exp")).asFloat();
    etiqueta.idIdioma = Q_Layout->fieldByName(QStringLiteral("id_idioma")).asFloat();
    etiqueta.codigoEmpresa = empresa;
    // Each job prints a single label; the number of copies is in resultado.quantidade, which
    // iniciarEtiquetas uses for its loop.
    etiqueta.qtdEtiquetas = 1;
    etiqueta.qtdPC = qint32(item.fieldByName(QStringLiteral("PECAS")).asFloat());
    etiqueta.codigoProduto = item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString();
    return resultado;
}

// Tries the layout's statement before anything is printed: it must open, return the field
// codigo_barras and, for more than one label, carry the required markers in that field.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::testarSqlLayout(const QString &sql, int qtdeImpressao,
                                                                     const QString &invalido, const QString &verifique)
{
    db::Query teste(kAlias);
    bool aberta = false;
    try {
        teste.setSql(sql);
        db::Param &quantidade = teste.paramByName(QStringLiteral("QUANTIDADE"));
        quantidade.setAsFloat(1);
        // The product parameter is optional in a layout. Where it exists it gets a type and a null
        // value, so the trial needs no real product.
        if (db::Param *produto = teste.params().find(QStringLiteral("codigo_produto"))) {
            produto->setDataType(db::DataType::Float);
            produto->clear();
        }
        teste.open();
        aberta = true;
    } catch (const std::exception &) {
    }
    // A failure to prepare, bind or open the statement ends up here as one message. Refusing after
    // the try block keeps the abort itself from being caught by it.
    if (!aberta)
        recusarLayout(invalido);
    if (teste.fieldIndex(QStringLiteral("codigo_barras")) < 0)
        recusarLayout(verifique + tr(", ele não possui o campo \"codigo_barras\"."));
    if (qtdeImpressao > 1) {
        // A statement that opens but returns no row gives an empty code, which lacks both markers
        // and is therefore refused when more than one label is wanted.
        const QString codigo = teste.isEmpty() ? QString() : teste.fieldByName(QStringLiteral("codigo_barras")).asString();
        if (!codigo.contains(QStringLiteral("(2)")) || !codigo.contains(QStringLiteral("(Q)")))
            recusarLayout(verifique + tr(", ele no campo codigo_barras não possui os campos \"(2)\" e \"(Q)\"."));
    }
}

// Does not return: callers go on to read the layout's fields straight after their test and count
// on the throw to stop them.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::recusarLayout(const QString &mensagem)
{
    forms::showMessage(forms::MessageKind::Warning, mensagem, QMessageBox::Ok, this);
    throw platform::SilentAbort();
}
