/*
 * Writes the production entry of a labelled box and whatever hangs on it: the closing of a
 * reprocessed entry, the links from internal labels and the automatic production record. Each part
 * reports what it changed, and GerarLoteEntrada gathers this into one JSON note.
 * desfazerLoteEntrada later reads the note and reverses the parts from last to first, with the
 * entry itself at the end. The entry's number is drawn before anything is written, because the
 * insert, the links and the production record all carry it. A change to what a part writes
 * therefore needs a matching change in the note and in the undo.
 */
#include <QDate>
#include <QJsonArray>

#include "labels/PassoEtiqueta.h"
#include "labels/Parametros.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/NumberPicture.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

namespace {

// The production, expiry and printing dates are bound with their time of day, and date_trunc cuts
// them to midnight here. Column list and value list run in the same order, so a new column needs
// its parameter at the same place in the second list and a binding in inserirLoteEntrada.
const QStringList kInsereLoteEntrada{
    QStringLiteral(" INSERT INTO /*PRG #8214*/ voran_pcp.lote_entrada "),
    QStringLiteral(" ( id_lote_entrada, "),
    QStringLiteral("   numero_caixa, "),
    QStringLiteral("   data_producao, "),
    QStringLiteral("   sequencial_produto, "),
    QStringLiteral("   peso, "),
    QStringLiteral("   tipo_movimento, "),
    QStringLiteral("   especie_movimento, "),
    QStringLiteral("   id_parametro_lote, "),
    QStringLiteral("   data_validade, "),
    QStringLiteral("   quantidade, "),
    QStringLiteral("   tipo_embalagem, "),
    QStringLiteral("   tara_total, "),
    QStringLiteral("   reimpressao, "),
    QStringLiteral("   producao, "),
    QStringLiteral("   reprocessamento, "),
    QStringLiteral("   tara_embalagem, "),
    QStringLiteral("   tara_caixa, "),
    QStringLiteral("   id_tabela_pcp, "),
    QStringLiteral("   id_idioma, "),
    QStringLiteral("   id_item_tabela_pcp, "),
    QStringLiteral("   data_impressa, "),
    QStringLiteral("   data_abate, "),
    QStringLiteral("   id_lote_anterior, "),
    QStringLiteral("   data_congelamento, "),
    QStringLiteral("   sexo, "),
    QStringLiteral("   codigo_sif, "),
    QStringLiteral("   id_local_producao, "),
    QStringLiteral("   id_linha_producao, "),
    QStringLiteral("   id_ordem_venda, "),
    QStringLiteral("   id_pallet, "),
    QStringLiteral("   nome_terminal, "),
    QStringLiteral("   peso_padrao_real, "),
    QStringLiteral("   ID_PROCESSO, "),
    QStringLiteral("   AGRUPARPROCESSO, "),
    QStringLiteral("   UTILIZA_PROCESSO_PRODUCAO, "),
    QStringLiteral("   QTDE_VARA, "),
    QStringLiteral("   ID_RECIPIENTE_INDUSTRIAL, "),
    QStringLiteral("   TARA_TOTAL_VARA, "),
    QStringLiteral("   PESO_RECIPIENTE, "),
    QStringLiteral("   ID_RECEPCAO_ORIGEM, "),
    QStringLiteral("   ID_RASTREIO_ORIGEM ) "),
    QStringLiteral(" VALUES "),
    QStringLiteral(" ( :id_lote_entrada, "),
    QStringLiteral("   :numero_caixa, "),
    QStringLiteral("   date_trunc('day', :data_producao), "),
    QStringLiteral("   :sequencial_produto, "),
    QStringLiteral("   :peso, "),
    QStringLiteral("   :tipo_movimento, "),
    QStringLiteral("   :especie_movimento, "),
    QStringLiteral("   :id_parametro_lote, "),
    QStringLiteral("   date_trunc('day', :data_validade), "),
    QStringLiteral("   :quantidade, "),
    QStringLiteral("   :tipo_embalagem, "),
    QStringLiteral("   :tara_total, "),
    QStringLiteral("   :reimpressao, "),
    QStringLiteral("   :producao, "),
    QStringLiteral("   :reprocessamento, "),
    QStringLiteral("   :tara_embalagem, "),
    QStringLiteral("   :tara_caixa, "),
    QStringLiteral("   :id_tabela_pcp, "),
    QStringLiteral("   :id_idioma, "),
    QStringLiteral("   :id_item_tabela_pcp, "),
    QStringLiteral("   date_trunc('day', :data_impressa ), "),
    QStringLiteral("   :data_abate, "),
    QStringLiteral("   :id_lote_anterior, "),
    QStringLiteral("   :data_congelamento, "),
    QStringLiteral("   :sexo, "),
    QStringLiteral("   :codigo_sif, "),
    QStringLiteral("   :id_local_producao, "),
    QStringLiteral("   :id_linha_producao, "),
    QStringLiteral("   :id_ordem_venda, "),
    QStringLiteral("   :id_pallet, "),
    QStringLiteral("   :nome_terminal, "),
    QStringLiteral("   :peso_padrao_real, "),
    QStringLiteral("   :ID_PROCESSO, "),
    QStringLiteral("   :AGRUPARPROCESSO, "),
    QStringLiteral("   :UTILIZA_PROCESSO_PRODUCAO, "),
    QStringLiteral("   :QTDE_VARA, "),
    QStringLiteral("   :ID_RECIPIENTE_INDUSTRIAL, "),
    QStringLiteral("   :TARA_TOTAL_VARA, "),
    QStringLiteral("   :PESO_RECIPIENTE, "),
    QStringLiteral("   :ID_RECEPCAO_ORIGEM, "),
    QStringLiteral("   :ID_RASTREIO_ORIGEM ) "),
};

// Closes the reprocessed entry and books its stock movement, when the entry exists.
const QStringList kReprocessamento{
    QStringLiteral("DO $$ /*PRG #8214*/"),
    QStringLiteral("DECLARE"),
    QStringLiteral("  c record;"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  FOR c IN SELECT l.id_lote_entrada, l.sequencial_produto,"),
    QStringLiteral("                  coalesce(l.codigo_almoxarifado, m.codigo_almoxarifado) codigo_almoxarifado,"),
    QStringLiteral("                  l.numero_caixa, l.data_producao, l.peso, l.tipo_movimento, l.especie_movimento"),
    QStringLiteral("             FROM voran_pcp.lote_entrada l"),
    QStringLiteral("             JOIN voran_ven.produto p ON p.sequencial_produto = l.sequencial_produto"),
    QStringLiteral("             JOIN voran_mat.material m ON m.codigo_material = p.codigo_material"),
    QStringLiteral("            WHERE l.id_lote_entrada = :id_lote_entrada"),
    QStringLiteral("            LIMIT 1"),
    QStringLiteral("  LOOP"),
    QStringLiteral("    UPDATE voran_pcp.lote_entrada"),
    QStringLiteral("       SET reprocessamento = 1, cancelado = 1"),
    QStringLiteral("     WHERE id_lote_entrada = :id_lote_entrada;"),
    QStringLiteral("    CALL voran_pcp.pkg_conta_corrente_lote__incluir(c.id_lote_entrada, NULL, NULL, NULL, NULL, NULL,"),
    QStringLiteral("         c.sequencial_produto, c.codigo_almoxarifado, c.numero_caixa, c.data_producao, c.peso,"),
    QStringLiteral("         c.id_lote_entrada, c.tipo_movimento, c.especie_movimento, NULL, 'S', 0);"),
    QStringLiteral("  END LOOP;"),
    QStringLiteral("END $$"),
};

// Returns the entry the internal label had, which the undo gives back.
const QStringList kLigaEtiquetaInterna{
    QStringLiteral(" UPDATE /*PRG #8214*/ voran_pcp.etiqueta_interna e"),
    QStringLiteral("    SET id_lote_entrada = :id_lote_entrada"),
    QStringLiteral("   FROM (SELECT id_etiqueta_interna, id_lote_entrada FROM voran_pcp.etiqueta_interna"),
    QStringLiteral("          WHERE id_etiqueta_interna = :ID_ETIQUETA_INTERNA FOR UPDATE) a"),
    QStringLiteral("  WHERE e.id_etiqueta_interna = a.id_etiqueta_interna"),
    QStringLiteral(" RETURNING a.id_lote_entrada anterior"),
};

// Read before the entry is closed: its two flags and the highest movement id it has, or 0 when it
// has none. FOR UPDATE locks the entry's row until the transaction ends, so its flags cannot
// change between this read and the closing.
const QStringList kEstadoReprocessado{
    QStringLiteral(" SELECT /*PRG #8214*/ l.reprocessamento, l.cancelado,"),
    QStringLiteral("        (SELECT coalesce(max(c.id_conta_corrente_lote), 0) FROM voran_pcp.conta_corrente_lote c"),
    QStringLiteral("          WHERE c.id_lote_entrada = l.id_lote_entrada) ultimo_movimento"),
    QStringLiteral("   FROM voran_pcp.lote_entrada l WHERE l.id_lote_entrada = :id_lote_entrada FOR UPDATE"),
};

// Finds the movements the closing booked by comparing ids with the highest one seen before it,
// which relies on new movements getting higher ids.
const QStringList kMovimentosNovos{
    QStringLiteral(" SELECT /*PRG #8214*/ id_conta_corrente_lote FROM voran_pcp.conta_corrente_lote"),
    QStringLiteral("  WHERE id_lote_entrada = :id_lote_entrada AND id_conta_corrente_lote > :ultimo"),
};

// Puts back the flags as they were read, rather than assuming both were 0 before the closing.
const QStringList kRestauraReprocessado{
    QStringLiteral(" UPDATE /*PRG #8214*/ voran_pcp.lote_entrada"),
    QStringLiteral("    SET reprocessamento = :reprocessamento, cancelado = :cancelado"),
    QStringLiteral("  WHERE id_lote_entrada = :id_lote_entrada"),
};

// Deletes a single movement by its own id, so movements the entry had before the label stay
// untouched.
const QString kExcluiMovimento = QStringLiteral(" DELETE /*PRG #8214*/ FROM voran_pcp.conta_corrente_lote WHERE id_conta_corrente_lote = :id");
const QString kExcluiProducaoAutomatica =
    QStringLiteral(" DELETE /*PRG #8214*/ FROM voran_pcp.producao_automatica WHERE id_producao_automatica = :id");
// Gives the internal label back the entry it had before, which may be null when it had none.
const QString kDesligaEtiquetaInterna = QStringLiteral(
    " UPDATE /*PRG #8214*/ voran_pcp.etiqueta_interna SET id_lote_entrada = :anterior WHERE id_etiqueta_interna = :id");

// The box's entry goes under the cancellation mark, which the database logs with the reason.
const QStringList kExcluiLoteEntrada{
    QStringLiteral("DO $$ /*PRG #8214*/"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '1', false);"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_motivo_nao_impressao', :motivo, false);"),
    QStringLiteral("  DELETE FROM voran_pcp.lote_entrada WHERE id_lote_entrada = :id_lote_entrada;"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);"),
    QStringLiteral("EXCEPTION WHEN OTHERS THEN"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);"),
    QStringLiteral("  RAISE;"),
    QStringLiteral("END $$"),
};

// The id is drawn in a statement of its own so that the program knows it and can note it for the
// undo.
const QString kSequenciaProducaoAutomatica =
    QStringLiteral(" select /*PRG #8214*/ nextval('voran_pcp.sq_producao_automatica') id_producao_automatica");

// The creation time and user come from the database session, not from the terminal;
// LOCALTIMESTAMP(0) keeps whole seconds.
const QStringList kInsereProducaoAutomatica{
    QStringLiteral(" insert into /*PRG #8214*/ voran_pcp.producao_automatica "),
    QStringLiteral("   (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao, "),
    QStringLiteral("    data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, origem_automatica) "),
    QStringLiteral(" values "),
    QStringLiteral("   (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada, :data_producao, "),
    QStringLiteral("    LOCALTIMESTAMP(0), session_user, :string_plc, :mensagem_erro, :id_tabela_pcp, 0) "),
};

// Empty texts are stored as null, as the ERP's database always did.
void atribuirTextoOuNulo(db::Param &p, const QString &v)
{
    // The type is set before the value because the null branch gives no value that would show it.
    p.setDataType(db::DataType::String);
    if (v.isEmpty())
        p.clear();
    else
        p.setAsString(v);
}

// Null and a value whose text is empty both end as null, by way of the overload above.
void atribuirTextoOuNulo(db::Param &p, const QVariant &v)
{
    atribuirTextoOuNulo(p, v.isNull() ? QString() : db::valueText(v));
}

// Accepts the shapes a date may arrive in: a QDate, a QDateTime, or a number counting days as
// TDateTime does. The time of day is dropped in each case, so 45000.75 is stored as the same date
// as 45000.
void atribuirDataOuNulo(db::Param &p, const QVariant &v)
{
    p.setDataType(db::DataType::Date);
    if (v.isNull()) {
        p.clear();
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::QDate: p.setAsDate(v.toDate()); break;
    case QMetaType::QDateTime: p.setAsDate(v.toDateTime().date()); break;
    default: p.setAsDate(platform::fromTDateTime(v.toDouble()).date());
    }
}

// For fields where 0 stands for "not given": 0 becomes null and 3.5 stays 3.5, so the column does
// not hold a zero that looks like a real id or weight.
QVariant nuloSeZero(double v) { return v == 0 ? QVariant() : QVariant(v); }

// Text that is no number also converts to 0 and so becomes null; other values pass through in
// their own type.
QVariant nuloSeZero(const QVariant &v) { return v.isNull() || v.toDouble() == 0 ? QVariant() : v; }

// The box's production lot entry, under the number drawn for it.
void inserirLoteEntrada(const QString &alias, const TEtiqueta &etiqueta)
{
    db::Query q(alias);
    q.setSql(kInsereLoteEntrada);
    // Shortens the lookup by name. The names below must match the placeholders of
    // kInsereLoteEntrada, so a placeholder added there needs a line here.
    auto p = [&q](const char *name) -> db::Param & { return q.paramByName(QLatin1String(name)); };
    auto dataHora = [](double t) { return platform::fromTDateTime(t); };
    // The number must already be drawn: a null variant would convert to 0 here instead of raising
    // an error.
    p("id_lote_entrada").setAsFloat(etiqueta.idLoteEntradaGerado.toDouble());
    atribuirTextoOuNulo(p("numero_caixa"), etiqueta.numeroCaixa);
    p("data_producao").setAsDateTime(dataHora(etiqueta.dataProducao));
    p("sequencial_produto").setAsFloat(etiqueta.sequencialProduto);
    p("peso").setAsFloat(double(etiqueta.pesoLiquido));
    p("tipo_movimento").setAsFloat(etiqueta.tipoMovimento);
    atribuirTextoOuNulo(p("especie_movimento"), etiqueta.especieMovimento);
    p("id_parametro_lote").setAsFloat(etiqueta.idParametroLote);
    p("data_validade").setAsDateTime(dataHora(etiqueta.dataValidade));
    p("quantidade").setAsInteger(etiqueta.qtdPC);
    atribuirNumeroOuNulo(p("tipo_embalagem"), etiqueta.tipoEmbalagem);
    p("tara_total").setAsFloat(double(etiqueta.tara));
    p("reimpressao").setAsInteger(etiqueta.reimpressao);
    p("producao").setAsInteger(etiqueta.producao);
    p("reprocessamento").setAsInteger(etiqueta.reprocessamento);
    p("tara_embalagem").setAsFloat(double(etiqueta.taraEmbalagem));
    p("tara_caixa").setAsFloat(double(etiqueta.taraCaixa));
    atribuirNumeroOuNulo(p("id_tabela_pcp"), etiqueta.idTabelaPcp);
    atribuirNumeroOuNulo(p("id_idioma"), etiqueta.idIdioma);
    atribuirNumeroOuNulo(p("id_item_tabela_pcp"), etiqueta.idItemTabelaPcp);
    p("data_impressa").setAsDateTime(dataHora(etiqueta.dataImpressa));
    atribuirDataOuNulo(p("data_abate"), etiqueta.dataAbate);
    // This is the same id that reprocessar closes afterwards, so the new entry points back to the
    // one it replaces.
    atribuirNumeroOuNulo(p("id_lote_anterior"), etiqueta.idLoteAnteriorRep);
    atribuirDataOuNulo(p("data_congelamento"), etiqueta.dataCongelamento);
    atribuirTextoOuNulo(p("sexo"), etiqueta.sexo);
    atribuirTextoOuNulo(p("codigo_sif"), etiqueta.codigoSif);
    atribuirNumeroOuNulo(p("id_local_producao"), etiqueta.idLocalProducao);
    p("id_linha_producao").setAsFloat(double(etiqueta.idLinhaProducao));
    atribuirNumeroOuNulo(p("id_ordem_venda"), etiqueta.idOrdemVenda);
    atribuirNumeroOuNulo(p("id_pallet"), etiqueta.idPallet);
    atribuirTextoOuNulo(p("nome_terminal"), etiqueta.nomeTerminal);
    // Zero means absent for this weight and for the process, container, reception and tracing ids
    // below. The rod quantity, its tare and the container weight are instead stored as they come,
    // zero included.
    atribuirNumeroOuNulo(p("peso_padrao_real"), nuloSeZero(etiqueta.pesoPadraoReal));
    atribuirNumeroOuNulo(p("ID_PROCESSO"), nuloSeZero(etiqueta.idProcesso));
    atribuirTextoOuNulo(p("AGRUPARPROCESSO"), etiqueta.agruparProcesso);
    p("UTILIZA_PROCESSO_PRODUCAO").setAsFloat(etiqueta.utilizaProcessoProducao ? 1 : 0);
    p("QTDE_VARA").setAsFloat(etiqueta.qtdeVara);
    atribuirNumeroOuNulo(p("ID_RECIPIENTE_INDUSTRIAL"), nuloSeZero(etiqueta.idRecipienteIndustrial));
    p("TARA_TOTAL_VARA").setAsFloat(etiqueta.taraTotalVara);
    p("PESO_RECIPIENTE").setAsFloat(etiqueta.pesoRecipiente);
    atribuirNumeroOuNulo(p("ID_RECEPCAO_ORIGEM"), nuloSeZero(etiqueta.idRecepcaoOrigem));
    atribuirNumeroOuNulo(p("ID_RASTREIO_ORIGEM"), nuloSeZero(etiqueta.idRastreioOrigem));
    q.execSql();
}

// Records the box as the line's automatic production: the pre-label read, its pieces and the weight.
double registrarProducaoAutomatica(const QString &alias, const TEtiqueta &etiqueta)
{
    // The block ends the sequence query before the insert starts; only the id outlives it.
    double idProducao = 0;
    {
        db::Query q(alias);
        q.setSql(kSequenciaProducaoAutomatica);
        q.open();
        idProducao = q.fieldByName(QStringLiteral("id_producao_automatica")).asFloat();
    }
    // Joins the reading, the pieces in at least two digits and the weight times 1000, parted by
    // percent signs. A reading "A1" with 5 pieces and a weight of 12.5 gives "A1%05%12500g".
    const QString plc = etiqueta.PreEtiquetasLeitura + QLatin1Char('%')
                        + platform::formatPicture(QStringLiteral("00"), etiqueta.PreEtiquetaQtdePecas)
                        + QLatin1Char('%') + db::numberText(double(etiqueta.pesoLiquido * 1000)) + QLatin1Char('g');
    db::Query q(alias);
    q.setSql(kInsereProducaoAutomatica);
    q.paramByName(QStringLiteral("id_producao_automatica")).setAsFloat(idProducao);
    q.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(double(etiqueta.idLinhaProducao));
    q.paramByName(QStringLiteral("id_pre_etiqueta")).setAsFloat(etiqueta.PreEtiquetaID);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), etiqueta.idLoteEntradaGerado);
    q.paramByName(QStringLiteral("data_producao")).setAsDateTime(platform::fromTDateTime(etiqueta.dataProducao));
    q.paramByName(QStringLiteral("string_plc")).setAsString(plc);
    // The column is named for errors, but what goes in here is a plain note that the entry was
    // generated.
    q.paramByName(QStringLiteral("mensagem_erro")).setAsString(QStringLiteral("Gerado Lote Entrada (Saída de Produção)"));
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_tabela_pcp")), etiqueta.idTabelaPcp);
    q.execSql();
    // The caller notes this id, and the undo deletes the record by it.
    return idProducao;
}

