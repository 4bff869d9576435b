/*
 * Runs the screen that counts a purchase order's goods against its invoice and closes or reopens
 * that physical check. FormShow opens the header query first and then the item query, because the
 * counting rows take their parameters from the header row. Keystrokes in the key, number and
 * series boxes go straight into that row, and leaving the key box validates the key and fills
 * supplier, number and series from it. Both buttons validate first; the save then locks the check,
 * compares its situation with m_situacao and writes header, counts and, where needed, the invoice
 * link. Closing adds a review and a second save for the situation alone.
 */
#include "check/U_ConferenciaFisicaRedespachoComprasDetalhe.h"

#include "check/CabecalhoOrdem.h"
#include "check/ChaveAcessoEdit.h"
#include "check/NFeChaveAcesso.h"
#include "check/LeituraCodigo.h"
#include "check/LeiturasConferencia.h"
#include "check/PlannerLimits.h"
#include "check/OrdemCompraSql.h"
#include "check/RevisaoFechamento.h"
#include "forms/DataGrid.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "module/AliasModulo.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <functional>
#include <optional>

TF_ConferenciaFisicaRedespachoComprasDetalhe *F_ConferenciaFisicaRedespachoComprasDetalhe = nullptr;

namespace {

// Read once, while the program's static objects are built, and shared by the queries this file
// creates.
const QString kAlias = aliasModulo();

// The formatted CNPJ/CPF of a supplier's register, as the header shows it.
QString cnpjFormatado(const QString &cgc)
{
    // LPAD brings the text to exactly 30 characters, cutting a longer one, and TRIM removes the
    // padding again, so the header shows at most 30 characters without outer blanks.
    return QStringLiteral("TRIM(LPAD(VORAN.FORMATA_CNPJ(") + cgc + QStringLiteral("), 30))");
}

// The check with its order, the order's supplier and unit, and the invoice's supplier.
const QStringList kSqlCabecalhoDetalhes = QStringList{QStringLiteral("/*PRG# 0000*/")} + check::sql::kColunasCabecalho + QStringList{
    QStringLiteral("       F.RAZAO_SOCIAL AS FORNECEDOR_COMPRA,"),
    QStringLiteral("       ") + cnpjFormatado(QStringLiteral("F.CGC")) + QStringLiteral(" AS FORNECEDOR_CNPJ_COMPRA,"),
    QStringLiteral("       COALESCE(F.CGC_MATRIZ, F.CGC) AS CGC_MATRIZ_COMPRA,"),
    QStringLiteral("       COALESCE(CFOC.SITUACAO, 'A') AS SITUACAO,"),
    QStringLiteral("       ") + check::sql::kRotuloSituacaoConferencia + QStringLiteral(" AS SITUACAO_COMPRA,"),
    QStringLiteral("       CFOC.NUMERO_NOTA_ENTRADA,"),
    QStringLiteral("       CFOC.SERIE,"),
    QStringLiteral("       CFOC.SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       CFOC.ID_CONFERENCIA_FISICA_OC,"),
    QStringLiteral("       CFOC.USUARIO_FECHAMENTO,"),
    QStringLiteral("       CFOC.DATA_FECHAMENTO,"),
    QStringLiteral("       CFOC.CHAVE_ACESSO_NFE,"),
    QStringLiteral("       CFOC.USUARIO_ALTERACAO,"),
    QStringLiteral("       OC.REDESPACHO,"),
    QStringLiteral("       COALESCE(CFOC.CODIGO_FORNECEDOR_NOTA, OC.CODIGO_FORNECEDOR) AS CODIGO_FORNECEDOR_NOTA,"),
    QStringLiteral("       CASE WHEN CFOC.CODIGO_FORNECEDOR_NOTA IS NULL THEN F.RAZAO_SOCIAL"),
    QStringLiteral("            ELSE FN.RAZAO_SOCIAL END AS FORNECEDOR_COMPRA_NOTA,"),
    QStringLiteral("       ") + cnpjFormatado(QStringLiteral("CASE WHEN CFOC.CODIGO_FORNECEDOR_NOTA IS NULL THEN F.CGC ELSE FN.CGC END"))
        + QStringLiteral(" AS FORNECEDOR_CNPJ_NOTA,"),
    QStringLiteral("       COALESCE(FN.CGC_MATRIZ, FN.CGC) AS CGC_MATRIZ_NOTA"),
} + check::sql::kOrigemOrdemCompra + QStringList{
    QStringLiteral("  JOIN VORAN_MAT.CONFERENCIA_FISICA_OC CFOC"),
    QStringLiteral("    ON CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"),
    QStringLiteral("  LEFT JOIN VORAN_MAT.FORNECEDOR FN ON FN.CODIGO_FORNECEDOR = CFOC.CODIGO_FORNECEDOR_NOTA"),
    QStringLiteral(" WHERE OC.APROVADO = 'S'"),
} + check::sql::kFiltroConferenciaDaOrdem;

// A column the user changed is written, where it still holds what the screen read; one left
// alone keeps whatever it holds now (someone else may have changed it meanwhile). A NULL invoice
// supplier reads as the order's own.
QString colunaAlterada(const QString &coluna, const char *tipo)
{
    // IS DISTINCT FROM treats NULL as a value: NULL to '1' counts as a change and NULL to NULL
    // does not, where a plain <> would yield NULL in both cases. The casts give each parameter a
    // type even when it is sent as NULL.
    return QStringLiteral("CAST(:%1 AS %2) IS DISTINCT FROM CAST(:OLD_%1 AS %2)").arg(coluna, QLatin1String(tipo));
}

// Builds the header's UPDATE from one rule per column. For SERIE it sets SERIE to :SERIE if the
// user changed it and to itself otherwise, and the WHERE asks that a changed SERIE still equals
// :OLD_SERIE. If someone else wrote the series meanwhile, no row matches and nothing is
// overwritten; if they wrote only a column this user left alone, the update goes through and keeps
// their value.
QStringList sqlModificaCabecalho()
{
    // guardada: the column as the header reads it. Only the invoice supplier has a NULL that
    // reads as something else, so only its NULL is filled in (with the order's supplier, the
    // same meaning) when it is left alone.
    struct Coluna { const char *nome; const char *tipo; bool fornecedor; };
    const Coluna colunas[] = {
        {"NUMERO_NOTA_ENTRADA", "NUMERIC", false},
        {"SERIE", "VARCHAR", false},
        {"CODIGO_FORNECEDOR_NOTA", "NUMERIC", true},
        {"CHAVE_ACESSO_NFE", "VARCHAR", false},
    };
    // Correlated with the row being updated, so it gives the supplier of that check's own order;
    // it mirrors the COALESCE with which the header query reads CODIGO_FORNECEDOR_NOTA.
    const QString fornecedorDaOrdem = QStringLiteral(
        "(SELECT OC.CODIGO_FORNECEDOR FROM VORAN_MAT.ORDEM_COMPRA OC"
        " WHERE OC.ANO_ORDEM_COMPRA = CONFERENCIA_FISICA_OC.ANO_ORDEM_COMPRA"
        " AND OC.NUMERO_ORDEM_COMPRA = CONFERENCIA_FISICA_OC.NUMERO_ORDEM_COMPRA)");
    QStringList set, where;
    for (const Coluna &c : colunas) {
        const QString nome = QLatin1String(c.nome), tipo = QLatin1String(c.tipo);
        const QString alterada = colunaAlterada(nome, c.tipo);
        // The stored value is compared in the form the screen read it. With a stored NULL and an
        // order of supplier 12, the header reads 12 and :OLD holds 12; comparing the bare NULL
        // with 12 would refuse a change to supplier 30 although nobody else had touched the row.
        const QString guardada = c.fornecedor ? QStringLiteral("COALESCE(%1, %2)").arg(nome, fornecedorDaOrdem) : nome;
        // Left alone, a stored NULL becomes the 12 the screen read, while a supplier 30 written by
        // someone else meanwhile is kept, because COALESCE takes the stored value first.
        const QString mantida = c.fornecedor ? QStringLiteral("COALESCE(%1, CAST(:%1 AS %2))").arg(nome, tipo) : nome;
        set << QStringLiteral("       %1 = CASE WHEN %2 THEN CAST(:%1 AS %3) ELSE %4 END").arg(nome, alterada, tipo, mantida);
        where << QStringLiteral("   AND (NOT (%1) OR %2 IS NOT DISTINCT FROM CAST(:OLD_%3 AS %4))")
                     .arg(alterada, guardada, nome, tipo);
    }
    // The row is found by the ID as it was read; the per-column conditions follow it, each
    // starting with its own AND.
    return QStringList{QStringLiteral("/*PRG# 0000*/"), QStringLiteral("UPDATE VORAN_MAT.CONFERENCIA_FISICA_OC SET"),
                       set.join(QStringLiteral(",\n")),
                       QStringLiteral(" WHERE ID_CONFERENCIA_FISICA_OC = :OLD_ID_CONFERENCIA_FISICA_OC")}
           + where;
}

// The check's counting rows. Ordered by material so the list reads the same every time.
const QStringList kSqlItemConferenciaFisica = QStringList{QStringLiteral("/*PRG# 0000*/")} + check::sql::kColunasItens + QStringList{
    QStringLiteral("       I.USUARIO_ALTERACAO"),
} + check::sql::kOrigemItens + QStringList{
    QStringLiteral(" WHERE I.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"),
    QStringLiteral("   AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral(" ORDER BY I.CODIGO_MATERIAL"),
};

// UPD_ItemConferenciaFisica: only where the count is still the one the screen read.
const QStringList kSqlModificaItem = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("UPDATE VORAN_MAT.ITEM_CONFERENCIA_FISICA_OC"),
    QStringLiteral("   SET QUANTIDADE_CONFERIDA = :QUANTIDADE_CONFERIDA"),
    QStringLiteral(" WHERE ID_ITEM_CONFERENCIA_FISICA_OC = :OLD_ID_ITEM_CONFERENCIA_FISICA_OC"),
    QStringLiteral("   AND QUANTIDADE_CONFERIDA IS NOT DISTINCT FROM :OLD_QUANTIDADE_CONFERIDA"),
};

// The check's situation as it is now, locked until the save ends.
const QStringList kSqlSituacaoAtual = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT COALESCE(T.SITUACAO, 'A') AS SITUACAO,"),
    QStringLiteral("       COALESCE(T.USUARIO_FECHAMENTO, T.USUARIO_ALTERACAO) AS USUARIO"),
    QStringLiteral("  FROM VORAN_MAT.CONFERENCIA_FISICA_OC T"),
    QStringLiteral(" WHERE T.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"),
    QStringLiteral("   FOR UPDATE"),
};

