/*
 * Runs whole label jobs and checks what they leave in the lot entry table and the tables around
 * it. Each test seeds the rows it needs, adjusts a basic label, waits for the job to end and
 * compares query results as text, with columns joined by a bar. The cases cover the stored values,
 * reprocessing, production events, failure, slaughter lots and the separation of the job's
 * transaction from the screen's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LabelFixture.h"
#include "platform/db/Query.h"

namespace {

using LoteEntrada = LabelFixture;

// The column order must match the expected text in NullsAndDaysOfTheEntry. Numbers and dates are
// cast to text first because coalesce needs one type for both arguments, and the word null keeps a
// missing value apart from an empty one.
const QString kColunas = QStringLiteral(
    "select numero_caixa, data_producao, data_validade, data_impressa, peso, quantidade, producao,"
    " coalesce(peso_padrao_real::text, 'null'), coalesce(id_processo::text, 'null'),"
    " coalesce(id_recipiente_industrial::text, 'null'), coalesce(id_recepcao_origem::text, 'null'),"
    " coalesce(id_rastreio_origem::text, 'null'), coalesce(id_tabela_pcp::text, 'null'),"
    " coalesce(data_abate::text, 'null'), coalesce(sexo, 'null'), utiliza_processo_producao, nome_terminal"
    " from voran_pcp.lote_entrada order by id_lote_entrada");

} // namespace

// Zeros the table writes as null are null, dates keep the day, nullable values go as they are.
TEST_F(LoteEntrada, NullsAndDaysOfTheEntry)
{
    struct Case
    {
        double zero;            // peso padrão, processo, recipiente
        QVariant recepcao, rastreio;
        const char *esperado;
    };
    // In the first case the reception id is a zero and the tracking id an empty variant, and both
    // must end as null. In the second, 4 reads 4.000 as a weight but plain 4 as an id.
    const Case cases[] = {
        {0, 0.0, QVariant(), "null|null|null|null|null"},
        {4, 57.0, 58.0, "4.000|4|4|57|58"},
    };
    for (const Case &c : cases) {
        // Each pass starts from an empty table, so the single row found below belongs to this
        // case.
        db.exec(QStringLiteral("delete from voran_pcp.lote_entrada"));
        TEtiqueta e = etiquetaBasica();
        e.numeroCaixa = QStringLiteral("CX1");
        e.dataProducao = 46000.573; // 9 Dec 2025, 13:45
        // The fraction must be cut, not rounded: 46090.99 is 9 March 2026 late in the evening, and
        // rounding would store 10 March.
        e.dataValidade = 46090.99; // long past: nothing validates this job
        e.dataImpressa = 46000.2;
        e.pesoPadraoReal = c.zero;
        e.idProcesso = c.zero;
        e.idRecipienteIndustrial = c.zero;
        e.idRecepcaoOrigem = c.recepcao;
        e.idRastreioOrigem = c.rastreio;
        e.utilizaProcessoProducao = true;
        executar(e);
        const QStringList linhas = db.rows(kColunas);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].toStdString(),
                  QStringLiteral("CX1|2025-12-09 00:00:00|2026-03-09 00:00:00|2025-12-09 00:00:00|10.500|12|1|%1|null|null|null|1|BALANCA-01")
                      .arg(QString::fromUtf8(c.esperado))
                      .toStdString());
    }
}

// Reprocessing closes the earlier entry and books its movement; an unknown one changes nothing.
TEST_F(LoteEntrada, ReprocessingAnExistingAndAMissingEntry)
{
    db.exec(QStringLiteral("insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tipo_movimento, especie_movimento, data_producao)"
                           " values (900, 'VELHA', 100, 8.25, 4, 'PRD', '2025-12-01')"));
    // The first job names the entry inserted above, the second an id that does not exist. Both
    // must still write their own new entry.
    for (double anterior : {900.0, 901.0}) {
        TEtiqueta e = etiquetaBasica();
        e.reprocessamento = 1;
        e.idLoteAnteriorRep = anterior;
        executar(e);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("select reprocessamento || '|' || cancelado from voran_pcp.lote_entrada where id_lote_entrada = 900")), "1|1");
    // A single movement is expected, so the job for 901 booked none. The box, weight and movement
    // kinds are those of the old entry, not of the new label.
    EXPECT_EQ(db.rows(QStringLiteral("select id_lote_entrada || '|' || sequencial_produto || '|' || codigo_almoxarifado || '|' || numero_caixa"
                                     " || '|' || peso || '|' || id_lote_entrada_origem || '|' || tipo_movimento || '|' || especie_movimento"
                                     " || '|' || entrada_saida from voran_pcp.conta_corrente_lote")),
              QStringList{"900|100|1|VELHA|8.250|900|4|PRD|S"});
    // The new entries keep the previous id as it was given, even 901, which matches no entry.
    EXPECT_EQ(db.rows(QStringLiteral("select coalesce(id_lote_anterior::text, '') from voran_pcp.lote_entrada where id_lote_entrada <> 900 order by 1")),
              (QStringList{"900", "901"}));
}

// Every label of a job writes its event with the same reading text.
TEST_F(LoteEntrada, AutomaticProductionEventOfEachLabel)
{
    TEtiqueta e = etiquetaBasica(2);
    e.geraProducaoAutomatica = true;
    e.PreEtiquetasLeitura = QStringLiteral("R");
    e.PreEtiquetaQtdePecas = 12;
    e.PreEtiquetaID = 77;
    e.idTabelaPcp = 5.0;
    executar(e);
    // The reading text joins the prefix, the pieces and the weight in grams: 10.5 kg becomes
    // 10500g. The join on the entry id shows that each event points to an entry that exists.
    EXPECT_EQ(db.rows(QStringLiteral("select p.string_plc || '|' || p.mensagem_erro || '|' || p.id_pre_etiqueta || '|' || p.id_tabela_pcp"
                                     " || '|' || p.origem_automatica || '|' || (p.usuario_criacao = session_user)"
                                     " from voran_pcp.producao_automatica p join voran_pcp.lote_entrada l using (id_lote_entrada)"
                                     " order by p.id_producao_automatica")),
              (QStringList{"R%12%10500g|Gerado Lote Entrada (Saída de Produção)|77|5|0|true",
                           "R%12%10500g|Gerado Lote Entrada (Saída de Produção)|77|5|0|true"}));
}

// A failure after the entry was written: the operator is told, the entry is cancelled with
// reason 05 (and logged), and the job ends without its other labels.
TEST_F(LoteEntrada, AFailureCancelsTheEntryAndEndsTheJob)
{
    TEtiqueta e = etiquetaBasica(3);
    e.geraProducaoAutomatica = true;
    // The entry itself is valid, so the job only fails when it writes the event, with the entry
    // already in place.
    e.PreEtiquetasLeitura = QString(5000, QLatin1Char('R')); // longer than the event's column
    executar(e);
    // One message for three labels shows that the job stopped at the first. The assertion also
    // guards the indexing below.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_THAT(mensagens[0].texto.toStdString(), ::testing::StartsWith("Problemas ao gerar Etiqueta Testeira! \r"));
    // The fixed opening has 39 characters, so a length above 45 proves that the cause of the error
    // follows it.
    EXPECT_GT(mensagens[0].texto.size(), 45);
    EXPECT_EQ(mensagens[0].fonte, 12);
    EXPECT_TRUE(mensagens[0].som);
    EXPECT_TRUE(caixas().isEmpty());
    const QStringList log = db.rows(QStringLiteral("select motivo from voran_pcp.lote_entrada_cancelamento"));
    ASSERT_EQ(log.size(), 1);
    // The log keeps the full text the operator saw, behind the reason code.
    EXPECT_EQ(log[0], QStringLiteral("05-") + mensagens[0].texto);
}

// Slaughter-lot pieces go to the first valid label: a lot listed twice adds up in one row.
TEST_F(LoteEntrada, SlaughterLotsOfTheFirstLabel)
{
    db.exec(QStringLiteral(
        "insert into voran_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate) values (1, 1, '2025-12-01');"
        "insert into voran_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote) values (31, 1, 1), (32, 1, 2);"));
    TEtiqueta e = etiquetaBasica(2);
    e.atualizaLoteAbate = 1;
    e.listaLoteAbate = std::make_shared<TListaLoteAbate>();
    // The list owns its lots through unique_ptr, so the pair has to be moved into it. The key
    // stays empty here.
    auto lote = [](double id, double pecas) {
        auto l = std::make_unique<TLoteAbate>();
        l->idLoteAbate = id;
        l->quantidadePeca = pecas;
        return std::make_pair(QString(), std::move(l));
    };
    e.listaLoteAbate->push_back(lote(31, 3));
    e.listaLoteAbate->push_back(lote(31, 2));
    e.listaLoteAbate->push_back(lote(32, 4));
    executar(e);
    // Lot 31 gets 3 + 2 = 5 pieces and lot 32 gets 4. The second label adds no rows, or there
    // would be more than two.
    EXPECT_EQ(db.rows(QStringLiteral("select a.id_lote_abate || '|' || a.quantidade_peca from voran_pcp.lote_entrada_lote_abate a"
                                     " join voran_pcp.lote_entrada l using (id_lote_entrada) order by l.id_lote_entrada, 1")),
              (QStringList{"31|5", "32|4"}));
    // Two rows are stored but the sequence stands at 3: the repeated lot 31 drew a number as well.
    EXPECT_EQ(db.scalar(QStringLiteral("select last_value from voran_pcp.sq_lote_entrada_lote_abate")), "3");
    EXPECT_EQ(caixas().size(), 2);
}

// The job's commits are its own: the screen's open transaction stays open and can still be
// rolled back.
TEST_F(LoteEntrada, AJobNeverCommitsTheScreensEdits)
{
    db.exec(QStringLiteral("insert into voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) values (1, 1, 'A', 100);"
                           "insert into voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) values (11, 1, 1);"));
    dm->Database1().startTransaction();
    {
        db::Query q(QStringLiteral("Data_Base"));
        // The open edit locks only the row of product 200. The job works with product 100, so it
        // does not have to wait for this transaction.
        q.setSql(QStringLiteral("update voran_ven.produto set descricao = 'editada' where sequencial_produto = 200"));
        q.execSql();
    }
    TEtiqueta e = etiquetaBasica();
    e.atualizaPrateleira = true;
    e.tipoPrateleira = QStringLiteral("P");
    executar(e);
    EXPECT_TRUE(dm->Database1().inTransaction());
    dm->Database1().rollback();
    // Had the job committed on the screen's connection, the rollback would have come too late and
    // the text would still be 'editada'.
    EXPECT_EQ(db.scalar(QStringLiteral("select descricao from voran_ven.produto where sequencial_produto = 200")), "Fraldinha");
    // The slot the job filled survives the rollback, so its work was committed separately.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.item_prateleira where id_lote_entrada is not null")), "1");
}