// Closes the reprocessed entry and books its movement; notes what the entry held and the
// movements it got. Nothing when the entry does not exist.
QJsonValue reprocessar(const QString &alias, const QVariant &idAnterior)
{
    // Works in three steps whose order matters: read the old state, close the entry, then list the
    // movements that came after. Read later, the flags would already be 1 and the new movements
    // could not be told from the old.
    QJsonObject feito;
    double ultimo = 0;
    {
        db::Query q(alias);
        q.setSql(kEstadoReprocessado);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), idAnterior);
        q.open();
        // The null value tells the caller that there was nothing to close, and it then leaves
        // "reprocessado" out of the note.
        if (q.isEmpty())
            return {};
        feito = {{QStringLiteral("id_lote_entrada"), idAnterior.toDouble()},
                 {QStringLiteral("reprocessamento"), q.fieldByName(QStringLiteral("reprocessamento")).asFloat()},
                 {QStringLiteral("cancelado"), q.fieldByName(QStringLiteral("cancelado")).asFloat()}};
        // The mark between old and new movements: if the highest id is 40 and the closing books
        // 41, only 41 is noted. With no earlier movement the mark is 0.
        ultimo = q.fieldByName(QStringLiteral("ultimo_movimento")).asFloat();
    }
    {
        // The block joins the entry to its product and material; if either is missing its loop
        // does not run, the flags stay as they were and the movement list below comes out empty.
        db::Query q(alias);
        q.setSql(kReprocessamento);
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), idAnterior);
        q.execSql();
    }
    db::Query q(alias);
    q.setSql(kMovimentosNovos);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), idAnterior);
    q.paramByName(QStringLiteral("ultimo")).setAsFloat(ultimo);
    q.open();
    QJsonArray movimentos;
    for (q.first(); !q.eof(); q.next())
        movimentos.append(q.fieldByName(QStringLiteral("id_conta_corrente_lote")).asFloat());
    feito.insert(QStringLiteral("movimentos"), movimentos);
    return feito;
}