// A check without a situation is an open one.
const QStringList kSqlSituacaoConferencia = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT COALESCE(T.SITUACAO, 'A') AS SITUACAO"),
    QStringLiteral("  FROM VORAN_MAT.CONFERENCIA_FISICA_OC T"),
    QStringLiteral(" WHERE T.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"),
};

// A missing situation reads as 'P', which is neither the 'A' nor the 'R' that
// exigirRedespachoAceito looks for, so an order nobody has decided on counts as not accepted.
const QStringList kSqlSituacaoRedespacho = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT COALESCE(T.SITUACAO_REDESPACHO, 'P') AS SITUACAO_REDESPACHO"),
    QStringLiteral("  FROM VORAN_MAT.ORDEM_COMPRA T"),
    QStringLiteral(" WHERE T.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
    QStringLiteral("   AND T.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
};

// SUM over no rows, or over NULL counts only, is NULL; COALESCE turns it into 0, so the statement
// gives a number in those cases too.
const QStringList kSqlQuantidadeConferida = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT COALESCE(SUM(T.QUANTIDADE_CONFERIDA), 0) AS QUANTIDADE_CONFERIDA"),
    QStringLiteral("  FROM VORAN_MAT.ITEM_CONFERENCIA_FISICA_OC T"),
    QStringLiteral(" WHERE T.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"),
};

// The supplier whose CNPJ/CPF is the key's issuer. The key holds it zero-padded to 14 places,
// the register as it was typed (a CPF has 11), so both sides are padded alike.
const QStringList kSqlFornecedorChave = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT F.CODIGO_FORNECEDOR,"),
    QStringLiteral("       F.RAZAO_SOCIAL,"),
    QStringLiteral("       COALESCE(F.CGC_MATRIZ, F.CGC) AS CGC_MATRIZ"),
    QStringLiteral("  FROM VORAN_MAT.FORNECEDOR F"),
    QStringLiteral(" WHERE LPAD(VORAN.SO_NUMERO(F.CGC), 14, '0') = LPAD(VORAN.SO_NUMERO(:CPF_CNPJ), 14, '0')"),
    QStringLiteral(" ORDER BY F.CODIGO_FORNECEDOR"),
};

