/*
 * Stores each label's print record and moves it from pending ('P') to printed ('I') or undone
 * ('D'). gravarRegistroImpressao inserts the record with its steps and sends as JSON, the two
 * marking functions close it, and the two reading functions rebuild pending labels from it. The
 * JSON written here is what a later process depends on, so its shape must stay readable for
 * records already stored.
 */
#include "labels/RegistroImpressao.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "labels/PassoEtiqueta.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueText.h"

namespace {

// The insert does not name situacao, so the table itself supplies it; the statements below look
// for 'P'.
const QStringList kInsere{
    QStringLiteral(" insert into /*PRG #8214*/ voran_pcp.etiqueta_impressao "),
    QStringLiteral("   (estacao, job, iteracao, numero_caixa, id_lote_entrada, sequencial_produto, peso, quantidade, "),
    QStringLiteral("    id_layout, id_layout_secundario, porta, usa_spool, passos, envios) "),
    QStringLiteral(" values (:estacao, CAST(:job AS uuid), :iteracao, :numero_caixa, :id_lote_entrada, :sequencial_produto, :peso, "),
    QStringLiteral("         :quantidade, :id_layout, :id_layout_secundario, :porta, :usa_spool, CAST(:passos AS jsonb), CAST(:envios AS jsonb)) "),
    QStringLiteral(" returning id_etiqueta_impressao "),
};

// The test on 'P' makes the change one-way: a record already printed or undone matches no row, and
// the row count of 0 tells the caller so.
const QStringList kSituacao{
    QStringLiteral(" update /*PRG #8214*/ voran_pcp.etiqueta_impressao "),
    QStringLiteral("    set situacao = :situacao, motivo = :motivo, data_situacao = LOCALTIMESTAMP(3) "),
    QStringLiteral("  where id_etiqueta_impressao = :id and situacao = 'P' "),
};

// Shared start of both pending queries, each adding its own where. The left join keeps a label
// whose product is not found; its produto then comes out as "-", since the trim takes the spaces
// off " - ".
const QString kColunasPendente = QStringLiteral(
    " select /*PRG #8214*/ r.id_etiqueta_impressao, r.numero_caixa, r.peso, r.data_criacao, r.passos::text passos, "
    "        r.envios::text envios, trim(coalesce(p.codigo_produto, '') || ' - ' || coalesce(p.descricao, '')) produto "
    "   from voran_pcp.etiqueta_impressao r "
    "   left join voran_ven.produto p on p.sequencial_produto = r.sequencial_produto ");

QString jsonTexto(const QJsonArray &a) { return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)); }

// Text that does not parse as a JSON array gives an empty array, not an error.
QJsonArray jsonArray(const QString &texto) { return QJsonDocument::fromJson(texto.toUtf8()).array(); }

// Reads the row the query stands on; moving the cursor is left to the caller.
EtiquetaPendente pendenteDaLinha(db::Query &q)
{
    EtiquetaPendente p;
    p.id = q.fieldByName(QStringLiteral("id_etiqueta_impressao")).asInteger();
    p.numeroCaixa = q.fieldByName(QStringLiteral("numero_caixa")).asString();
    p.produto = q.fieldByName(QStringLiteral("produto")).asString();
    p.peso = q.fieldByName(QStringLiteral("peso")).asFloat();
    p.data = q.fieldByName(QStringLiteral("data_criacao")).asDateTime();
    p.passos = jsonArray(q.fieldByName(QStringLiteral("passos")).asString());
    for (const QJsonValue &v : jsonArray(q.fieldByName(QStringLiteral("envios")).asString()))
        p.envios.push_back(EnvioEtiqueta::deJson(v.toObject()));
    return p;
}

// The type is set first so that a null parameter still goes out as a number.
void atribuirOuNulo(db::Param &p, const QVariant &v)
{
    p.setDataType(db::DataType::Float);
    if (v.isNull())
        p.clear();
    else
        p.setAsFloat(v.toDouble());
}

} // namespace

