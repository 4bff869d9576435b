// The procedures that prepare the counting rows of the check screens.
#include "db/PgSession.h"
#include "db/SmallPlant.h"
#include "support/TestDatabase.h"

namespace {

// Each CALL is sent alone, outside a transaction block, so a successful one is committed and its
// rows can be read through the fixture's db, which uses other connections.
class GeneratingProcedures : public testsupport::DatabaseTest
{
protected:
    void SetUp() override { db.exec(dbtest::smallPlantSql()); }

    // The procedures' error message, empty when the call succeeded.
    QString callCheck(int numero)
    {
        // failure() does not fail the test by itself, so the caller decides whether a message is
        // expected. The arguments go by name, which makes the parameter names part of what is
        // tested.
        dbtest::PgSession s(db.conninfo());
        return s.failure(QStringLiteral("CALL voran_mat.gera_conferencia_fisica_oc(p_ano_ordem_compra => 2026, "
                                        "p_numero_ordem_compra => %1)").arg(numero))
            .primary;
    }
    QString callRedispatch(int numero)
    {
        dbtest::PgSession s(db.conninfo());
        // The primary line comes without the "ERROR:  " prefix, so callers can compare the message
        // word for word.
        return s.failure(QStringLiteral("CALL voran_mat.gera_ordem_compra_redespacho(p_ano_ordem_compra => 2026, "
                                        "p_numero_ordem_compra => %1)").arg(numero))
            .primary;
    }
    // Checks of an order, newest last: "situation:material=quantity,...".
    QStringList checks(int numero)
    {
        // The LEFT JOIN and coalesce keep a check without rows visible, as "A:" for situation A.
        // The cast to numeric(10, 0) drops the decimals, so a count of 4.000 reads as "4".
        // Ordering by id puts the newest check last.
        return db.rows(QStringLiteral(
            "SELECT c.situacao || ':' || coalesce(string_agg(i.codigo_material || '=' || i.quantidade_conferida::numeric(10, 0), ',' "
            "       ORDER BY i.codigo_material), '') "
            "  FROM voran_mat.conferencia_fisica_oc c "
            "  LEFT JOIN voran_mat.item_conferencia_fisica_oc i ON i.id_conferencia_fisica_oc = c.id_conferencia_fisica_oc "
            "       AND i.ano_ordem_compra = c.ano_ordem_compra AND i.numero_ordem_compra = c.numero_ordem_compra "
            " WHERE c.ano_ordem_compra = 2026 AND c.numero_ordem_compra = %1 "
            " GROUP BY c.id_conferencia_fisica_oc, c.situacao ORDER BY c.id_conferencia_fisica_oc").arg(numero));
    }
};

} // namespace

TEST_F(GeneratingProcedures, CheckGetsOneOpenRowPerMaterialStillToReceive)
{
    struct Case
    {
        int order;
        const char *expected;
    };
    // Order 1 lists material 1 twice; order 2 waits only for material 2; order 3 received
    // everything and counts everything again.
    const Case cases[] = {{1, "A:1=0,2=0"}, {2, "A:2=0"}, {3, "A:1=0,3=0"}};
    for (const Case &c : cases) {
        EXPECT_EQ(callCheck(c.order), QString()) << c.order;
        // Comparing the whole list also proves that the call made exactly one check for the order.
        EXPECT_EQ(checks(c.order), QStringList({c.expected})) << c.order;
    }
    // Looks over the checks of all three orders at once: none may name another login as creator or
    // carry another day. Only the date part is compared, not the time.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM voran_mat.conferencia_fisica_oc "
                                       "WHERE usuario_criacao <> session_user OR data_criacao::date <> current_date")),
              "0");
}

TEST_F(GeneratingProcedures, FurtherCheckOnlyOnceTheOrdersChecksAreConcluded)
{
    ASSERT_EQ(callCheck(1), QString());
    // A count other than 0 lets the last comparison tell the old rows from the new ones.
    db.exec(QStringLiteral("UPDATE voran_mat.item_conferencia_fisica_oc SET quantidade_conferida = 4"));

    // Both situations must block a further check. The UPDATE can do without a WHERE because only
    // the one check exists so far.
    for (const char *open : {"A", "F"}) {
        db.exec(QStringLiteral("UPDATE voran_mat.conferencia_fisica_oc SET situacao = '%1'").arg(QLatin1String(open)));
        EXPECT_NE(callCheck(1).indexOf(QStringLiteral("já possui uma Conferência Física em andamento")), -1) << open;
    }
    db.exec(QStringLiteral("UPDATE voran_mat.conferencia_fisica_oc SET situacao = 'C'"));
    EXPECT_EQ(callCheck(1), QString());
    // The concluded check keeps its counts of 4 and the new one starts at 0. A refused call that
    // had still left a check behind would show up here as a third entry.
    EXPECT_EQ(checks(1), QStringList({"C:1=4,2=4", "A:1=0,2=0"}));
}

TEST_F(GeneratingProcedures, CheckRefusesUnknownOrdersAndOrdersWithoutItems)
{
    EXPECT_EQ(callCheck(99), QStringLiteral("Ordem de Compra 2026/99 não encontrada."));
    EXPECT_EQ(callCheck(4), QStringLiteral("A Ordem de Compra 2026/4 não possui itens para conferir."));
    // Neither refusal may leave a check header behind.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM voran_mat.conferencia_fisica_oc")), "0");
}

TEST_F(GeneratingProcedures, RedispatchRowsKeepTheirCountsAndGainMissingMaterials)
{
    // Gives one "material=count" text for order 1, so the same query serves before and after the
    // changes.
    const QString counts = QStringLiteral(
        "SELECT string_agg(codigo_material || '=' || quantidade_conferida::numeric(10, 0), ',' ORDER BY codigo_material) "
        "  FROM voran_mat.ordem_compra_redespacho WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 1");
    ASSERT_EQ(callRedispatch(1), QString());
    // One row per material, although the order lists material 1 twice.
    EXPECT_EQ(db.scalar(counts), "1=0,2=0");

    // Only material 1 gets a count, so the later calls can be seen to keep a 7 as well as a 0.
    db.exec(QStringLiteral("UPDATE voran_mat.ordem_compra_redespacho SET quantidade_conferida = 7 WHERE codigo_material = 1"));
    const QString idOfCounted = db.scalar(
        QStringLiteral("SELECT id_ordem_compra_redespacho FROM voran_mat.ordem_compra_redespacho WHERE codigo_material = 1"));
    // Material 3 is new to the order, as the counts above show, so the next call has exactly one
    // row to add.
    db.exec(QStringLiteral("INSERT INTO voran_mat.item_compra (ano_ordem_compra, numero_ordem_compra, "
                           "sequencial_item_compra, codigo_material, quantidade) VALUES (2026, 1, 4, 3, 8)"));
    // Called twice: the first call adds material 3, and the second finds nothing missing and must
    // change nothing.
    ASSERT_EQ(callRedispatch(1), QString());
    ASSERT_EQ(callRedispatch(1), QString());

    EXPECT_EQ(db.scalar(counts), "1=7,2=0,3=0");
    // The unchanged id shows that the row itself was kept, not deleted and written again with its
    // count copied.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT id_ordem_compra_redespacho FROM voran_mat.ordem_compra_redespacho "
                                       "WHERE codigo_material = 1")),
              idOfCounted);
    EXPECT_EQ(callRedispatch(99), QStringLiteral("Ordem de Compra 2026/99 não encontrada."));
}