// The newest entry invoice with the check's number, series, supplier and unit; none: no link.
const QStringList kSqlVincularNotaEntrada = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("UPDATE VORAN_MAT.CONFERENCIA_FISICA_OC"),
    QStringLiteral("   SET SEQUENCIAL_NOTA_ENTRADA = (SELECT MAX(N.SEQUENCIAL_NOTA_ENTRADA)"),
    QStringLiteral("                                    FROM VORAN_MAT.NOTA_ENTRADA N"),
    QStringLiteral("                                   WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA"),
    QStringLiteral("                                     AND N.SERIE = :SERIE"),
    QStringLiteral("                                     AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
    QStringLiteral("                                     AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
    QStringLiteral(" WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"),
};

// Closing records who and when; reopening clears both. (The casts give :SITUACAO one type in
// both of its places.)
const QStringList kSqlSituacaoFechamento = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("UPDATE VORAN_MAT.CONFERENCIA_FISICA_OC"),
    QStringLiteral("   SET SITUACAO = :SITUACAO,"),
    QStringLiteral("       USUARIO_FECHAMENTO = CASE WHEN CAST(:SITUACAO AS VARCHAR) = 'F' THEN :USUARIO_FECHAMENTO END,"),
    QStringLiteral("       DATA_FECHAMENTO = CASE WHEN CAST(:SITUACAO AS VARCHAR) = 'F' THEN :DATA_FECHAMENTO END"),
    QStringLiteral(" WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC"),
};

// Header fields used by several methods. Each name must match a column of kSqlCabecalhoDetalhes,
// because fields are looked up by this text at run time.
const QString kChave = QStringLiteral("CHAVE_ACESSO_NFE");
const QString kNumero = QStringLiteral("NUMERO_NOTA_ENTRADA");
const QString kSerie = QStringLiteral("SERIE");
const QString kSequencial = QStringLiteral("SEQUENCIAL_NOTA_ENTRADA");
const QString kFornecedorNota = QStringLiteral("CODIGO_FORNECEDOR_NOTA");

// Key positions (0-based) of the issuer, the series and the invoice number.
constexpr qsizetype kEmitente = 6, kTamanhoEmitente = 14;
// The issuer takes positions 6 to 19, the series 22 to 24 and the number 25 to 33. Series and
// number adjoin (22 + 3 = 25); positions 20 and 21 are not read here.
constexpr qsizetype kPosicaoSerie = 22, kTamanhoSerie = 3;
constexpr qsizetype kPosicaoNumero = 25, kTamanhoNumero = 9;

// A field holding only blanks counts as empty, so typing spaces does not satisfy a required field.
bool vazio(const db::Field &field)
{
    return field.asString().trimmed().isEmpty();
}

// A number parameter from a field; NULL when the field is empty.
void vincularNumero(db::Param &param, const db::Field &field)
{
    if (vazio(field)) {
        // The type is set before the value is cleared, so the statement gets a numeric NULL and
        // not one of unknown type.
        param.setDataType(db::DataType::Float);
        param.clear();
    } else {
        param.setAsFloat(field.asFloat());
    }
}

// The one value a statement reads; null without a row.
QVariant lerValor(const QStringList &sql, const std::function<void(db::Query &)> &bind)
{
    // The query lives only for this call. The statement is set before bind runs, since the
    // parameters bind looks up come from its text. Callers convert the null result, so a missing
    // row becomes an empty text or 0.
    db::Query query(kAlias);
    query.setSql(sql);
    bind(query);
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

} // namespace

// The base class builds the item query from the SQL and key column passed here; this constructor
// adds the header query, its handlers and the layout.
TF_ConferenciaFisicaRedespachoComprasDetalhe::TF_ConferenciaFisicaRedespachoComprasDetalhe(QWidget *parent)
    : check::DetalheConferencia(QStringLiteral("Q_ItemConferenciaFisica"), kSqlItemConferenciaFisica, kSqlModificaItem,
                                QStringLiteral("ID_ITEM_CONFERENCIA_FISICA_OC"), parent)
{
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoComprasDetalhe"));

    // Only a modify statement is supplied: this screen changes the header of an existing check and
    // gives no SQL for inserting or deleting one.
    UPD_CabecalhoDetalhes.modifySql = sqlModificaCabecalho();
    Q_CabecalhoDetalhes = new db::Query(kAlias, this);
    Q_CabecalhoDetalhes->setObjectName(QStringLiteral("Q_CabecalhoDetalhes"));
    Q_CabecalhoDetalhes->setSql(kSqlCabecalhoDetalhes);
    // With cached updates a post only keeps the change in memory. It reaches the database when
    // Q_CabecalhoDetalhesAfterPost saves the cache through UPD_CabecalhoDetalhes.
    Q_CabecalhoDetalhes->setCachedUpdates(true);
    Q_CabecalhoDetalhes->setUpdateObject(&UPD_CabecalhoDetalhes);
    Q_CabecalhoDetalhes->beforeOpen = [this](db::Query &) { Q_CabecalhoDetalhesBeforeOpen(); };
    Q_CabecalhoDetalhes->afterOpen = [this](db::Query &) { Q_CabecalhoDetalhesAfterOpen(); };
    Q_CabecalhoDetalhes->beforePost = [this](db::Query &) { Q_CabecalhoDetalhesBeforePost(); };
    Q_CabecalhoDetalhes->afterPost = [this](db::Query &) { Q_CabecalhoDetalhesAfterPost(); };
    // Filling the invoice data from the key changes fields the boxes show.
    forms::onEvent(Q_CabecalhoDetalhes, &db::Query::rowChanged, this, [this] { mostrarCabecalho(); });

    // This is the base class's own query under a second name, not a new object, so it must not be
    // deleted here.
    Q_ItemConferenciaFisica = &itens();
    Q_ItemConferenciaFisica->beforeOpen = [this](db::Query &) { Q_ItemConferenciaFisicaBeforeOpen(); };
    Q_ItemConferenciaFisica->afterPost = [this](db::Query &) { Q_ItemConferenciaFisicaAfterPost(); };

    B_Gravar = addToolButton(QStringLiteral("B_Gravar"), tr("&Gravar"), tr("Gravar e fechar a tela"),
                             &TF_ConferenciaFisicaRedespachoComprasDetalhe::B_GravarClick);
    // One button serves both directions: FormShow captions it "Fechar" or "Reabrir" and sets
    // m_fechar, which B_ConferirClick follows. The caption given here is only the starting one.
    B_Conferir = addToolButton(QStringLiteral("B_Conferir"), tr("&Fechar"), QString(),
                               &TF_ConferenciaFisicaRedespachoComprasDetalhe::B_ConferirClick);
    // Both stay disabled until FormShow has read the check's situation, so nothing can be saved
    // before the header is loaded.
    B_Gravar->setEnabled(false);
    B_Conferir->setEnabled(false);

    auto *content = new QVBoxLayout(clientArea());
    content->addWidget(montarCabecalho(clientArea()));
    content->addWidget(pnlLeitura);
    // The stretch factor of 1 gives the counting list all the spare height; header and reading
    // panel keep their own.
    content->addWidget(areaItens(), 1);
    // The chain is built pair by pair, each call starting from the widget the previous one ended
    // on; changing the order of the calls can break the sequence key, number, series, reading box,
    // list.
    setTabOrder(Edit_ChaveNFE, Edt_Documento);
    setTabOrder(Edt_Documento, Edt_Serie);
    setTabOrder(Edt_Serie, pnlLeitura->caixa());
    setTabOrder(pnlLeitura->caixa(), View_ItensOrdemCompra);

    // Kept last, so whatever it sets off finds the queries, buttons and boxes already built.
    initialize();
}

