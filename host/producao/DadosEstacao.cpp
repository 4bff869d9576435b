/*
 * Turns the station's choices into the record a label job works from. montarEtiqueta fills the
 * part common to all boxes, sets the checks, and then takes one of two branches: a second copy of
 * an existing box, or new boxes. The record starts from its defaults, so what a branch does not
 * set keeps its default value.
 */
#include "host/producao/DadosEstacao.h"

#include "module/AliasModulo.h"
#include "platform/DateTime.h"

namespace producao {

namespace {

// The box itself: where it prints, its product and lot, weights and dates.
void preencherCaixa(TEtiqueta &e, const DadosEstacao &d)
{
    e.dataBaseName = aliasModulo();
    e.nomeTerminal = d.nomeTerminal;
    e.codigoEmpresa = d.codigoEmpresa;
    e.codigoSif = d.codigoSif;
    e.idLinhaProducao = d.idLinhaProducao;
    e.origemProcessoLinha = d.tipoProcessoLinha;
    e.codigoFabricaCodBar = d.codigoFabrica;
    e.idTabelaPcp = d.idTabelaPcp;
    e.idItemTabelaPcp = d.idItemTabelaPcp;
    e.idOrdemVenda = d.idOrdemVenda;
    e.sequencialProduto = d.sequencialProduto;
    e.codigoProduto = d.codigoProduto;
    e.unidadeMedidaProduto = d.unidadeMedida;
    e.numeroLote = d.numeroLote;
    e.idParametroLote = d.idParametroLote;
    e.qtdPC = d.pecas;
    e.pesoLiquido = d.pesoLiquido;
    e.taraEmbalagem = d.taraEmbalagem;
    e.taraCaixa = d.taraCaixa;
    // Both weights are derived: net 10, packaging 0.05 and box 0.8 give a tare of 0.85 and a gross
    // weight of 10.85.
    e.tara = d.tara();
    e.pesoBruto = d.pesoBruto();
    e.dataProducao = platform::toTDateTime(d.dataProducao);
    e.dataImpressa = e.dataProducao;
    e.dataValidade = platform::toTDateTime(d.dataValidade);
    e.idIdioma = d.idIdioma;
    e.idLayoutImpressao = d.idLayout;
    e.portaImpressora = d.porta.trimmed();
    e.usaSpoolImpressora = d.spooler;
    e.imprimeTesteira = true;
    e.tipoMovimento = 1;
    e.especieMovimento = QStringLiteral("PR");
}

// A second copy reprints one box already labelled, for the reason given.
void preencherSegundaVia(TEtiqueta &e, const DadosEstacao &d)
{
    // The number of labels chosen on the station is not used here; a second copy is one label.
    e.qtdEtiquetas = 1;
    e.seta2ViaImpressa = true;
    e.numeroCaixa = d.caixaSegundaVia.trimmed();
    e.idLoteEntrada = d.idLoteEntradaSegundaVia;
    e.idMotivoSegundaVia = d.idMotivoSegundaVia;
    e.reimpressao = 1;
}

// New boxes: how many, and what their labels also record.
void preencherNovasCaixas(TEtiqueta &e, const DadosEstacao &d)
{
    e.qtdEtiquetas = d.etiquetas;
    e.geraLoteEntrada = d.loteEntrada;
    e.atualizaPrateleira = d.prateleira;
    e.tipoPrateleira = d.tipoPrateleira;
    // The option alone is not enough: without a lot id no list is created. With one, the single
    // entry carries the full piece count.
    if (d.lotesAbate && !d.idLoteAbate.isNull()) {
        e.atualizaLoteAbate = 1;
        e.listaLoteAbate = std::make_shared<TListaLoteAbate>();
        auto lote = std::make_unique<TLoteAbate>();
        lote->idLoteAbate = d.idLoteAbate;
        lote->quantidadePeca = d.pecas;
        e.listaLoteAbate->emplace_back(QString(), std::move(lote));
    }
}

} // namespace

TEtiqueta montarEtiqueta(const DadosEstacao &d)
{
    TEtiqueta e;
    preencherCaixa(e, d);
    e.validaTesteira = d.validar;
    e.validaTara = d.validar;
    e.validaPeso = d.validar;
    e.validarDataValidade = d.validar;
    e.validaIdiomaProduto = d.validar;
    // The one check that also depends on the order item; the five above follow the operator's
    // switch alone.
    e.validaPcPrdRastreabilidade = d.validar && d.rastreabilidadeOrdem;
    if (d.segundaVia)
        preencherSegundaVia(e, d);
    else
        preencherNovasCaixas(e, d);
    return e;
}

} // namespace producao
