/*
 * Asks the user to confirm the closing of a check when there is something to look at. One
 * statement works out the expected quantity per material and lists the counted rows that differ
 * from it; its two variants read the count from a purchase check or from a redispatch. The public
 * confirmar methods set up their variant and meet in confirmar, which binds the order, loads
 * differences and lots, and either answers at once or runs the dialog. The dialog holds copies of
 * both lists.
 */
#include "check/RevisaoFechamento.h"

#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "platform/DateTime.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace check {

namespace {

// Per material of the order: ordered, received so far and still open. Expected is what is still
// open, or, when everything was received already (the check counts it all again), the ordered
// quantity. PARCIAL: part received, part still open.
const QStringList kEsperadoPorMaterial = {
    QStringLiteral("WITH PEDIDO AS ("),
    QStringLiteral("  SELECT IC.CODIGO_MATERIAL,"),
    QStringLiteral("         SUM(IC.QUANTIDADE) AS QUANTIDADE,"),
    QStringLiteral("         SUM(COALESCE(IC.QUANTIDADE_RECEBIDA, 0)) AS RECEBIDA,"),
    QStringLiteral("         GREATEST(SUM(IC.QUANTIDADE) - SUM(COALESCE(IC.QUANTIDADE_RECEBIDA, 0)), 0) AS ABERTA"),
    QStringLiteral("    FROM VORAN_MAT.ITEM_COMPRA IC"),
    QStringLiteral("   WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("     AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   GROUP BY IC.CODIGO_MATERIAL),"),
    QStringLiteral("SITUACAO AS ("),
    QStringLiteral("  SELECT COALESCE(BOOL_OR(P.ABERTA > 0), FALSE) AS HA_ABERTA,"),
    QStringLiteral("         COALESCE(BOOL_OR(P.RECEBIDA > 0), FALSE) AS HA_RECEBIDA"),
    QStringLiteral("    FROM PEDIDO P),"),
    QStringLiteral("ESPERADO AS ("),
    QStringLiteral("  SELECT P.CODIGO_MATERIAL,"),
    QStringLiteral("         CASE WHEN S.HA_ABERTA THEN P.ABERTA ELSE P.QUANTIDADE END AS QUANTIDADE_ESPERADA,"),
    QStringLiteral("         CASE WHEN S.HA_ABERTA AND S.HA_RECEBIDA THEN 'S' ELSE 'N' END AS PARCIAL"),
    QStringLiteral("    FROM PEDIDO P CROSS JOIN SITUACAO S)"),
};

// The counted rows whose quantity is not the expected one; zero counts included.
QStringList diferencas(const QString &origem, const QString &filtro)
{
    // With A ordered 10 and received 10, and B ordered 5 and received 2, the order still has
    // something open: A is expected as 0, B as 3, and PARCIAL is 'S'. Had B been received in full
    // too, 10 and 5 would be expected and PARCIAL would be 'N'. The left join keeps a counted
    // material that is not on the order, with 0 expected. PARCIAL comes from a subquery over the
    // whole order, so such a row carries the right value as well.
    return QStringList{QStringLiteral("/*PRG# 0000*/")} + kEsperadoPorMaterial + QStringList{
        QStringLiteral("SELECT C.CODIGO_MATERIAL, M.NOME AS MATERIAL, M.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       COALESCE(E.QUANTIDADE_ESPERADA, 0) AS QUANTIDADE_ESPERADA,"),
        QStringLiteral("       COALESCE(C.QUANTIDADE_CONFERIDA, 0) AS QUANTIDADE_CONFERIDA,"),
        QStringLiteral("       COALESCE((SELECT MAX(E2.PARCIAL) FROM ESPERADO E2), 'N') AS PARCIAL"),
        QStringLiteral("  FROM ") + origem + QStringLiteral(" C"),
        QStringLiteral("  JOIN VORAN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = C.CODIGO_MATERIAL"),
        QStringLiteral("  LEFT JOIN ESPERADO E ON E.CODIGO_MATERIAL = C.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE ") + filtro,
        QStringLiteral("   AND COALESCE(C.QUANTIDADE_CONFERIDA, 0) <> COALESCE(E.QUANTIDADE_ESPERADA, 0)"),
        QStringLiteral(" ORDER BY C.CODIGO_MATERIAL"),
    };
}

// Takes three parameters: the order's year and number for the expected part, and the check's id
// for the counted rows.
const QStringList kSqlDiferencasCompra =
    diferencas(QStringLiteral("VORAN_MAT.ITEM_CONFERENCIA_FISICA_OC"),
               QStringLiteral("C.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"));

// The filter uses the same parameter names as the expected part, so confirmar's two assignments
// are enough.
const QStringList kSqlDiferencasRedespacho =
    diferencas(QStringLiteral("VORAN_MAT.ORDEM_COMPRA_REDESPACHO"),
               QStringLiteral("C.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND C.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"));

// The texts of the review by lot.
QString trLotes(const char *texto)
{
    // A context of its own, apart from the class's, which tr() uses. Without a translation the
    // Portuguese text is shown.
    return QCoreApplication::translate("check::RevisaoLotes", texto);
}

QStandardItem *numero(double value)
{
    auto *item = new QStandardItem;
    // The number itself is stored, not a formatted text, so the model keeps a numeric value.
    item->setData(value, Qt::DisplayRole);
    item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return item;
}

} // namespace