TF_ConferenciaFisicaRedespachoComprasDetalhe::~TF_ConferenciaFisicaRedespachoComprasDetalhe()
{
    // Called while this class's part of the object still exists; once this destructor has
    // finished, virtual calls no longer reach its overrides.
    finalize();
    // The pointer is cleared only if it still names this instance, so destroying an older screen
    // does not wipe out a newer one.
    if (F_ConferenciaFisicaRedespachoComprasDetalhe == this)
        F_ConferenciaFisicaRedespachoComprasDetalhe = nullptr;
}

// Lays out the header grid from row 0 to 6: destination, dates, purchase supplier, access key,
// invoice supplier, number and series, and the order's line. The key stands above the invoice
// supplier and number because it fills them.
QWidget *TF_ConferenciaFisicaRedespachoComprasDetalhe::montarCabecalho(QWidget *parent)
{
    // The helper gets this screen's adicionarValor, so the value labels it adds are made in the
    // same way as those added directly below.
    check::CabecalhoOrdem cabecalho(
        parent, [this](const char *campo, QWidget *dono, bool rotulo) { return adicionarValor(campo, dono, rotulo); },
        Qt::AlignRight | Qt::AlignVCenter);
    QWidget *panel = cabecalho.painel();
    QGridLayout *grid = cabecalho.grade();
    // Holds the local helper by reference, so it must not be kept beyond this method.
    const auto rotulo = [&cabecalho](const QString &text, QWidget *dono) { return cabecalho.rotulo(text, dono); };

    cabecalho.adicionarDestino(0);
    cabecalho.adicionarDatas(1);
    grid->addWidget(rotulo(tr("Fornecedor Compra"), panel), 2, 0);
    grid->addWidget(adicionarValor("FORNECEDOR_CNPJ_COMPRA", panel), 2, 1);
    grid->addWidget(adicionarValor("FORNECEDOR_COMPRA", panel), 2, 2, 1, 2);

    Edit_ChaveNFE = new check::ChaveAcessoEdit(panel);
    Edit_ChaveNFE->setObjectName(QStringLiteral("Edit_ChaveNFE"));
    vincularCaixa(Edit_ChaveNFE, kChave);
    // Validation waits until the box is left; while the key is being typed it is incomplete and
    // would be refused at each keystroke.
    forms::onEvent(Edit_ChaveNFE, &check::ChaveAcessoEdit::saiu, this,
                   &TF_ConferenciaFisicaRedespachoComprasDetalhe::Edit_ChaveNFEExit);
    auto *chaveLabel = rotulo(tr("Chave de Acesso NFe"), panel);
    chaveLabel->setBuddy(Edit_ChaveNFE);
    grid->addWidget(chaveLabel, 3, 0);
    grid->addWidget(Edit_ChaveNFE, 3, 1, 1, 3);

    grid->addWidget(rotulo(tr("Fornecedor Nota"), panel), 4, 0);
    grid->addWidget(adicionarValor("FORNECEDOR_CNPJ_NOTA", panel), 4, 1);
    grid->addWidget(adicionarValor("FORNECEDOR_COMPRA_NOTA", panel), 4, 2, 1, 2);

    // The columns' sizes: a number of up to 10 digits, a series of up to 3 characters.
    Edt_Documento = new QLineEdit(panel);
    Edt_Documento->setObjectName(QStringLiteral("Edt_Documento"));
    // Zero digits are allowed on purpose: the box can be emptied, which vincularCaixa stores as
    // NULL.
    Edt_Documento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Edt_Documento));
    vincularCaixa(Edt_Documento, kNumero);
    Edt_Serie = new QLineEdit(panel);
    Edt_Serie->setObjectName(QStringLiteral("Edt_Serie"));
    Edt_Serie->setMaxLength(3);
    vincularCaixa(Edt_Serie, kSerie);
    grid->addWidget(rotulo(tr("Documento"), panel), 5, 0);
    grid->addWidget(Edt_Documento, 5, 1);
    grid->addWidget(rotulo(tr("Série"), panel), 5, 2);
    grid->addWidget(Edt_Serie, 5, 3);

    cabecalho.adicionarOrdem("SITUACAO_COMPRA", 6);
    return panel;
}

// Relies on textEdited, which Qt emits for the user's edits but not for setText, so
// mostrarCabecalho can fill a box without the value being written back as if typed.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::vincularCaixa(QLineEdit *box, const QString &field)
{
    // Every keystroke goes into the header's field, so the header row always holds what is shown.
    forms::onEvent(box, &QLineEdit::textEdited, this, [this, box, field] {
        // Marks a key that was typed but not yet checked. Edit_ChaveNFEExit clears it; the buttons
        // look at it because a shortcut such as Alt+G can fire without the focus leaving the box.
        if (box == Edit_ChaveNFE)
            m_chaveAlterada = true;
        // The key box is asked for its key, not its displayed text, so any formatting on screen
        // stays out of the field.
        const QString text = box == Edit_ChaveNFE ? Edit_ChaveNFE->chave() : box->text();
        escreverCampo(field, text.isEmpty() ? QVariant() : QVariant(text));
    });
}

// Writes a value coming from a box. It opens the row for editing when needed, for instance after a
// post has ended the edit state, and does nothing when there is no check to write to.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::escreverCampo(const QString &field, const QVariant &value)
{
    if (Q_CabecalhoDetalhes->isEmpty())
        return;
    if (!cabecalhoEditando())
        Q_CabecalhoDetalhes->edit();
    // Setting the field raises rowChanged, which calls mostrarCabecalho. The flag lets the labels
    // refresh but leaves the boxes alone, so the one being typed in is not rewritten; the scope
    // guard lowers it even if setValue throws.
    m_escrevendo = true;
    const auto done = qScopeGuard([this] { m_escrevendo = false; });
    Q_CabecalhoDetalhes->fieldByName(field).setValue(value);
}

