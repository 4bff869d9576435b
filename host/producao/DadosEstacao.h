#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "labels/TEtiqueta.h"

namespace producao {

// What a person chose on the production station for the next job.
struct DadosEstacao
{
    QVariant codigoEmpresa;
    QString codigoSif;
    double idLinhaProducao = 0;
    QString tipoProcessoLinha;
    QString codigoFabrica;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idOrdemVenda;
    bool rastreabilidadeOrdem = false; // the order item counts traceable pieces
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedida;
    double numeroLote = 0;
    double idParametroLote = 0;
    int pecas = 0;
    double pesoLiquido = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    QDateTime dataProducao;
    QDateTime dataValidade;
    QVariant idIdioma;
    double idLayout = 0;
    int etiquetas = 1;
    QString porta;
    QString nomeTerminal;

    bool validar = true;
    bool loteEntrada = true;
    bool prateleira = false;
    QString tipoPrateleira = QStringLiteral("P");
    bool lotesAbate = false;
    QVariant idLoteAbate;
    bool segundaVia = false;
    QString caixaSegundaVia;
    QVariant idLoteEntradaSegundaVia;
    QVariant idMotivoSegundaVia;
    bool spooler = false;

    double tara() const { return taraEmbalagem + taraCaixa; }
    double pesoBruto() const { return pesoLiquido + tara(); }
};

// The job record of the station's choices; screen objects are left for the window to set.
// A second copy reprints one existing box: it writes no lot entry, shelf slot or slaughter lots.
TEtiqueta montarEtiqueta(const DadosEstacao &d);

} // namespace producao