// Builds the lots grid. The cells of a row must follow the order of the seven headers; model and
// grid both belong to parent.
forms::DataGrid *RevisaoFechamento::gradeLotes(const QList<LoteConferido> &lotes, QWidget *parent)
{
    auto *model = new QStandardItemModel(0, 7, parent);
    model->setHorizontalHeaderLabels({tr("Material"), tr("Nome"), tr("Unidade"), trLotes("Lote"), trLotes("Validade"),
                                      trLotes("Caixas"), tr("Conferida")});
    const QDate hoje = QDate::currentDate();
    for (const LoteConferido &l : lotes) {
        // A carton without a valid expiry gets an empty cell, and the test below keeps it from
        // being marked red.
        auto *validade = new QStandardItem(l.validade.isValid() ? platform::displayDateText(l.validade) : QString());
        // Strictly earlier than today: a lot that expires today is not yet red. Today comes from
        // the workstation's clock.
        if (l.validade.isValid() && l.validade < hoje)
            validade->setForeground(Qt::red);
        model->appendRow({new QStandardItem(l.material), new QStandardItem(l.nome), new QStandardItem(l.unidade),
                          new QStandardItem(l.lote), validade, numero(l.caixas), numero(l.quantidade)});
    }
    auto *grid = new forms::DataGrid(parent);
    grid->setObjectName(QStringLiteral("View_Lotes"));
    grid->setModel(model);
    return grid;
}

// Sets only the check's id; the year and number are bound in confirmar, which must happen before
// the query is opened.
bool RevisaoFechamento::confirmarCompra(double idConferencia, double ano, double numero, QWidget *parent)
{
    db::Query query;
    query.setSql(kSqlDiferencasCompra);
    query.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(idConferencia);
    return confirmar(query, {ano, numero, idConferencia}, parent);
}

bool RevisaoFechamento::confirmarRedespacho(double ano, double numero, QWidget *parent)
{
    db::Query query;
    query.setSql(kSqlDiferencasRedespacho);
    // A redispatch has no check id, so that part of the key stays null when the scanned lots are
    // looked up.
    return confirmar(query, {ano, numero, QVariant()}, parent);
}

// Returns true when the closing may go on. The query arrives with its statement set but not yet
// opened.
bool RevisaoFechamento::confirmar(db::Query &query, const ChaveConferencia &chave, QWidget *parent)
{
    query.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(chave.ano);
    query.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(chave.numero);
    query.open();
    QList<Diferenca> lista;
    bool parcial = false;
    for (query.first(); !query.eof(); query.next()) {
        lista.append({query.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString(),
                      query.fieldByName(QStringLiteral("MATERIAL")).asString(),
                      query.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString(),
                      query.fieldByName(QStringLiteral("QUANTIDADE_ESPERADA")).asFloat(),
                      query.fieldByName(QStringLiteral("QUANTIDADE_CONFERIDA")).asFloat()});
        // Overwritten on each row without harm, because the statement gives the same value on all
        // rows of one order. With no rows it stays false, and the dialog then uses a text that
        // does not depend on it.
        parcial = query.fieldByName(QStringLiteral("PARCIAL")).asString() == QLatin1String("S");
    }
    const QList<LoteConferido> lotes = lotesConferidos(chave);
    // Lots alone are enough to bring up the dialog, even when the quantities agree.
    if (lista.isEmpty() && lotes.isEmpty())
        return true;
    RevisaoFechamento revisao(lista, lotes, parcial, parent);
    // Only the accept button gives true; Escape or closing the window counts as a rejection, so
    // the check stays open.
    return forms::execModal(revisao) == QDialog::Accepted;
}