// Serves the delete statements whose only placeholder is :id; the parameter is looked up under
// exactly that name.
void executarComId(const QString &alias, const QString &sql, double id)
{
    db::Query q(alias);
    q.setSql(sql);
    q.paramByName(QStringLiteral("id")).setAsFloat(id);
    q.execSql();
}

} // namespace

// Writes the entry first and its dependants after it, since they refer to its number. An exception
// in any of these parts ends the step with a single reason and message, whichever part raised it.
ResultadoEtiqueta TGeraEtiquetaTesteira::GerarLoteEntrada()
{
    const QString &alias = dataBaseNameThread;
    // Set before the insert, which stores it in the entry's producao column.
    etiqueta.producao = 1;
    try {
        // Cleared first: a failed draw must not leave the previous label's entry to be undone.
        etiqueta.idLoteEntradaGerado = QVariant();
        etiqueta.idLoteEntradaGerado = GetSequencial(QStringLiteral("voran_pcp.sq_lote_entrada"));

        inserirLoteEntrada(alias, etiqueta);
        QJsonObject feito{{QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntradaGerado.toDouble()}};
        // Noted as soon as the entry exists, before the optional parts run, so the note already
        // names the entry if one of them fails.
        anotar(feito);

        if (etiqueta.reprocessamento == 1) {
            // Runs only for a label marked as reprocessing; a previous entry that is not found is
            // no error and the step goes on.
            const QJsonValue reprocessado = reprocessar(alias, etiqueta.idLoteAnteriorRep);
            if (!reprocessado.isUndefined() && !reprocessado.isNull())
                feito.insert(QStringLiteral("reprocessado"), reprocessado);
        }

        // An empty array is not noted; the undo reads a missing key as an empty list, so both mean
        // the same to it.
        if (const QJsonArray internas = ligarEtiquetasInternas(); !internas.isEmpty())
            feito.insert(QStringLiteral("internas"), internas);

        if (etiqueta.geraProducaoAutomatica)
            feito.insert(QStringLiteral("producao_automatica"), registrarProducaoAutomatica(alias, etiqueta));
        // Hands over the full note, this time with the optional parts. The undo depends on these
        // keys, so one renamed here must be renamed there.
        anotar(feito);
    } catch (const std::exception &e) {
        // The same text serves as the undo's reason and as the operator's message, the latter in
        // font size 12.
        const QString mensagem = tr("Problemas ao gerar Etiqueta Testeira! \r") + platform::messageOf(e);
        return ResultadoEtiqueta::encerrar(MotivoCancelamento::LoteEntrada, mensagem, {mensagem, 12});
    }
    return ResultadoEtiqueta::seguir();
}

