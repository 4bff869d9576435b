#include "labels/PreparacaoJob.h"

#include "platform/db/Query.h"

namespace {

const QStringList kFabricaLinha{
    QStringLiteral(" select /*PRG #8214*/ lp.codigo_fabrica "),
    QStringLiteral("   from voran_pcp.linha_producao lp "),
    QStringLiteral("  where lp.id_linha_producao = :id_linha_producao "),
};

} // namespace

qint32 PrepararRegistroJob(TEtiqueta &etiqueta, bool etqInterna)
{
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        const qint32 quantidade = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
        return quantidade;
    }
    etiqueta.Q_ParametrosAdicionais = nullptr;
    etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
    etiqueta.etiquetaInterna = false;
    return 0;
}

QString AliasDoJob(const TEtiqueta &etiqueta)
{
    const QString alias = etiqueta.dataBaseName.trimmed();
    return alias.isEmpty() ? QStringLiteral("data_base") : alias;
}

std::optional<QString> CodigoFabricaLinha(const QString &alias, long double idLinhaProducao)
{
    try {
        db::Query q(alias);
        q.setSql(kFabricaLinha);
        q.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(double(idLinhaProducao));
        q.open();
        return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("codigo_fabrica")).asString();
    } catch (...) {
        return std::nullopt;
    }
}
