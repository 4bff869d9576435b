#include <gtest/gtest.h>

#include "LabelFixture.h"

// Readable values in test failures.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *out) { *out << '[' << list.join(", ").toStdString() << ']'; }

namespace {

// A deboning line and a slaughter-floor line of unit 1 with their orders:
//  order 1 (deboning, started): item 1 product P100 open (factor 6), items 2-4 of
//    P100 paused, concluded and with manual production, item 5 a generic plan of 2 units + 50 %,
//    item 6 P500 (factor 4), item 10 a generic plan of 20 kg; heads in: 2 weighings of a raw
//    material of P100's group and 1 of another product; boxes out: 1 of P100, 4 of P500 (group
//    1), 3 of P300 and 1 of P400 (group 2, listed for P100's composition; P300 also listed under
//    group 1), 1 more of P100 for item 10 (15 kg). Return balance of its production orders: 60 - 15 kg and 10 kg.
//  order 2 (slaughter floor, not started): carcasses of the day classified EX, NR and XX; items
//    sold to an 'N' destination (7), an 'S' destination (9) and unsold (8, two home-market
//    deboning destinations).
//  reception 1: 40 kg received of P100, 25 kg produced from it; reception item 2 is ignored;
//    item 3 is counted in units.
const char *kPlantaValidacao = R"SQL(
INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('U', 'Unidade');
INSERT INTO voran_pcp.familia (id_familia, descricao) VALUES (1, 'Bovinos'), (2, 'Miúdos');
INSERT INTO voran_pcp.grupo (id_grupo, id_familia, descricao) VALUES (1, 1, 'Traseiro'), (2, 2, 'Dianteiro');
INSERT INTO voran_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (1, 10);
UPDATE voran_ven.produto SET id_grupo = 1, codigo_almoxarifado = 1, tipo_peca = 'PC' WHERE sequencial_produto = 100;
UPDATE voran_ven.produto SET tipo_peca = 'RT' WHERE sequencial_produto = 200;
INSERT INTO voran_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_grupo, tipo_peca) VALUES
  (300, 'P300', 'Costela', 'U', 2, NULL), (400, 'P400', 'Dianteiro', 'KG', 2, 'RT'), (500, 'P500', 'Alcatra', 'KG', 1, NULL);
INSERT INTO voran_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES (100, 1, 'Picanha'), (100, 3, 'Rump cap');
INSERT INTO voran_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) VALUES (1, 2);
INSERT INTO voran_pcp.grupo_materia_prima (sequencial_produto, id_grupo) VALUES (400, 1);
INSERT INTO voran_pcp.familia_composicao_produto (sequencial_produto, id_grupo) VALUES (100, 2), (300, 1);
INSERT INTO voran_pcp.parametros (id_parametros, codigo_empresa) VALUES (1, 1), (2, 2);
INSERT INTO voran_pcp.parametros_produto_retorno (id_parametros, sequencial_produto, tipo_peca_retorno) VALUES (1, 100, 'RT'), (2, 100, 'PC');
INSERT INTO voran_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, codigo_fabrica, tipo_processo) VALUES
  (10, 'Desossa', 1, '7', 'D'), (11, 'Abate', 1, '7', 'M');
INSERT INTO voran_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa) VALUES (1, 500, 1);
INSERT INTO voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao) VALUES
  (1, 1, 10, current_date), (2, 1, 11, current_date), (3, 1, 10, current_date);
INSERT INTO voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, evento) VALUES (1, 'I');
INSERT INTO voran_pec.destino_abate (id_destino_abate, descricao, modelo_rastreabilidade, mercado_interno, tipo_destino) VALUES
  (1, 'Europa', 'N', 0, 'E'), (2, 'Chile', 'S', 0, 'E'), (3, 'Interno', 'N', 1, 'D'), (4, 'Interno 2', 'B', 1, 'D');