// Goes backwards through what GerarLoteEntrada did: automatic production, internal labels,
// reprocessed entry, and last the entry itself. That way the production record and the internal
// labels no longer carry the entry's id when it is deleted.
void desfazerLoteEntrada(const QString &alias, const QJsonObject &feito, const QString &motivo)
{
    // The key exists only when the label recorded automatic production, so its presence decides,
    // not its value.
    if (feito.contains(QStringLiteral("producao_automatica")))
        executarComId(alias, kExcluiProducaoAutomatica, feito.value(QStringLiteral("producao_automatica")).toDouble());
    for (const QJsonValue &v : feito.value(QStringLiteral("internas")).toArray()) {
        const QJsonObject interna = v.toObject();
        db::Query q(alias);
        q.setSql(kDesligaEtiquetaInterna);
        // A JSON null turns into a null variant here, so a label that had no entry goes back to
        // null and not to 0.
        atribuirNumeroOuNulo(q.paramByName(QStringLiteral("anterior")), interna.value(QStringLiteral("anterior")).toVariant());
        q.paramByName(QStringLiteral("id")).setAsFloat(interna.value(QStringLiteral("id")).toDouble());
        q.execSql();
    }
    // Without a reprocessed entry the value reads as an empty object and the whole block is
    // skipped.
    if (const QJsonObject r = feito.value(QStringLiteral("reprocessado")).toObject(); !r.isEmpty()) {
        for (const QJsonValue &movimento : r.value(QStringLiteral("movimentos")).toArray())
            executarComId(alias, kExcluiMovimento, movimento.toDouble());
        // The booked movements are gone by now, and the flags return to the noted values, which
        // reopens the entry only if it was open before.
        db::Query q(alias);
        q.setSql(kRestauraReprocessado);
        q.paramByName(QStringLiteral("reprocessamento")).setAsFloat(r.value(QStringLiteral("reprocessamento")).toDouble());
        q.paramByName(QStringLiteral("cancelado")).setAsFloat(r.value(QStringLiteral("cancelado")).toDouble());
        q.paramByName(QStringLiteral("id_lote_entrada")).setAsFloat(r.value(QStringLiteral("id_lote_entrada")).toDouble());
        q.execSql();
    }
    // The deletion runs between switching the cancellation mark on and off. The mark is set with
    // set_config's last argument false, so it belongs to the session and would outlast the
    // transaction; without the reset, later deletions on the same connection would still run under
    // it.
    db::Query q(alias);
    q.setSql(kExcluiLoteEntrada);
    q.paramByName(QStringLiteral("id_lote_entrada")).setAsFloat(feito.value(QStringLiteral("id_lote_entrada")).toDouble());
    q.paramByName(QStringLiteral("motivo")).setAsString(motivo);
    q.execSql();
}

