/*
 * Gives a label layout the job values it uses, each with its database type. parametrosDoJob walks
 * the table built by tabelaDoJob, skips names the layout does not use, and calls one of the row's
 * two sources, depending on the kind of layout. A source may answer with no Valor, and the name is
 * then left out of the result. Many sources hold the job by reference, so the table must not
 * outlive its TEtiqueta.
 */
#include "labels/ParametrosJob.h"

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <optional>

#include "module/SharedRoutines.h"
#include "platform/Error.h"

namespace {

using db::DataType;
using Valor = std::optional<std::pair<DataType, QVariant>>;
using Fonte = std::function<Valor()>;

// A free function has no class to supply a translation context, so it is fixed here; changing the
// string would detach the existing translations.
QString tr(const char *text) { return QCoreApplication::translate("ImpressaoEtiqueta", text); }

// Narrows to double, a type QVariant can hold; whole ids stay exact up to 2^53.
QVariant numero(long double v) { return QVariant(double(v)); }
QVariant dataHora(platform::TDateTime v) { return QVariant(platform::fromTDateTime(v)); }

// A null v still makes a filled Valor: the parameter is passed with a null value, which differs
// from an empty Valor, where it is not passed at all.
Valor de(DataType t, const QVariant &v) { return std::make_pair(t, v); }

// Catches blank text as well as null; a 0 is not empty and counts as a value.
bool vazio(const QVariant &v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

// A job value the field layout needs as a number: null cannot be one.
QVariant numeroObrigatorio(const QVariant &v, const char *nome)
{
    // Tested before the conversion because a null QVariant of a numeric type can convert to 0 and
    // report success.
    if (v.isNull() || !v.isValid())
        throw platform::Error(tr("O valor do parâmetro %1 está vazio e não pode ser convertido em número").arg(QLatin1String(nome)));
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw platform::Error(tr("O valor do parâmetro %1 está vazio e não pode ser convertido em número").arg(QLatin1String(nome)));
    return d;
}

// One name with its two sources: modelo for template layouts, campos for field layouts. Both must
// be callable, because calling an empty std::function throws; nenhum fills the place where a name
// is not offered.
struct Linha
{
    const char *nome;
    Fonte modelo;
    Fonte campos;
};

// Line id 0 means no line, and the job's own company is taken. With a line, the lookup result is
// returned even when it is null.
QVariant empresaLinha(const TEtiqueta &e)
{
    if (e.idLinhaProducao != 0)
        return BuscaValorCampo(QStringLiteral("VORAN_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                               QStringLiteral("ID_LINHA_PRODUCAO"), numero(e.idLinhaProducao), {});
    return e.codigoEmpresa;
}

QVariant empresaLinhaCampos(const TEtiqueta &e)
{
    const QVariant v = empresaLinha(e);
    return vazio(v) ? e.codigoEmpresa : v;
}

// Upper case on both sides makes the station name match whatever its letter case.
QVariant balancaEstacao()
{
    return BuscaValorCampo(QStringLiteral("VORAN_PCP.PARAMETRO_BALANCA"), QStringLiteral("ID_PARAMETRO_BALANCA"),
                           QStringLiteral("upper(ESTACAO)"), GetNomeEstacao().toUpper(), {});
}

// Stores the function and calls it when the source runs, so building the table performs no lookup.
Fonte igual(DataType t, std::function<QVariant()> v) { return [=] { return de(t, v()); }; }

std::pair<Fonte, Fonte> ambos(DataType t, std::function<QVariant()> v) { return std::make_pair(igual(t, v), igual(t, v)); }

Valor nenhum() { return Valor(); }

// The job is checked when the source runs; for a label that is not internal the name is left out,
// and v is not called.
Fonte interna(const TEtiqueta &e, DataType t, std::function<QVariant()> v)
{
    return [=, &e]() { return e.etiquetaInterna ? de(t, v()) : Valor(); };
}

Linha linha(const char *nome, std::pair<Fonte, Fonte> f) { return Linha{nome, f.first, f.second}; }

// Every value a job offers, by name, as a template layout and as a field layout take it; the
// lookups run only when a value is asked for.
std::vector<Linha> tabelaDoJob(const TEtiqueta &e, qint32 quantidadeEtiquetasInternas)
{
    // Where the two sources differ, the layouts take the value differently: field layouts get
    // DATA_VALIDADE without its time, MAQUINA and PRODUTO_SIMILAR turned into text, so null
    // becomes an empty string, and an error for a null SEQUENCIAL_PRODUTO_SIMILAR or
    // ID_CARCACA_PESAGEM. PESO and PESO_LIQUIDO carry the same weight, and DATA repeats
    // DATA_PRODUCAO for templates.
    return {
        linha("ID_LOTE_ENTRADA", ambos(DataType::Float, [&e] { return e.idLoteEntrada; })),
        linha("NUMERO_CAIXA", ambos(DataType::String, [&e] { return QVariant(e.numeroCaixa); })),
        linha("ID_IDIOMA", ambos(DataType::Float, [&e] { return e.idIdioma; })),
        Linha{"MAQUINA", igual(DataType::String, balancaEstacao),
              igual(DataType::String, [] { return QVariant(balancaEstacao().toString()); })},
        linha("DATA_IMPRESSA", ambos(DataType::DateTime, [&e] { return dataHora(e.dataImpressa); })),
        linha("DATA_PRODUCAO", ambos(DataType::DateTime, [&e] { return dataHora(e.dataProducao); })),
        Linha{"DATA", igual(DataType::DateTime, [&e] { return dataHora(e.dataProducao); }), nenhum},
        linha("PESO", ambos(DataType::Float, [&e] { return numero(e.pesoLiquido); })),
        linha("NUMERO_LOTE", ambos(DataType::Float, [&e] { return QVariant(e.numeroLote); })),
        Linha{"DATA_VALIDADE", igual(DataType::DateTime, [&e] { return dataHora(e.dataValidade); }),
              igual(DataType::Date, [&e] { return QVariant(platform::fromTDateTime(e.dataValidade).date()); })},
        linha("QUANTIDADE", ambos(DataType::Float, [&e] { return QVariant(double(e.qtdPC)); })),
        linha("CODIGO_PRODUTO", ambos(DataType::String, [&e] { return QVariant(e.codigoProduto); })),
        linha("TARA_CAIXA", ambos(DataType::Float, [&e] { return numero(e.taraCaixa); })),
        linha("TARA_EMBALAGEM", ambos(DataType::Float, [&e] { return numero(e.taraEmbalagem); })),
        linha("PESO_BRUTO", ambos(DataType::Float, [&e] { return numero(e.pesoBruto); })),
        linha("PESO_LIQUIDO", ambos(DataType::Float, [&e] { return numero(e.pesoLiquido); })),
        linha("SEQUENCIAL_PRODUTO", ambos(DataType::Float, [&e] { return QVariant(e.sequencialProduto); })),
        Linha{"CODIGO_EMPRESA", igual(DataType::Float, [&e] { return empresaLinha(e); }),
              igual(DataType::Float, [&e] { return empresaLinhaCampos(e); })},
        Linha{"EMPRESA",
              [&e]() -> Valor {
                  // Here the name changes both meaning and type: a template for an internal label
                  // receives the product code as text, not a company number.
                  if (e.etiquetaInterna)
                      return de(DataType::String, e.codigoProduto);
                  return de(DataType::Float, empresaLinha(e));
              },
              igual(DataType::Float, [&e] { return empresaLinhaCampos(e); })},
        linha("CLIENTE", ambos(DataType::Float, [&e] { return e.codigoCliente; })),
        linha("CODIGO_FABRICA", ambos(DataType::String, [&e] { return QVariant(e.codigoFabricaCodBar); })),
        Linha{"PRODUTO_SIMILAR", igual(DataType::String, [&e] { return e.codigoProdutoSimilar; }),
              igual(DataType::String, [&e] { return QVariant(e.codigoProdutoSimilar.toString()); })},
        Linha{"SEQUENCIAL_PRODUTO_SIMILAR", igual(DataType::Float, [&e] { return e.sequencialProdutoSimilar; }),
              igual(DataType::Float, [&e] { return numeroObrigatorio(e.sequencialProdutoSimilar, "SEQUENCIAL_PRODUTO_SIMILAR"); })},
        Linha{"ID_CARCACA_PESAGEM", igual(DataType::Float, [&e] { return e.idCarcacaPesagem; }),
              igual(DataType::Float, [&e] { return numeroObrigatorio(e.idCarcacaPesagem, "ID_CARCACA_PESAGEM"); })},
        linha("CRACHA", ambos(DataType::String, [&e] { return QVariant(e.cracha); })),
        linha("DATA_ABATE", ambos(DataType::DateTime, [&e] { return e.dataAbate; })),
        linha("EMPRESA_CONECTADA", ambos(DataType::Float, [] { return QVariant(GetEmpresa().toDouble()); })),
        linha("ID_PALLET", ambos(DataType::Float, [&e] { return e.idPallet; })),
        linha("ID_GANCHEIRA", ambos(DataType::Float, [&e] { return e.idGancheira; })),
        linha("BANDA", ambos(DataType::Integer, [&e] { return QVariant(e.banda); })),
        Linha{"RASTREABILIDADE", igual(DataType::String, [&e] { return QVariant(e.rastreabilidade); }), nenhum},
        Linha{"ID_TABELA_PCP", igual(DataType::Float, [&e] { return e.idTabelaPcp; }), nenhum},
        Linha{"ID_ITEM_TABELA_PCP", igual(DataType::Float, [&e] { return e.idItemTabelaPcp; }), nenhum},
        Linha{"REPRESENTANTE", interna(e, DataType::Integer, [=] { return QVariant(quantidadeEtiquetasInternas); }), nenhum},
        Linha{"QUANTIDADE_ETIQUETAS", interna(e, DataType::Integer, [=] { return QVariant(quantidadeEtiquetasInternas); }), nenhum},
        Linha{"CODIGO_BARRA", interna(e, DataType::String, [&e] { return QVariant(e.codigoBarrasEtiquetaInterna); }), nenhum},
    };
}

} // namespace

std::vector<ParametroJob> parametrosDoJob(const TEtiqueta &e, CaminhoLayout caminho, const QStringList &usados,
                                          qint32 quantidadeEtiquetasInternas)
{
    std::vector<ParametroJob> out;
    // The result follows the table's order and spelling, not those of usados. With usados "data"
    // and "peso", a field layout gets PESO alone, since DATA has no source there.
    for (const Linha &l : tabelaDoJob(e, quantidadeEtiquetasInternas)) {
        const QString nome = QLatin1String(l.nome);
        // Skipping before the source is called spares unused lookups, and keeps a null that
        // numeroObrigatorio rejects from failing a layout that does not use it.
        if (!usados.contains(nome, Qt::CaseInsensitive))
            continue;
        const Fonte &f = caminho == CaminhoLayout::Modelo ? l.modelo : l.campos;
        // Tests whether there is a Valor, not whether its value is null, so null values are still
        // added.
        if (const Valor v = f())
            out.push_back({nome, v->first, v->second});
    }
    return out;
}