INSERT INTO voran_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate) VALUES (1, 1, 1), (2, 1, 2);
INSERT INTO voran_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda, situacao,
                                       quantidade_produzir, tolerancia, quantidade_produzida, fator_rastreabilidade_desossa) VALUES
  (1, 1, 100, NULL, 'A', 100, 10, 0, 6), (2, 1, 100, NULL, 'P', 0, NULL, 0, NULL), (3, 1, 100, NULL, 'C', 0, NULL, 0, NULL),
  (4, 1, 100, NULL, 'A', 0, NULL, 5, NULL), (5, 1, 300, NULL, 'A', 2, 50, 0, NULL), (6, 1, 500, NULL, 'A', 0, NULL, 0, 4),
  (7, 2, 100, 1, 'A', 0, NULL, 0, 1), (8, 2, 100, NULL, 'A', 0, NULL, 0, 1), (9, 2, 100, 2, 'A', 0, NULL, 0, 1),
  (10, 1, 100, NULL, 'A', 20, NULL, 0, NULL);
INSERT INTO voran_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (1, 1), (2, 1);
INSERT INTO voran_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso) VALUES
  (1, 1, 400, 30), (2, 1, 400, 30), (3, 2, 200, 10);
INSERT INTO voran_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, peso_retorno) VALUES (1, 1, 15);
INSERT INTO voran_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate) VALUES (1, 1, current_date), (2, 1, current_date - 1);
INSERT INTO voran_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote) VALUES (1, 1, 1), (2, 2, 2);
INSERT INTO voran_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate) VALUES (1, 1), (2, 1), (3, 1), (4, 2);
INSERT INTO voran_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, codigo_empresa, data_abate, resultado_classificacao) VALUES
  (1, 1, 1, 1, current_date, 'EX'), (2, 1, 2, 1, current_date, 'NR'), (3, 1, 3, 1, current_date, 'XX'), (4, 2, 4, 1, current_date - 1, 'EX');
INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_tabela_pcp, id_item_tabela_pcp, quantidade, peso) VALUES
  (1001, 100, 1, 1, 1, 10), (1002, 500, 1, 6, 4, 10), (1003, 300, 1, 5, 1, 1), (1004, 400, 1, NULL, 1, 5), (1005, 300, 1, 5, 1, 1),
  (1006, 300, 1, 5, 1, 1), (1007, 100, 1, 10, 1, 15);
INSERT INTO voran_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao) VALUES (1, 1, DATE '2026-03-02');
INSERT INTO voran_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, ignorar_recepcao) VALUES
  (1, 1, 100, 0), (2, 1, 100, 1), (3, 1, 300, 0);
INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_tabela_pcp, id_item_recepcao_produto, id_rastreio_origem, quantidade, peso) VALUES
  (1020, 100, NULL, 1, 1, 1, 40), (1021, 100, 3, NULL, 1, 1, 25), (1022, 100, 3, NULL, 1, 1, 99) , (1023, 100, NULL, 2, 2, 1, 40),
  (1024, 300, NULL, 3, 3, 1, 1), (1025, 300, 3, NULL, 3, 1, 9);
UPDATE voran_pcp.lote_entrada SET id_item_lote_devolucao = 1 WHERE id_lote_entrada = 1022;
)SQL";

class Validacao : public LabelFixture
{
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        db.exec(QString::fromUtf8(kPlantaValidacao));
    }

    // A valid deboning label of order 1 item 1: validation only, nothing written or printed.
    static TEtiqueta valida()
    {
        TEtiqueta e = etiquetaBasica();
        e.geraLoteEntrada = false;
        e.validaTesteira = true;
        e.numeroCaixa = QStringLiteral("ISENTO");
        e.origemProcessoLinha = QStringLiteral("D");
        e.idLinhaProducao = 10;
        e.idTabelaPcp = 1.0;
        e.idItemTabelaPcp = 1.0;
        e.numeroLote = 500;
        e.dataProducao = platform::toTDateTime(QDateTime(QDate::currentDate(), QTime(8, 0)));
        return e;
    }

    // The messages one label shows, as text and font size; every one comes with the error sound.
    QStringList validar(const TEtiqueta &e)
    {
        mensagens.clear();
        executar(e);
        QStringList out;
        for (const Mensagem &m : mensagens) {
            EXPECT_TRUE(m.som) << m.texto.toStdString();
            out << QStringLiteral("%1|%2").arg(m.fonte).arg(m.texto);
        }
        return out;
    }

    QString situacao(int item) const
    {
        return db.scalar(QStringLiteral("select situacao from voran_pcp.item_tabela_pcp where id_item_tabela_pcp = %1").arg(item));
    }
};