// Brings labels and boxes in line with the header row. It runs after opening and on each row
// change, so values taken from the key appear without extra calls.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::mostrarCabecalho()
{
    mostrarValores(*Q_CabecalhoDetalhes);
    if (m_escrevendo)
        return;
    // Only boxes whose field differs are rewritten, so the one being typed in keeps its cursor.
    const QString chave = Q_CabecalhoDetalhes->fieldByName(kChave).asString();
    if (Edit_ChaveNFE->chave() != chave)
        Edit_ChaveNFE->definirChave(chave);
    for (auto [box, field] : {std::pair{Edt_Documento, kNumero}, std::pair{Edt_Serie, kSerie}}) {
        const QString text = Q_CabecalhoDetalhes->fieldByName(field).asString();
        if (box->text() != text)
            box->setText(text);
    }
}

// Edit and Insert are the two states in which fields can be written without calling edit() first.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::cabecalhoEditando() const
{
    const auto state = Q_CabecalhoDetalhes->state();
    return state == db::Query::State::Edit || state == db::Query::State::Insert;
}

// Unlike escreverCampo, this neither opens the row for editing nor raises m_escrevendo, so the
// boxes follow the new value. The row must already be in edit state; the callers check that or
// call edit() themselves.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::definirCampo(const QString &field, const QVariant &value)
{
    Q_CabecalhoDetalhes->fieldByName(field).setValue(value);
}

// Taken from the loaded row and not from id_conferencia_fisica_oc, which can be 0 for a check just
// generated until the header has been opened.
double TF_ConferenciaFisicaRedespachoComprasDetalhe::idConferencia()
{
    return Q_CabecalhoDetalhes->fieldByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).asFloat();
}

// Does not return: it warns, moves the focus once the message is closed and throws, so code after
// a call runs only when the condition held. Pass a null foco when no box is to blame; a disabled
// or hidden one is skipped.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::recusar(const QString &mensagem, QWidget *foco)
{
    forms::showMessage(forms::MessageKind::Warning, mensagem, QMessageBox::Ok, this);
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    // The user has already read the reason; the exception only unwinds the action that was
    // refused.
    throw platform::SilentAbort();
}

// The order's year and number and the check's ID must be in the members before the header is
// opened; they are read again at each reopening.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesBeforeOpen()
{
    db::Param &id = Q_CabecalhoDetalhes->paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC"));
    db::Param &numero = Q_CabecalhoDetalhes->paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA"));
    db::Param &ano = Q_CabecalhoDetalhes->paramByName(QStringLiteral("ANO_ORDEM_COMPRA"));
    id.setAsFloat(id_conferencia_fisica_oc);
    numero.setAsFloat(numero_ordem_compra);
    ano.setAsFloat(ano_ordem_compra);
}

// Only a single row settles the ID. With none, or with more than one, the member keeps the value
// it had.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesAfterOpen()
{
    // A check found through the scratch list is read by its ID from then on: the list belongs to
    // the database session, which a lost connection does not bring back.
    if (Q_CabecalhoDetalhes->recordCount() == 1)
        id_conferencia_fisica_oc = idConferencia();
    mostrarCabecalho();
}

// The header must be open by now, since its row supplies the three parameters. An empty field goes
// in as NULL, which equals nothing in SQL, so the list opens without rows.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_ItemConferenciaFisicaBeforeOpen()
{
    for (const char *name : {"ID_CONFERENCIA_FISICA_OC", "NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA"})
        vincularNumero(Q_ItemConferenciaFisica->paramByName(QLatin1String(name)),
                   Q_CabecalhoDetalhes->fieldByName(QLatin1String(name)));
    // The values go in the order year, number, check ID, unlike the parameter names in the loop
    // above.
    definirConferencia({Q_CabecalhoDetalhes->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat(),
                        Q_CabecalhoDetalhes->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat(),
                        idConferencia()});
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_ItemConferenciaFisicaAfterPost()
{
    avancarAposPost();
}

// Puts the whole screen into the state the check's situation calls for. It runs on showing and
// again from B_ConferirClick after a reopening, so it first enables counting and the button and
// then restricts them; without that reset, the limits of a closed check would outlive its
// reopening.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::FormShow()
{
    TF_Single_Form5::FormShow();
    definirQuantidadeEditavel(true);
    B_Conferir->setEnabled(true);

    check::reabrir(*Q_CabecalhoDetalhes);
    // Without a check (the generator made none) there is nothing to close or save.
    const bool temConferencia = !Q_CabecalhoDetalhes->isEmpty();
    // Edit state from the start is what lets the key fill the invoice fields: Edit_ChaveNFEExit
    // and PreencherDadosChaveAcesso write nothing to a row that is not being edited.
    if (temConferencia)
        Q_CabecalhoDetalhes->edit();

    const QString situacao = temConferencia ? SituacaoConferencia(idConferencia()) : QString();
    // Kept as the situation the user is looking at; conferirSituacao compares it with the stored
    // one at each save.
    m_situacao = situacao;
    // A check in situation 'C' can be neither closed nor reopened here, and without a check there
    // is nothing to act on.
    if (situacao == QLatin1String("C") || !temConferencia)
        B_Conferir->setEnabled(false);
    // 'A' makes the button close the check, anything else makes it reopen. With 'F' the caption is
    // "Reabrir" and the counts are locked, but the button stays enabled.
    m_fechar = situacao == QLatin1String("A");
    if (m_fechar) {
        B_Conferir->setText(tr("&Fechar"));
    } else {
        B_Conferir->setText(tr("&Reabrir"));
        definirQuantidadeEditavel(false);
    }

    // Gravar follows the other button, so a check in 'F' still accepts corrected invoice data
    // although its counts are locked; in 'C' both are off.
    B_Gravar->setEnabled(B_Conferir->isEnabled());
    // Disabled boxes take the window's colour and so look like part of the panel. The colour is
    // set both ways because a later FormShow may enable them again.
    const QColor fundo = QApplication::palette().color(B_Gravar->isEnabled() ? QPalette::Base : QPalette::Window);
    for (QLineEdit *box : {static_cast<QLineEdit *>(Edit_ChaveNFE), Edt_Documento, Edt_Serie}) {
        box->setEnabled(B_Gravar->isEnabled());
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, fundo);
        box->setPalette(palette);
    }

    // Must come after the header was reopened, because the item query reads its parameters from
    // that row.
    check::reabrir(*Q_ItemConferenciaFisica);
    // The key now shown comes from the database, so the buttons need not treat it as freshly
    // typed.
    m_chaveAlterada = false;
    focarItens();
}

// Asks the database and not the header row. The result is empty if the check does not exist and
// 'A' if it has no situation.
QString TF_ConferenciaFisicaRedespachoComprasDetalhe::SituacaoConferencia(double id)
{
    return lerValor(kSqlSituacaoConferencia, [id](db::Query &q) {
               q.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(id);
           }).toString();
}