// The internal labels the screen lists get the box's entry.
QJsonArray TGeraEtiquetaTesteira::ligarEtiquetasInternas()
{
    // Works in three stages: collect the ids on the screen's thread, update the labels through
    // this thread's own connection, then have the screen's query read again. Returns each linked
    // label with the entry it had before.
    QJsonArray ligadas;
    const QString &alias = dataBaseNameThread;
    // The screen's query is read and reopened on its own thread; the updates run here.
    struct Internas
    {
        // Tells a closed query from an open one without rows: the closed one is left alone, the
        // open one is still refreshed at the end.
        bool aberta = false;
        QList<double> ids;
    };
    const auto internas = std::make_shared<Internas>(); // outlives a step the module cut short
    // Only the ids are copied out, so no dataset of the screen is touched while the updates run. A
    // missing or inactive query leaves the list empty and the flag false.
    sincronizar([q = etiqueta.Q_EtiquetaInterna, internas] {
        if (!q || !q->isActive())
            return;
        internas->aberta = true;
        for (q->first(); !q->eof(); q->next())
            internas->ids << q->fieldByName(QStringLiteral("ID")).asFloat();
    });
    if (internas->aberta) {
        for (double id : internas->ids) {
            db::Query q(alias);
            q.setSql(kLigaEtiquetaInterna);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), etiqueta.idLoteEntradaGerado);
            q.paramByName(QStringLiteral("ID_ETIQUETA_INTERNA")).setAsFloat(id);
            // Opened instead of executed because the update returns a row. Its subquery reads the
            // old entry id before the change; returning the updated table's own column would give
            // the new id.
            q.open();
            // No row means that no internal label has this id; nothing was changed, so nothing is
            // noted.
            if (!q.isEmpty()) {
                const db::Field anterior = q.fieldByName(QStringLiteral("anterior"));
                // A label that had no entry is noted with null: id 7 gives {"id": 7, "anterior":
                // null}. Writing 0 instead would make the undo store a 0 it never held.
                ligadas.append(QJsonObject{{QStringLiteral("id"), id},
                                           {QStringLiteral("anterior"), anterior.isNull() ? QJsonValue() : QJsonValue(anterior.asFloat())}});
            }
        }
        // Closing and opening makes the query fetch its rows again. The pointer is tested once
        // more because this is a separate call, made after the updates.
        sincronizar([q = etiqueta.Q_EtiquetaInterna] {
            if (!q)
                return;
            q->close();
            q->open();
        });
    }
    return ligadas;
}