QString dataTexto(int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

TEST_F(Validacao, EachCheckRejectsWithItsMessageAndFontOrAccepts)
{
    const QDateTime hoje(QDate::currentDate(), QTime(8, 0));
    struct Caso
    {
        const char *nome;
        std::function<void(TEtiqueta &)> ajustar;
        QString esperado; // empty: accepted
    };
    const std::vector<Caso> casos{
        {"valid", [](TEtiqueta &) {}, {}},
        {"packing line without factory code",
         [](TEtiqueta &e) {
             e.origemProcessoLinha = QStringLiteral("T");
             e.idLinhaProducao = 3;
             e.imprimeCodigoFabricaCodBar = true;
         },
         QStringLiteral("20|É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => 3")},
        {"packing line skips the order checks",
         [](TEtiqueta &e) {
             e.origemProcessoLinha = QStringLiteral("T");
             e.idTabelaPcp = QVariant();
             e.numeroLote = 0;
             e.qtdPC = 0;
         },
         {}},
        {"return operation skips the order checks",
         [](TEtiqueta &e) {
             e.operacaoProcessoTela = QStringLiteral("RE");
             e.idTabelaPcp = QVariant();
             e.codigoProduto.clear();
         },
         {}},
        {"return operation still checks the expiry",
         [](TEtiqueta &e) {
             e.operacaoProcessoTela = QStringLiteral("RP");
             e.dataValidade = 0;
         },
         QStringLiteral("20|Data de Validade(30/12/1899) inválida!!")},
        {"no order", [](TEtiqueta &e) { e.idTabelaPcp = 99.0; },
         QStringLiteral("24|Ordem de Produção não informada!\rÉ necessário Informar!")},
        {"no lot", [](TEtiqueta &e) { e.numeroLote = 999; }, QStringLiteral("35|Informe o Lote!")},
        {"no product", [](TEtiqueta &e) { e.codigoProduto = QStringLiteral("   "); }, QStringLiteral("35|Informe o Produto!")},
        {"no pieces", [](TEtiqueta &e) { e.qtdPC = 0; }, QStringLiteral("35|Informe a Quantidade de Peças!")},
        {"negative pieces pass the piece check", [](TEtiqueta &e) { e.qtdPC = -1; }, {}},
        {"negative tare",
         [](TEtiqueta &e) {
             e.validaTara = true;
             e.tara = -0.1L;
         },
         QStringLiteral("30|Tara inválida, não pode ser negativa!")},
        {"zero weight",
         [](TEtiqueta &e) {
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         QStringLiteral("30|Peso inválido!\rPeso 0(zerado)!")},
        {"below the minimum",
         [](TEtiqueta &e) {
             e.qtdPC = -1;
             e.validaQtdMinima = true;
             e.qtdPcMinima = 1;
         },
         QStringLiteral("20|Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 1 )")},
        {"above the maximum",
         [](TEtiqueta &e) {
             e.validaQtdMaxima = true;
             e.qtdPcMaxima = 10;
         },
         QStringLiteral("20|Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 10 )")},
        {"item paused", [](TEtiqueta &e) { e.idItemTabelaPcp = 2.0; }, QStringLiteral("35|Item em Pausa!")},
        {"item concluded", [](TEtiqueta &e) { e.idItemTabelaPcp = 3.0; }, QStringLiteral("35|Item já concluído!")},
        {"manual production", [](TEtiqueta &e) { e.idItemTabelaPcp = 4.0; },
         QStringLiteral("18|Operação não permitida! Já existe lançamento de produção manual para este produto P100 e OP 1 !")},
        {"language registered",
         [](TEtiqueta &e) {
             e.validaIdiomaProduto = true;
             e.idIdioma = 3;
         },
         {}},
        {"language missing",
         [](TEtiqueta &e) {
             e.validaIdiomaProduto = true;
             e.idIdioma = 2;
         },
         QStringLiteral("20|Idioma não cadastrado para o produto selecionado!")},
        {"weight on the limits",
         [](TEtiqueta &e) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 10.5L;
             e.pesoMaximo = 10.5L;
         },
         {}},
        {"weight out of the limits",
         [](TEtiqueta &e) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 11;
             e.pesoMaximo = 12.25L;
         },
         QStringLiteral("23|Peso inválido!\rDeve estar entre 11,000 Kg e 12,250 Kg")},
        {"production on the last future-stock day",
         [hoje](TEtiqueta &e) {
             e.validarDataValidade = true;
             e.dataProducao = platform::toTDateTime(hoje.addDays(2));
         },
         {}},
        {"production beyond the future-stock days",
         [hoje](TEtiqueta &e) {
             e.validarDataValidade = true;
             e.dataProducao = platform::toTDateTime(hoje.addDays(3));
         },
         QStringLiteral("20|Data de Produção(%1) inválida!!\rA maior data possível setada nos parâmetros de Materiais (parâmetro "
                        "\"Dias Futuro Estoque\") é %2.\rAltere o parâmetro ou modifique a data de produção na Ordem de Produção.")
             .arg(dataTexto(3), dataTexto(2))},
        {"expired", [hoje](TEtiqueta &e) { e.dataValidade = platform::toTDateTime(hoje.addDays(-1)); },
         QStringLiteral("20|Data de Validade(%1) inválida!!").arg(dataTexto(-1))},
        {"yield on an order not started",
         [](TEtiqueta &e) {
             e.utilizaRendimento = true;
             e.idTabelaPcp = 2.0;
         },
         QStringLiteral("25|Ordem de Produção não Iniciada pelo Controle de Produção!")},
        {"yield with its parameter",
         [](TEtiqueta &e) {
             e.utilizaRendimento = true;
             e.producao = 1;
         },
         {}},
        {"yield without its parameter",
         [](TEtiqueta &e) {
             e.utilizaRendimento = true;
             e.producao = 1;
             e.sequencialProduto = 400;
             e.codigoProduto = QStringLiteral(" P400 ");
         },
         QStringLiteral("25|Rendimento ativado!!!\rProduto P400 não possui \"parâmetro de rendimento\" cadastrado.\rProcesso abortado!")},
        {"only the first failing check speaks",
         [](TEtiqueta &e) {
             e.numeroLote = 999;
             e.qtdPC = 0;
             e.dataValidade = 0;
         },
         QStringLiteral("35|Informe o Lote!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TEtiqueta e = valida();
        c.ajustar(e);
        EXPECT_EQ(validar(e), c.esperado.isEmpty() ? QStringList() : QStringList{c.esperado});
    }
}

// A rejected label is not recorded; an accepted one is.
TEST_F(Validacao, OnlyAnAcceptedLabelIsRecorded)
{
    TEtiqueta e = valida();
    e.geraLoteEntrada = true;
    e.numeroLote = 999;
    validar(e);
    e.numeroLote = 500;
    EXPECT_EQ(validar(e), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada where numero_caixa = 'ISENTO'")),
              QStringLiteral("1"));
}

// Remaining pieces of an item: heads in (deboning weighings of both kinds, or the day's
// carcasses by destination model) times the factor, less what the product, its group and its
// composition already boxed.
TEST_F(Validacao, TraceablePiecesBalanceEveryHeadCount)
{
    struct Caso
    {
        int item;
        const char *restante;
    };
    // item 1: 3 heads x 6 - (2 of P100 + 4/4 x 6 of its group + max(3, 1) + 3 of its composition) = 4
    // item 7: EX and NR carcasses for an 'N' destination; item 9: EX only for an 'S' one;
    // item 8: every carcass of the day once per home-market deboning destination.
    for (const Caso &c : {Caso{1, "4"}, Caso{7, "2"}, Caso{9, "1"}, Caso{8, "6"}}) {
        SCOPED_TRACE(c.item);
        TEtiqueta e = valida();
        e.validaPcPrdRastreabilidade = true;
        e.origemProcessoLinha = QStringLiteral("T"); // the balance alone
        e.idItemTabelaPcp = double(c.item);
        e.qtdPC = 99;
        EXPECT_EQ(validar(e), QStringList{QStringLiteral("18|Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (99) "
                                                         "ultrapassou a quantidade restante possível(%1) em Relação a Matéria "
                                                         "Prima que Entrou na Produção!")
                                              .arg(QLatin1String(c.restante))});
        e.qtdPC = QByteArray(c.restante).toInt();
        EXPECT_EQ(validar(e), QStringList());
    }
    // A return label weighs its label count against the balance; no row means nothing remains.
    TEtiqueta e = valida();
    e.validaPcPrdRastreabilidade = true;
    e.origemProcessoLinha = QStringLiteral("T");
    e.etiquetaRetornoMateriaPrima = true;
    e.pesoRetornoMateriaPrima = 1;
    e.qtdEtiquetas = 5;
    e.qtdPC = 0;
    ASSERT_EQ(validar(e).size(), 1);
    EXPECT_TRUE(mensagens.first().texto.contains(QStringLiteral("informada (5) ultrapassou a quantidade restante possível(4)")));
    e = valida();
    e.validaPcPrdRastreabilidade = true;
    e.codigoProduto = QStringLiteral("P200");
    e.qtdPC = 1;
    ASSERT_EQ(validar(e).size(), 1);
    EXPECT_TRUE(mensagens.first().texto.contains(QStringLiteral("possível(0)")));
}

// A generic order item takes labels until its plan with tolerance is passed: the label that
// passes it is accepted and closes the item, the next is refused as concluded.
TEST_F(Validacao, GenericPlanClosesTheItemWithTheLabelThatPassesIt)
{
    TEtiqueta e = valida();
    e.OrdemProducaoGenerica = true;
    e.unidadeMedidaProduto = QStringLiteral("U");
    e.sequencialProduto = 300;
    e.codigoProduto = QStringLiteral("P300");
    e.idItemTabelaPcp = 5.0; // 3 boxes, plan 2 + 50 %
    e.qtdEtiquetas = 2;
    EXPECT_EQ(validar(e), QStringList{QStringLiteral("35|Item já concluído!")});
    EXPECT_EQ(situacao(5), QStringLiteral("C"));

    // By weight: 15 kg boxed of 20 kg; 5 kg more still fits, 5.5 kg closes.
    e = valida();
    e.OrdemProducaoGenerica = true;
    e.idItemTabelaPcp = 10.0;
    e.pesoLiquido = 5;
    EXPECT_EQ(validar(e), QStringList());
    EXPECT_EQ(situacao(10), QStringLiteral("A"));
    e.pesoLiquido = 5.5L;
    EXPECT_EQ(validar(e), QStringList());
    EXPECT_EQ(situacao(10), QStringLiteral("C"));
}

TEST_F(Validacao, ReturnLabelBeyondTheGenericPlanClosesAndIsRefused)
{
    TEtiqueta e = valida();
    e.OrdemProducaoGenerica = true;
    e.etiquetaRetornoMateriaPrima = true;
    e.idItemTabelaPcp = 10.0;
    e.pesoRetornoMateriaPrima = 6; // 15 + 6 > 20 kg
    EXPECT_EQ(validar(e), QStringList{QStringLiteral("35|Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!")});
    EXPECT_EQ(situacao(10), QStringLiteral("C"));
}

// Return balance: the largest of the order's production orders (60 - 15 kg) counts, and it is
// checked even after another check refused the label.
TEST_F(Validacao, ReturnBalanceOfTheBestProductionOrder)
{
    TEtiqueta e = valida();
    e.etiquetaRetornoMateriaPrima = true;
    e.pesoRetornoMateriaPrima = 45;
    EXPECT_EQ(validar(e), QStringList());

    e.pesoRetornoMateriaPrima = 47.5;
    const QString semSaldo = QStringLiteral("25|Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
                                            "necessário que exista ao menos 2,500Kg lançados na Entrada da Produção !");
    EXPECT_EQ(validar(e), QStringList{semSaldo});

    e.numeroLote = 999;
    EXPECT_EQ(validar(e), (QStringList{QStringLiteral("35|Informe o Lote!"), semSaldo}));

    // The order must have been started for a return.
    e = valida();
    e.etiquetaRetornoMateriaPrima = true;
    e.idTabelaPcp = 2.0;
    EXPECT_EQ(validar(e), QStringList{QStringLiteral("25|Ordem de Produção não Iniciada pelo Controle de Produção!")});
}

// Traceable origin: 40 kg received, 25 kg produced (a returned box does not count, an ignored
// reception item has no balance); only kilograms are weighed.
TEST_F(Validacao, TraceableOriginBalance)
{
    const QString curto = QStringLiteral("18|Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 40,00 Kg, Quantidade "
                                         "Produzida 25,00 Kg. Ordem de Recebimento 1 de 02/03/2026 ID. Rastreio: 1");
    TEtiqueta e = valida();
    e.idRastreioOrigem = 1.0;
    e.pesoLiquido = 15;
    EXPECT_EQ(validar(e), QStringList());
    e.pesoLiquido = 15.5L;
    EXPECT_EQ(validar(e), QStringList{curto});

    e.etiquetaRetornoMateriaPrima = true;
    e.pesoRetornoMateriaPrima = 16; // a return weighs its return weight
    e.pesoLiquido = 0;
    EXPECT_EQ(validar(e), QStringList{curto});

    e = valida();
    e.idRastreioOrigem = 3.0; // units: never short
    e.pesoLiquido = 500;
    EXPECT_EQ(validar(e), QStringList());
    e.idRastreioOrigem = 2.0; // ignored: an empty record, unit unknown
    EXPECT_EQ(validar(e), QStringList());
}

// Two stations racing for the last pieces of an order item: its checks and its insert run one
// station at a time, so together they never take more than is left.
TEST_F(Validacao, TwoStationsNeverPassAnItemsLastPieces)
{
    // Each insert takes a moment, long enough for the other station to check in between.
    db.exec(QStringLiteral("create function devagar() returns trigger language plpgsql as $$ begin perform pg_sleep(0.5); return new; end $$;"
                           "create trigger devagar before insert on voran_pcp.lote_entrada for each row execute function devagar()"));
    TEtiqueta e = valida();
    e.validaPcPrdRastreabilidade = true;
    e.origemProcessoLinha = QStringLiteral("T"); // the pieces left alone: 4
    e.geraLoteEntrada = true;
    e.numeroCaixa.clear();
    e.qtdPC = 3;
    e.usaSpoolImpressora = true; // no process-wide port lock: both jobs run at once
    QPointer<TGeraEtiquetaTesteira> a = TGeraEtiquetaTesteira::CriarEtq(e, false);
    QPointer<TGeraEtiquetaTesteira> b = TGeraEtiquetaTesteira::CriarEtq(e, false);
    aguardar(a);
    aguardar(b);
    EXPECT_EQ(db.scalar(QStringLiteral("select sum(quantidade) from voran_pcp.lote_entrada where id_lote_entrada < 1000")),
              QStringLiteral("3"));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].texto.contains(QStringLiteral("possível(1)"))) << mensagens[0].texto.toStdString();
}

// A check that cannot run (here the order's state, whose routine fails) refuses the label.
TEST_F(Validacao, ACheckThatCannotRunRefusesTheLabel)
{
    db.exec(QStringLiteral("create or replace function voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric) "
                           "returns text language plpgsql as $$ begin raise exception 'situação indisponível'; end $$"));
    TEtiqueta e = valida();
    e.utilizaRendimento = true;
    e.geraLoteEntrada = true;
    e.numeroCaixa.clear();
    const QStringList recusas = validar(e);
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_TRUE(recusas[0].contains(QStringLiteral("situação indisponível"))) << recusas[0].toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada where id_lote_entrada < 1000")), QStringLiteral("0"));
}