void gravarRegistroImpressao(const QString &alias, RegistroImpressao &registro, const TEtiqueta &e, const QString &estacao,
                             const QUuid &job)
{
    // The sends are stored as they were built, which lets a recovery print the label without the
    // job's data.
    QJsonArray envios;
    for (const EnvioEtiqueta &envio : registro.envios)
        envios.append(envio.json());
    db::Query q(alias);
    q.setSql(kInsere);
    q.paramByName(QStringLiteral("estacao")).setAsString(estacao);
    q.paramByName(QStringLiteral("job")).setAsString(job.toString(QUuid::WithoutBraces));
    q.paramByName(QStringLiteral("iteracao")).setAsInteger(e.iteracaoEtiquetas);
    q.paramByName(QStringLiteral("numero_caixa")).setAsString(e.numeroCaixa);
    // A job that writes its own lot entry records the id generated for this label; otherwise the
    // id the job came with is kept, or null.
    atribuirOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), e.geraLoteEntrada ? e.idLoteEntradaGerado : e.idLoteEntrada);
    q.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(e.sequencialProduto);
    q.paramByName(QStringLiteral("peso")).setAsFloat(double(e.pesoLiquido));
    q.paramByName(QStringLiteral("quantidade")).setAsInteger(e.qtdPC);
    q.paramByName(QStringLiteral("id_layout")).setAsFloat(e.idLayoutImpressao);
    q.paramByName(QStringLiteral("id_layout_secundario")).setAsFloat(e.idLayoutImpressaoSecundaria);
    q.paramByName(QStringLiteral("porta")).setAsString(e.portaImpressora);
    q.paramByName(QStringLiteral("usa_spool")).setAsBoolean(e.usaSpoolImpressora);
    q.paramByName(QStringLiteral("passos")).setAsString(jsonTexto(registro.passos));
    q.paramByName(QStringLiteral("envios")).setAsString(jsonTexto(envios));
    // Opened as a query, not executed, because the insert returns the new id as a row.
    q.open();
    // From here on gravado() is true for this label.
    registro.id = q.fieldByName(QStringLiteral("id_etiqueta_impressao")).asInteger();
}

namespace {

// Returns how many rows changed: 1 when the record was pending, 0 when it was not.
int mudarSituacao(const QString &alias, const QVariant &id, const char *situacao, const QString &motivo)
{
    db::Query q(alias);
    q.setSql(kSituacao);
    q.paramByName(QStringLiteral("situacao")).setAsString(QLatin1String(situacao));
    db::Param &m = q.paramByName(QStringLiteral("motivo"));
    m.setDataType(db::DataType::String);
    // No reason is stored as null, which is the case for printed labels; a longer reason is cut to
    // its first 4000 characters.
    if (motivo.isEmpty())
        m.clear();
    else
        m.setAsString(motivo.left(4000));
    q.paramByName(QStringLiteral("id")).setAsInteger(id.toLongLong());
    return q.execSql();
}

} // namespace

bool marcarEtiquetaImpressa(const QString &alias, const QVariant &id, const QJsonArray &passos)
{
    db::JoinedTransaction transacao(db::aliases::resolve(alias));
    // A null id skips the status change and goes straight to stamping. When a record exists but is
    // no longer pending, the return comes before the stamping, so its layouts are not stamped a
    // second time.
    if (!id.isNull() && mudarSituacao(alias, id, "I", QString()) == 0)
        return false;
    // Stamped before the commit, so an error here takes the change to 'I' back with it.
    carimbarLayoutsImpressos(alias, passos);
    transacao.commit();
    return true;
}

void marcarEtiquetaDesfeita(const QString &alias, const QVariant &id, const QString &motivo)
{
    // The row count is dropped, so a caller that must know whether the label was still pending
    // locks it first with travarEtiquetaPendente, as desfazerEtiquetaPendente does.
    mudarSituacao(alias, id, "D", motivo);
}

std::vector<EtiquetaPendente> lerEtiquetasPendentes(const QString &alias, const QString &estacao)
{
    db::Query q(alias);
    q.setSql(kColunasPendente + QStringLiteral(" where r.estacao = :estacao and r.situacao = 'P' order by r.id_etiqueta_impressao"));
    q.paramByName(QStringLiteral("estacao")).setAsString(estacao);
    q.open();
    std::vector<EtiquetaPendente> pendentes;
    for (q.first(); !q.eof(); q.next())
        pendentes.push_back(pendenteDaLinha(q));
    return pendentes;
}

std::optional<EtiquetaPendente> travarEtiquetaPendente(const QString &alias, qint64 id)
{
    db::Query q(alias);
    // The lock names r alone because PostgreSQL refuses FOR UPDATE on the nullable side of an
    // outer join, which is where p stands. It lasts as long as the transaction, so the caller
    // needs one open.
    q.setSql(kColunasPendente + QStringLiteral(" where r.id_etiqueta_impressao = :id and r.situacao = 'P' for update of r"));
    q.paramByName(QStringLiteral("id")).setAsInteger(id);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return pendenteDaLinha(q);
}
