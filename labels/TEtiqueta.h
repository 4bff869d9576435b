#pragma once

#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/db/Query.h"

// One slaughter lot that contributes pieces to a box.
class TLoteAbate
{
public:
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// The slaughter lots of a box: entries of a text (unused) and the lot. The job that receives the
// list consumes it with the first valid label that reaches the slaughter-lot step.
using TListaLoteAbate = std::vector<std::pair<QString, std::unique_ptr<TLoteAbate>>>;

// A label job: what to print, which checks to run and which database effects to produce.
// Screen objects are weak references: a screen that closes while its job runs is seen as null.
// Null values are null QVariants.
struct TEtiqueta
{
    QPointer<QProgressBar> BarraProgressao;
    QPointer<QStatusBar> BarraStatus;
    QPointer<db::Query> Q_Rastreabilidade;
    QPointer<db::Query> Q_Resumo;
    QPointer<db::Query> Q_BuscaPallet;
    QPointer<db::Query> Q_SaldoProducao;
    qint32 iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    qint32 qtdEtiquetas = 0;
    bool validaQtdMinima = false;
    qint32 qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    qint32 qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    long double pesoMinimo = 0;
    long double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    QVariant idLoteEntradaGerado;
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    QString portaImpressora;
    qint32 qtdPC = 0;
    bool validaTara = false;
    long double tara = 0;
    long double taraEmbalagem = 0;
    long double taraCaixa = 0;
    bool validaPeso = false;
    long double pesoLiquido = 0;
    long double pesoBruto = 0;
    platform::TDateTime dataProducao = 0;
    platform::TDateTime dataImpressa = 0;
    bool validarDataValidade = false;
    platform::TDateTime dataValidade = 0;
    QVariant dataAbate;
    QVariant dataCongelamento;
    QVariant sexo;
    qint32 producao = 0;
    qint32 reimpressao = 0;
    qint32 reprocessamento = 0;
    qint32 reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idLoteAnteriorRep;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    qint32 banda = 0;
    long double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    bool validaIdiomaProduto = false;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    qint16 atualizaLoteAbate = 0;
    QString nomeTerminal;
    std::shared_ptr<TListaLoteAbate> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    QPointer<QWidget> pnlConfirmaPesagem;
    QPointer<QTimer> TimerConfirmaPesagem;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    QPointer<db::Query> Q_EtiquetaInterna;
    QString rastreabilidade;
    QPointer<db::Query> Q_ParametrosAdicionais;
    // A job's copy of Q_ParametrosAdicionais (name, value), taken on the interface thread.
    std::vector<std::pair<QString, QString>> parametrosAdicionais;
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QString codigoBarrasEtiquetaInterna;
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;
    // The screen's group of operator messages for the labels of one request (0: none); a
    // message that repeats within it is shown once.
    quint64 grupoMensagens = 0;
};