RevisaoFechamento::RevisaoFechamento(const QList<Diferenca> &diferencas, const QList<LoteConferido> &lotes,
                                     bool recebimentoParcial, QWidget *parent)
    : QDialog(parent), m_diferencas(diferencas), m_lotes(lotes)
{
    setObjectName(QStringLiteral("F_RevisaoFechamento"));
    setWindowTitle(tr("Revisão antes de Fechar"));

    // No differences means the dialog was opened for the lots alone, and the text says the
    // quantities agree. Otherwise it names what the count was compared with: the open quantity or
    // the ordered one.
    auto *texto = new QLabel(diferencas.isEmpty() ? trLotes("As quantidades conferidas são as esperadas.")
                             : recebimentoParcial
                                 ? tr("A quantidade conferida destes itens difere da quantidade ainda em aberto no "
                                      "pedido (recebimento parcial).")
                                 : tr("A quantidade conferida destes itens difere da quantidade pedida."),
                             this);
    texto->setObjectName(QStringLiteral("lblRevisao"));
    texto->setWordWrap(true);

    auto *model = new QStandardItemModel(0, 6, this);
    // The fourth header follows the same choice as the text above, so the expected numbers are not
    // taken for the full order on a partial receipt.
    model->setHorizontalHeaderLabels({tr("Material"), tr("Nome"), tr("Unidade"),
                                      recebimentoParcial ? tr("Em Aberto") : tr("Pedida"), tr("Conferida"),
                                      tr("Diferença")});
    for (const Diferenca &d : diferencas) {
        // The difference is counted less expected: 4 counted against 6 expected shows -2, and a
        // surplus is positive.
        model->appendRow({new QStandardItem(d.material), new QStandardItem(d.nome), new QStandardItem(d.unidade),
                          numero(d.esperada), numero(d.conferida), numero(d.conferida - d.esperada)});
    }
    auto *grid = new forms::DataGrid(this);
    grid->setObjectName(QStringLiteral("View_Diferencas"));
    grid->setModel(model);

    auto *pergunta = new QLabel(diferencas.isEmpty() ? trLotes("Fechar a conferência?") : tr("Fechar a conferência mesmo assim?"),
                                this);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *fechar = botoes->addButton(tr("&Fechar mesmo assim"), QDialogButtonBox::AcceptRole);
    fechar->setObjectName(QStringLiteral("B_FecharMesmoAssim"));
    QPushButton *voltar = botoes->addButton(tr("&Voltar à contagem"), QDialogButtonBox::RejectRole);
    voltar->setObjectName(QStringLiteral("B_Voltar"));
    // A stray Enter (a scanner's last key) must not close the check.
    voltar->setDefault(true);
    // Focus goes there as well as the default, because in a dialog a focused button takes Enter in
    // place of the default one.
    voltar->setFocus();
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addWidget(grid, 1);
    // The grid is built in any case and hidden when it would be empty, which leaves the room to
    // the lots.
    grid->setVisible(!diferencas.isEmpty());
    if (!lotes.isEmpty()) {
        auto *titulo = new QLabel(trLotes("Lotes e validades das caixas lidas, por material:"), this);
        titulo->setObjectName(QStringLiteral("lblLotes"));
        layout->addWidget(titulo);
        layout->addWidget(gradeLotes(lotes, this), 1);
    }
    layout->addWidget(pergunta);
    layout->addWidget(botoes);
    resize(820, lotes.isEmpty() ? 320 : 520);
}

} // namespace check
