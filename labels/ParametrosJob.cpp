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

QString tr(const char *text) { return QCoreApplication::translate("ImpressaoEtiqueta", text); }

QVariant numero(long double v) { return QVariant(double(v)); }
QVariant dataHora(platform::TDateTime v) { return QVariant(platform::fromTDateTime(v)); }

Valor de(DataType t, const QVariant &v) { return std::make_pair(t, v); }

bool vazio(const QVariant &v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

// A job value the field layout needs as a number: null cannot be one.
QVariant numeroObrigatorio(const QVariant &v, const char *nome)
{
    if (v.isNull() || !v.isValid())
        throw platform::Error(tr("O valor do parâmetro %1 está vazio e não pode ser convertido em número").arg(QLatin1String(nome)));
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw platform::Error(tr("O valor do parâmetro %1 está vazio e não pode ser convertido em número").arg(QLatin1String(nome)));
    return d;
}

struct Linha
{
    const char *nome;
    Fonte modelo;
    Fonte campos;
};

} // namespace

std::vector<ParametroJob> parametrosDoJob(const TEtiqueta &e, CaminhoLayout caminho, const QStringList &usados,
                                          qint32 quantidadeEtiquetasInternas)
{
    const auto empresaLinha = [&e]() -> QVariant {
        if (e.idLinhaProducao != 0)
            return BuscaValorCampo(QStringLiteral("VORAN_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                                   QStringLiteral("ID_LINHA_PRODUCAO"), numero(e.idLinhaProducao), {});
        return e.codigoEmpresa;
    };
    const auto empresaLinhaCampos = [&]() -> QVariant {
        const QVariant v = empresaLinha();
        return vazio(v) ? e.codigoEmpresa : v;
    };
    const auto balancaEstacao = []() {
        return BuscaValorCampo(QStringLiteral("VORAN_PCP.PARAMETRO_BALANCA"), QStringLiteral("ID_PARAMETRO_BALANCA"),
                               QStringLiteral("upper(ESTACAO)"), GetNomeEstacao().toUpper(), {});
    };
    const auto igual = [](DataType t, std::function<QVariant()> v) -> Fonte { return [=] { return de(t, v()); }; };
    const auto ambos = [&](DataType t, std::function<QVariant()> v) {
        return std::make_pair(igual(t, v), igual(t, v));
    };
    const Fonte nenhum = [] { return Valor(); };
    const auto interna = [&e](DataType t, std::function<QVariant()> v) -> Fonte {
        return [=, &e]() { return e.etiquetaInterna ? de(t, v()) : Valor(); };
    };

    const auto linha = [](const char *nome, std::pair<Fonte, Fonte> f) { return Linha{nome, f.first, f.second}; };
    const std::vector<Linha> tabela{
        linha("ID_LOTE_ENTRADA", ambos(DataType::Float, [&] { return e.idLoteEntrada; })),
        linha("NUMERO_CAIXA", ambos(DataType::String, [&] { return QVariant(e.numeroCaixa); })),
        linha("ID_IDIOMA", ambos(DataType::Float, [&] { return e.idIdioma; })),
        Linha{"MAQUINA", igual(DataType::String, balancaEstacao),
              igual(DataType::String, [&] { return QVariant(balancaEstacao().toString()); })},
        linha("DATA_IMPRESSA", ambos(DataType::DateTime, [&] { return dataHora(e.dataImpressa); })),
        linha("DATA_PRODUCAO", ambos(DataType::DateTime, [&] { return dataHora(e.dataProducao); })),
        Linha{"DATA", igual(DataType::DateTime, [&] { return dataHora(e.dataProducao); }), nenhum},
        linha("PESO", ambos(DataType::Float, [&] { return numero(e.pesoLiquido); })),
        linha("NUMERO_LOTE", ambos(DataType::Float, [&] { return QVariant(e.numeroLote); })),
        Linha{"DATA_VALIDADE", igual(DataType::DateTime, [&] { return dataHora(e.dataValidade); }),
              igual(DataType::Date, [&] { return QVariant(platform::fromTDateTime(e.dataValidade).date()); })},
        linha("QUANTIDADE", ambos(DataType::Float, [&] { return QVariant(double(e.qtdPC)); })),
        linha("CODIGO_PRODUTO", ambos(DataType::String, [&] { return QVariant(e.codigoProduto); })),
        linha("TARA_CAIXA", ambos(DataType::Float, [&] { return numero(e.taraCaixa); })),
        linha("TARA_EMBALAGEM", ambos(DataType::Float, [&] { return numero(e.taraEmbalagem); })),
        linha("PESO_BRUTO", ambos(DataType::Float, [&] { return numero(e.pesoBruto); })),
        linha("PESO_LIQUIDO", ambos(DataType::Float, [&] { return numero(e.pesoLiquido); })),
        linha("SEQUENCIAL_PRODUTO", ambos(DataType::Float, [&] { return QVariant(e.sequencialProduto); })),
        Linha{"CODIGO_EMPRESA", igual(DataType::Float, empresaLinha), igual(DataType::Float, empresaLinhaCampos)},
        Linha{"EMPRESA",
              [&]() -> Valor {
                  if (e.etiquetaInterna)
                      return de(DataType::String, e.codigoProduto);
                  return de(DataType::Float, empresaLinha());
              },
              igual(DataType::Float, empresaLinhaCampos)},
        linha("CLIENTE", ambos(DataType::Float, [&] { return e.codigoCliente; })),
        linha("CODIGO_FABRICA", ambos(DataType::String, [&] { return QVariant(e.codigoFabricaCodBar); })),
        Linha{"PRODUTO_SIMILAR", igual(DataType::String, [&] { return e.codigoProdutoSimilar; }),
              igual(DataType::String, [&] { return QVariant(e.codigoProdutoSimilar.toString()); })},
        Linha{"SEQUENCIAL_PRODUTO_SIMILAR", igual(DataType::Float, [&] { return e.sequencialProdutoSimilar; }),
              igual(DataType::Float, [&] { return numeroObrigatorio(e.sequencialProdutoSimilar, "SEQUENCIAL_PRODUTO_SIMILAR"); })},
        Linha{"ID_CARCACA_PESAGEM", igual(DataType::Float, [&] { return e.idCarcacaPesagem; }),
              igual(DataType::Float, [&] { return numeroObrigatorio(e.idCarcacaPesagem, "ID_CARCACA_PESAGEM"); })},
        linha("CRACHA", ambos(DataType::String, [&] { return QVariant(e.cracha); })),
        linha("DATA_ABATE", ambos(DataType::DateTime, [&] { return e.dataAbate; })),
        linha("EMPRESA_CONECTADA", ambos(DataType::Float, [] { return QVariant(GetEmpresa().toDouble()); })),
        linha("ID_PALLET", ambos(DataType::Float, [&] { return e.idPallet; })),
        linha("ID_GANCHEIRA", ambos(DataType::Float, [&] { return e.idGancheira; })),
        linha("BANDA", ambos(DataType::Integer, [&] { return QVariant(e.banda); })),
        Linha{"RASTREABILIDADE", igual(DataType::String, [&] { return QVariant(e.rastreabilidade); }), nenhum},
        Linha{"ID_TABELA_PCP", igual(DataType::Float, [&] { return e.idTabelaPcp; }), nenhum},
        Linha{"ID_ITEM_TABELA_PCP", igual(DataType::Float, [&] { return e.idItemTabelaPcp; }), nenhum},
        Linha{"REPRESENTANTE", interna(DataType::Integer, [=] { return QVariant(quantidadeEtiquetasInternas); }), nenhum},
        Linha{"QUANTIDADE_ETIQUETAS", interna(DataType::Integer, [=] { return QVariant(quantidadeEtiquetasInternas); }), nenhum},
        Linha{"CODIGO_BARRA", interna(DataType::String, [&] { return QVariant(e.codigoBarrasEtiquetaInterna); }), nenhum},
    };

    std::vector<ParametroJob> out;
    for (const Linha &l : tabela) {
        const QString nome = QLatin1String(l.nome);
        if (!usados.contains(nome, Qt::CaseInsensitive))
            continue;
        const Fonte &f = caminho == CaminhoLayout::Modelo ? l.modelo : l.campos;
        if (const Valor v = f())
            out.push_back({nome, v->first, v->second});
    }
    return out;
}
