/*
 * Prepares a job's record before the job runs and looks up what it needs about its alias and
 * production line. prepararRegistroJob cuts the record's link to the screen's query, first copying
 * the rows when the job prints internal labels, so it has to run on the screen's thread before the
 * job starts.
 */
#include "labels/PreparacaoJob.h"

#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

namespace {

const QStringList kFabricaLinha{
    QStringLiteral(" select /*PRG #8214*/ lp.codigo_fabrica "),
    QStringLiteral("   from voran_pcp.linha_producao lp "),
    QStringLiteral("  where lp.id_linha_producao = :id_linha_producao "),
};

} // namespace

qint32 prepararRegistroJob(TEtiqueta &etiqueta, bool etqInterna)
{
    if (etqInterna) {
        // The job's thread must not read the screen's query.
        if (db::Query *adicionais = etiqueta.Q_ParametrosAdicionais.data())
            etiqueta.parametrosAdicionais = linhasParametrosAdicionais(*adicionais);
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.etiquetaInterna = true;
        // Saved before it is overwritten: a request for 50 becomes one label to print and a return
        // value of 50.
        const qint32 quantidade = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
        return quantidade;
    }
    // Cleared whatever the screen had set, so an ordinary job cannot carry internal-label settings
    // along.
    etiqueta.Q_ParametrosAdicionais = nullptr;
    etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
    etiqueta.etiquetaInterna = false;
    return 0;
}

std::vector<std::pair<QString, QString>> linhasParametrosAdicionais(const db::Query &adicionais)
{
    // Read by position: the screen's cursor is not moved.
    const int parametro = adicionais.fieldIndex(QStringLiteral("parametro"));
    const int valor = adicionais.fieldIndex(QStringLiteral("valor"));
    std::vector<std::pair<QString, QString>> linhas;
    for (int r = 0; r < adicionais.recordCount(); ++r)
        linhas.emplace_back(db::valueText(adicionais.value(r, parametro)), db::valueText(adicionais.value(r, valor)));
    return linhas;
}

QString aliasDoJob(const TEtiqueta &etiqueta)
{
    // A name made only of spaces counts as empty and takes the default too.
    const QString alias = etiqueta.dataBaseName.trimmed();
    return alias.isEmpty() ? QStringLiteral("data_base") : alias;
}

std::optional<QString> codigoFabricaLinha(const QString &alias, long double idLinhaProducao)
{
    try {
        db::Query q(alias);
        q.setSql(kFabricaLinha);
        q.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(double(idLinhaProducao));
        q.open();
        // A line without a row gives an optional that holds an empty string, so callers have to
        // test has_value() and isEmpty() separately.
        return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("codigo_fabrica")).asString();
    } catch (...) {
        return std::nullopt;
    }
}
