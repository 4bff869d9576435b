#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LabelFixture.h"
#include "labels/Cancelamento.h"
#include "platform/db/Query.h"

namespace {

// Box 7 on a shelf slot; entry 3 was reprocessed today (two movements today, one yesterday).
const char *kEtiquetaFeita = R"SQL(
INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, reprocessamento, cancelado) VALUES
  (3, 'ANTIGA', 100, 1, 1), (7, 'NOVA', 100, 0, 0);
INSERT INTO voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) VALUES (1, 1, 'A', 100);
INSERT INTO voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (11, 1, 1, 7);
INSERT INTO voran_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, sequencial_produto, entrada_saida, data_criacao) VALUES
  (1, 3, 100, 'E', LOCALTIMESTAMP(0) - interval '1 day'), (2, 3, 100, 'S', date_trunc('day', LOCALTIMESTAMP(0))),
  (3, 3, 100, 'S', date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 minute');
)SQL";

class Cancelamento : public LabelFixture
{
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        db.exec(QString::fromUtf8(kEtiquetaFeita));
    }
    QString estado() const
    {
        return db.scalar(QStringLiteral(
            "select (select coalesce(id_lote_entrada::text, '-') from voran_pcp.item_prateleira where id_item_prateleira = 11)"
            " || '|' || (select count(*) from voran_pcp.lote_entrada where id_lote_entrada = 7)"
            " || '|' || (select reprocessamento::text || cancelado::text from voran_pcp.lote_entrada where id_lote_entrada = 3)"
            " || '|' || (select string_agg(id_conta_corrente_lote::text, ',' order by 1) from voran_pcp.conta_corrente_lote)"));
    }
    QString marca()
    {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("select current_setting('pkg_lote_entrada.v_cancelando_impressao', true) v"));
        q.open();
        return q.fieldByName(QStringLiteral("v")).asString();
    }
    static DesfazerEtiqueta desfazer(bool prateleira, bool lote, bool reprocessado)
    {
        DesfazerEtiqueta d;
        d.liberarPrateleira = prateleira;
        d.excluirLoteEntrada = lote;
        d.restaurarReprocessado = reprocessado;
        d.idLoteEntradaGerado = 7.0;
        d.idLoteAnteriorRep = 3.0;
        d.motivo = QStringLiteral("04-Falha na impressão");
        return d;
    }
};

} // namespace

// Each flag undoes its own step; none at all touches nothing.
TEST_F(Cancelamento, EachStepOnlyWithItsFlag)
{
    struct Case
    {
        bool prateleira, lote, reprocessado;
        const char *depois;
    };
    const Case cases[] = {
        {false, false, false, "7|1|11|1,2,3"},
        {true, false, false, "-|1|11|1,2,3"},
        {false, true, false, "-|0|11|1,2,3"}, // the slot lets go of a deleted entry by itself
        {false, false, true, "7|1|00|1,2"},
        {true, true, true, "-|0|00|1,2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.prateleira << c.lote << c.reprocessado);
        db.exec(QStringLiteral("delete from voran_pcp.item_prateleira; delete from voran_pcp.prateleira; "
                               "delete from voran_pcp.lote_entrada; delete from voran_pcp.conta_corrente_lote;")
                + QString::fromUtf8(kEtiquetaFeita));
        EXPECT_EQ(executarCancelamento(QStringLiteral("Data_Base"), desfazer(c.prateleira, c.lote, c.reprocessado)),
                  c.prateleira || c.lote || c.reprocessado);
        EXPECT_EQ(estado(), c.depois);
        EXPECT_FALSE(dm->Database1().inTransaction());
    }
    EXPECT_EQ(db.rows(QStringLiteral("select id_lote_entrada || '|' || numero_caixa || '|' || motivo from voran_pcp.lote_entrada_cancelamento")),
              (QStringList{"7|NOVA|04-Falha na impressão", "7|NOVA|04-Falha na impressão"}));
    EXPECT_EQ(marca(), "0");
}

// A failing delete leaves everything as it was (the freed slot too) and the mark at 0.
TEST_F(Cancelamento, AFailingStepUndoesNothingAndClearsTheMark)
{
    db.exec(QStringLiteral(
        "create function voran_pcp.recusa() returns trigger language plpgsql as $$ begin raise exception 'caixa bloqueada'; end $$;"
        "create trigger recusa before delete on voran_pcp.lote_entrada for each row execute function voran_pcp.recusa();"));
    const QString antes = estado();
    try {
        executarCancelamento(QStringLiteral("Data_Base"), desfazer(true, true, false));
        ADD_FAILURE() << "the error must reach the caller";
    } catch (const std::exception &e) {
        EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr("caixa bloqueada"));
    }
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(marca(), "0");
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada_cancelamento")), "0");
}