// Uses the order of the header row, so the header must be open.
QString TF_ConferenciaFisicaRedespachoComprasDetalhe::SituacaoRedespacho()
{
    return lerValor(kSqlSituacaoRedespacho, [this](db::Query &q) {
               for (const char *name : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
                   vincularNumero(q.paramByName(QLatin1String(name)), Q_CabecalhoDetalhes->fieldByName(QLatin1String(name)));
           }).toString();
}

// One counted item is enough: counts of 0, NULL and 3 add up to 3 and pass, while 0 and NULL alone
// add up to 0 and do not.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::PossuiQuantidadeConferida(double id)
{
    return lerValor(kSqlQuantidadeConferida, [id](db::Query &q) {
               q.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(id);
           }).toDouble() > 0;
}

// Runs when the key box is left, and from both buttons when a typed key is still pending. It
// either clears the data derived from the key or validates the key and fills that data in.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::Edit_ChaveNFEExit()
{
    // Lowered before validating, so a refused key is reported once and can then still be saved as
    // a draft with Gravar; closing validates it again.
    m_chaveAlterada = false;
    const QString chave = Edit_ChaveNFE->chave().trimmed();
    // Removing the key also removes number, series and the link to the entry invoice, while the
    // invoice supplier stays as it is.
    if (chave.isEmpty()) {
        if (cabecalhoEditando()) {
            for (const QString &field : {kNumero, kSerie, kSequencial})
                definirCampo(field, {});
        }
        return;
    }
    // Throws on a bad key, so the supplier, number and series are only filled from one that
    // passed.
    ValidarChaveAcesso(chave);
    PreencherDadosChaveAcesso(chave);
}

// An empty key passes here; validarDadosNota, which requires one, tests for that before calling.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::ValidarChaveAcesso(const QString &chave)
{
    const QString trimmed = chave.trimmed();
    if (trimmed.isEmpty())
        return;
    const platform::TDateTime hoje = platform::toTDateTime(QDate::currentDate().startOfDay());
    // The answer is a message describing the problem; a blank one means the key was accepted.
    const QString mensagem = ConsisteChaveAcessoNFe(trimmed, 0, QString(), hoje, 55, 0, 0, QString());
    if (mensagem.trimmed().isEmpty())
        return;
    forms::showMessage(forms::MessageKind::Error, tr("Atenção! %1. Por favor, verifique!").arg(mensagem),
                       QMessageBox::Ok, this);
    Edit_ChaveNFE->setFocus();
    throw platform::SilentAbort();
}

// Looks the key's issuer up among the suppliers and writes supplier, number and series into the
// header. It does nothing unless the row is being edited, and expects a key ValidarChaveAcesso has
// accepted.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::PreencherDadosChaveAcesso(const QString &chave)
{
    if (!cabecalhoEditando())
        return;
    const QString cpfCnpj = chave.mid(kEmitente, kTamanhoEmitente);
    if (!cpfCnpj.trimmed().isEmpty()) {
        db::Query fornecedor(kAlias);
        fornecedor.setSql(kSqlFornecedorChave);
        fornecedor.paramByName(QStringLiteral("CPF_CNPJ")).setAsString(cpfCnpj);
        fornecedor.open();
        // If several suppliers share the same CNPJ/CPF, the first row is used: the one with the
        // lowest code, by the query's ORDER BY.
        if (!fornecedor.isEmpty()) {
            // FormataCNPJ changes the variable it is given, as its call further down shows by
            // ignoring the result; the copy keeps the key's digits intact.
            QString formatado = cpfCnpj;
            definirCampo(kFornecedorNota, fornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
            definirCampo(QStringLiteral("FORNECEDOR_COMPRA_NOTA"), fornecedor.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
            // validarDadosNota compares this with the purchase supplier's value to accept an
            // invoice from the same network, so it has to change together with the supplier code.
            definirCampo(QStringLiteral("CGC_MATRIZ_NOTA"), fornecedor.fieldByName(QStringLiteral("CGC_MATRIZ")).value());
            definirCampo(QStringLiteral("FORNECEDOR_CNPJ_NOTA"), FormataCNPJ(formatado));
        } else {
            // The network of a supplier no longer named must not vouch for the invoice either.
            for (const char *field : {"CODIGO_FORNECEDOR_NOTA", "FORNECEDOR_COMPRA_NOTA", "FORNECEDOR_CNPJ_NOTA",
                                      "CGC_MATRIZ_NOTA"})
                definirCampo(QLatin1String(field), {});
        }
    }

    // True when the search found nobody, since the supplier fields were just cleared. If the key
    // has no issuer part, no search was made and the supplier already in the header counts.
    if (vazio(Q_CabecalhoDetalhes->fieldByName(kFornecedorNota))) {
        QString formatado = cpfCnpj;
        FormataCNPJ(formatado);
        forms::showMessage(forms::MessageKind::Error,
                           tr("Atenção! Não localizado uma entidade para o CNPJ/CPF da Chave de Acesso NFe (%1). "
                              "Por favor, verifique!")
                               .arg(formatado),
                           QMessageBox::Ok, this);
        // With the supplier unknown, the remaining invoice data is cleared too, so the header is
        // not left with the number or series of another invoice. The key stays for the user to
        // correct.
        for (const QString &field : {kNumero, kSerie, kSequencial})
            definirCampo(field, {});
        throw platform::SilentAbort();
    }

    definirCampo(kNumero, chave.mid(kPosicaoNumero, kTamanhoNumero));
    const QString serie = chave.mid(kPosicaoSerie, kTamanhoSerie);
    bool ok = false;
    // Series "001" becomes "1", because VincularNotaEntrada compares series as text, where the two
    // differ. A series that is not a number is kept as it stands in the key.
    const int numeroSerie = serie.toInt(&ok);
    definirCampo(kSerie, ok ? QString::number(numeroSerie) : serie);
}

// Links the check to its entry invoice using the header row's values. An empty number, supplier or
// unit goes in as NULL and matches nothing, so MAX yields NULL and an earlier link is removed. It
// is called inside gravar after the header was saved, so a failure undoes both.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::VincularNotaEntrada()
{
    db::Query vincula(kAlias);
    vincula.setSql(kSqlVincularNotaEntrada);
    vincula.paramByName(QStringLiteral("SERIE")).setAsString(Q_CabecalhoDetalhes->fieldByName(kSerie).asString());
    vincularNumero(vincula.paramByName(QStringLiteral("NOTA_ENTRADA")), Q_CabecalhoDetalhes->fieldByName(kNumero));
    vincularNumero(vincula.paramByName(QStringLiteral("CODIGO_FORNECEDOR")), Q_CabecalhoDetalhes->fieldByName(kFornecedorNota));
    vincularNumero(vincula.paramByName(QStringLiteral("CODIGO_EMPRESA")),
               Q_CabecalhoDetalhes->fieldByName(QStringLiteral("CODIGO_EMPRESA")));
    vincula.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(idConferencia());
    vincula.execSql();
}

// Sets on every save whether invoice data must be complete, so a draft saved after a refused
// closing is not held to the closing's rules. The flag stays set for
// Q_CabecalhoDetalhesBeforePost, which repeats the checks when the row is posted.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::validarAntesDeGravar(bool validar)
{
    // Before the work starts, so no message waits on the user while rows are locked; what is
    // stored is checked too, not only what was edited.
    ValidarNumeroDocumentoSerieChaveNfe = validar;
    if (validar)
        validarDadosNota();
}

// To be called inside gravar. The situation comes first because reading it locks the check, so
// nobody can close or reopen it while header and counts are written; posting the header then sends
// it to the database through its AfterPost handler.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::gravarCabecalhoEItens()
{
    conferirSituacao();
    if (cabecalhoEditando())
        Q_CabecalhoDetalhes->post();
    gravarItensPendentes();
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesBeforePost()
{
    if (ValidarNumeroDocumentoSerieChaveNfe)
        validarDadosNota();
}

// Checks what closing requires, one condition at a time: key present, key valid, number, series
// and supplier. Each failure throws, so the user sees only the first.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::validarDadosNota()
{
    db::Query &h = *Q_CabecalhoDetalhes;
    if (vazio(h.fieldByName(kChave)))
        recusar(tr("Atenção! Não foi possível Fechar a Conferência porque a Chave de Acesso não foi informada!"),
                Edit_ChaveNFE);
    // A key refused when it was typed may still have been stored as a draft (Gravar).
    ValidarChaveAcesso(h.fieldByName(kChave).asString());
    if (vazio(h.fieldByName(kNumero)))
        recusar(tr("Atenção! O Número do Documento deve ser informado!"), Edt_Documento);
    if (vazio(h.fieldByName(kSerie)))
        recusar(tr("Atenção! A Série deve ser informada!"), Edt_Serie);

    // The codes are compared as numbers, and an empty invoice supplier never counts as the same
    // one.
    const bool mesmoFornecedor =
        !vazio(h.fieldByName(kFornecedorNota))
        && h.fieldByName(kFornecedorNota).asFloat() == h.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    const QString matrizCompra = h.fieldByName(QStringLiteral("CGC_MATRIZ_COMPRA")).asString().trimmed();
    const QString matrizNota = h.fieldByName(QStringLiteral("CGC_MATRIZ_NOTA")).asString().trimmed();
    // Both values must be filled, since two empty ones would compare equal and let unrelated
    // suppliers pass. Supplier 10 on the order and 25 on the invoice are accepted if both carry
    // the same CGC_MATRIZ, for which a supplier without one uses its own CGC.
    const bool mesmaRede = !matrizCompra.isEmpty() && !matrizNota.isEmpty() && matrizCompra == matrizNota;
    if (!mesmoFornecedor && !mesmaRede)
        recusar(tr("Não foi possível Fechar porque o Fornecedor da Nota não é o mesmo da Ordem de Compra ou não "
                   "pertence a mesma Rede!"),
                Edit_ChaveNFE);
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesAfterPost()
{
    // The header is written at once (inside a button's work, with the rest of it): the console,
    // Gravar and the label request read the check.
    db::saveCachedUpdates(*Q_CabecalhoDetalhes);
}

// Reads the check with FOR UPDATE, so the lock lasts as long as the transaction gravar runs and
// the comparison stays true until the save ends. If the screen read 'A' and another user has
// closed the check since, the row now says 'F' and situacaoAlterada gets that label and user.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::conferirSituacao()
{
    db::Query atual(kAlias);
    atual.setSql(kSqlSituacaoAtual);
    atual.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(idConferencia());
    atual.open();
    const QString agora = atual.isEmpty() ? QString() : atual.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (agora == m_situacao)
        return;
    const QString rotulo = agora == QLatin1String("F")   ? QStringLiteral("Conferência Física")
                           : agora == QLatin1String("C") ? QStringLiteral("Concluído")
                                                         : QStringLiteral("Aguardando");
    situacaoAlterada(rotulo, atual.isEmpty() ? QString() : atual.fieldByName(QStringLiteral("USUARIO")).asString());
}

// Handles a header update refused because someone else changed the same column. It reads the row
// again, puts this user's values back for another try, says who made the change and ends the save
// by throwing.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::conflitoCabecalho(const db::UpdateConflict &conflito)
{
    // Conflicts of other datasets, such as the counting rows, are left to the caller.
    if (conflito.dataset() != Q_CabecalhoDetalhes->objectName())
        return;
    // What the user typed goes back on the header read again.
    const char *const digitados[] = {"CHAVE_ACESSO_NFE", "NUMERO_NOTA_ENTRADA", "SERIE", "CODIGO_FORNECEDOR_NOTA",
                                     "FORNECEDOR_COMPRA_NOTA", "FORNECEDOR_CNPJ_NOTA", "CGC_MATRIZ_NOTA"};
    // Copied before the reopening, which discards the edited row. The positions match those of
    // digitados, and the loop below relies on that.
    QList<QVariant> valores;
    for (const char *field : digitados)
        valores << Q_CabecalhoDetalhes->fieldByName(QLatin1String(field)).value();
    // Besides showing the current data, this renews the old values the UPDATE compares with;
    // without it the next attempt would fail in the same way.
    check::reabrir(*Q_CabecalhoDetalhes);
    const QString usuario = Q_CabecalhoDetalhes->fieldByName(QStringLiteral("USUARIO_ALTERACAO")).asString();
    // If the check no longer exists there is no row to put the values into, and only the message
    // remains.
    if (!Q_CabecalhoDetalhes->isEmpty()) {
        Q_CabecalhoDetalhes->edit();
        for (int i = 0; i < valores.size(); ++i)
            definirCampo(QLatin1String(digitados[i]), valores[i]);
        mostrarCabecalho();
    }
    forms::showMessage(forms::MessageKind::Warning,
                       tr("%1 alterou os dados da nota desta conferência depois que esta tela os leu; nada foi gravado. "
                          "Os dados foram lidos de novo e os que você digitou continuam na tela: confira e grave "
                          "novamente.")
                           .arg(usuario.isEmpty() ? tr("Outro usuário") : usuario),
                       QMessageBox::Ok, this);
    throw platform::SilentAbort();
}

// Closes or reopens the check, as m_fechar says. The steps that can refuse without touching the
// database come first, then the counts are saved, and the situation changes last.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::B_ConferirClick()
{
    // Comes first, so a count still in an open editor is part of what is checked and saved.
    aplicarEditorAberto();
    // A key typed in and not yet left behind is checked as leaving the box would.
    if (m_chaveAlterada)
        Edit_ChaveNFEExit();
    // Applies to reopening as well as closing.
    exigirRedespachoAceito();

    const QString situacao = m_fechar ? QStringLiteral("F") : QStringLiteral("A");
    validarAntesDeGravar(true);

    // Closing shows the review once the counts are saved, so no row stays locked while the checker
    // decides; the situation follows on its own.
    const double id = idConferencia();
    // False means that no count is above zero. Header and counts are saved by then, but the
    // situation has not changed, and the refusal below ends the click.
    if (!gravarConferido(id, situacao)) {
        // The header stays in edit state, as the screen keeps it while the user works.
        if (!cabecalhoEditando() && !Q_CabecalhoDetalhes->isEmpty())
            Q_CabecalhoDetalhes->edit();
        recusar(tr("Atenção! Nenhuma \"Quantidade Conferida\" foi informada!"), nullptr);
    }
    if (m_fechar) {
        // Throws if the user does not confirm, which leaves the check open with its counts already
        // saved.
        revisarFechamento();
        gravar([&] {
            // Compared again because the first save released its lock, and the check may have
            // changed while the review was on screen.
            conferirSituacao();
            gravarSituacao(id, situacao);
        });
    }
    // Reached only when every save succeeded, so the remembered situation matches the stored one.
    m_situacao = situacao;

    // Closing ends the screen; reopening stays on it and reloads everything, which turns counting
    // back on.
    if (m_fechar)
        fechar();
    else
        FormShow();
}

// Only orders with REDESPACHO equal to 1 are tested. 'R' gets its own message, and any other value
// but 'A', including the 'P' that stands for no situation, counts as not yet accepted.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::exigirRedespachoAceito()
{
    if (Q_CabecalhoDetalhes->fieldByName(QStringLiteral("REDESPACHO")).asFloat() == 1) {
        const QString redespacho = SituacaoRedespacho();
        if (redespacho == QLatin1String("R"))
            recusar(tr("Operação não permitida! O Redespacho desta Ordem de Compra foi Recusado! "), nullptr);
        if (redespacho != QLatin1String("A"))
            recusar(tr("Operação não permitida! Esta Ordem de Compra é de Redespacho e não passou pela Tela de "
                       "Controle para o Aceite!"),
                    nullptr);
    }
}

// Saves header, counts, a missing invoice link and, when reopening, the new situation in one piece
// of work. Returns false when nothing was counted.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::gravarConferido(double id, const QString &situacao)
{
    bool semQuantidade = false;
    gravar([&] {
        gravarCabecalhoEItens();

        db::Query &h = *Q_CabecalhoDetalhes;
        // The link is only sought when number, series and supplier are known and the header shows
        // none yet.
        if (!vazio(h.fieldByName(kNumero)) && !vazio(h.fieldByName(kSerie)) && !vazio(h.fieldByName(kFornecedorNota))
            && vazio(h.fieldByName(kSequencial)))
            VincularNotaEntrada();

        // Asked after the counts were written in the same work, so it includes what the user has
        // just entered.
        if (!PossuiQuantidadeConferida(id)) {
            semQuantidade = true;
            // Leaves only the lambda, and without an exception, so the header and counts saved so
            // far are kept.
            return;
        }
        // Closing skips this: its situation is written by B_ConferirClick after the review.
        if (!m_fechar)
            gravarSituacao(id, situacao);
    });
    return !semQuantidade;
}

// User and date are sent for a reopening too; the statement ignores them unless the situation is
// 'F'.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::gravarSituacao(double id, const QString &situacao)
{
    db::Query atualiza(kAlias);
    atualiza.setSql(kSqlSituacaoFechamento);
    atualiza.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
    atualiza.paramByName(QStringLiteral("USUARIO_FECHAMENTO")).setAsString(GetUsuarioBanco());
    // Only the day is kept; the time of closing is dropped.
    atualiza.paramByName(QStringLiteral("DATA_FECHAMENTO")).setAsDate(GetDataHoraServidor().date());
    atualiza.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC")).setAsFloat(id);
    atualiza.execSql();
}

// Saves without changing the situation and closes the screen if all went well. The order's
// redispatch and the counted quantity are not tested here, unlike in B_ConferirClick.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::B_GravarClick()
{
    aplicarEditorAberto();
    if (m_chaveAlterada)
        Edit_ChaveNFEExit();

    // An open check may keep a draft; a closed one keeps only invoice data that passes.
    validarAntesDeGravar(!m_fechar);
    // A failing invoice link is shown as "Erro:" with its message once the work is undone.
    std::optional<QString> erroVinculo;
    try {
        gravar([&] {
            gravarCabecalhoEItens();

            db::Query &h = *Q_CabecalhoDetalhes;
            // Compares the header with the invoice data held in the screen's members. If number,
            // series and supplier are all the same, the link is left as it is and not searched
            // again.
            const bool inalterada = h.fieldByName(kNumero).asFloat() == Numero_Nota_Entrada
                                    && h.fieldByName(kSerie).asString() == Serie
                                    && h.fieldByName(kFornecedorNota).asFloat() == Codigo_Fornecedor_Nota;
            if (inalterada)
                return;
            try {
                VincularNotaEntrada();
            } catch (const db::DbError &e) {
                // A lost connection or a lock timeout says nothing about the invoice, so it is not
                // reported as a link error and travels on as an ordinary database failure.
                if (!e.isConnectionLost() && !e.isLockTimeout())
                    erroVinculo = e.message();
                // Thrown on so that gravar undoes header and counts as well; swallowing it here
                // would save them without the link.
                throw;
            }
        });
    } catch (const db::DbError &) {
        // Without a recorded link error the failure came from elsewhere in the save and goes on to
        // the caller.
        if (!erroVinculo)
            throw;
        forms::showMessage(forms::MessageKind::Warning, tr("Erro:%1").arg(*erroVinculo), QMessageBox::Ok, this);
        // The screen stays open with the user's data, since nothing was saved.
        return;
    }
    fechar();
}

// Declining throws, so B_ConferirClick stops before the situation is written.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::revisarFechamento()
{
    db::Query &h = *Q_CabecalhoDetalhes;
    if (!check::RevisaoFechamento::confirmarCompra(idConferencia(), h.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat(),
                                                   h.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat(), this))
        throw platform::SilentAbort();
}

// Decided by the document box alone: with a number in it the answer is yes, and with only a key or
// counts entered it is no.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::deveGravarAoSair() const
{
    return !Edt_Documento->text().trimmed().isEmpty();
}
