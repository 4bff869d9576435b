/*
 * Seeds a box with its shelf slot and an earlier reprocessed entry, inserts a pending print record
 * whose journal is a JSON array of steps, and lets desfazerEtiquetaPendente undo it. The outcome
 * is read back as one string by estado() and as the record's own status. One test runs journals of
 * different content, the other makes the deletion fail through a trigger and expects the state
 * from before the call. After both, the session mark read by marca() must not be "1".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LabelFixture.h"
#include "labels/RecuperacaoEtiqueta.h"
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
    // Joins four facts with '|': the slot's entry or '-', whether entry 7 exists, entry 3's
    // reprocessamento and cancelado as two digits, and the ids of the movements. The untouched
    // seed gives "7|1|11|1,2,3". The coalesce is needed because concatenating a null would turn
    // the whole string into null.
    QString estado() const
    {
        return db.scalar(QStringLiteral(
            "select (select coalesce(id_lote_entrada::text, '-') from voran_pcp.item_prateleira where id_item_prateleira = 11)"
            " || '|' || (select count(*) from voran_pcp.lote_entrada where id_lote_entrada = 7)"
            " || '|' || (select reprocessamento::text || cancelado::text from voran_pcp.lote_entrada where id_lote_entrada = 3)"
            " || '|' || (select string_agg(id_conta_corrente_lote::text, ',' order by 1) from voran_pcp.conta_corrente_lote)"));
    }
    // The setting belongs to a database session, so it is asked for on the connection Data_Base
    // and not through db. With true as second argument current_setting gives null for a setting
    // never defined, which becomes '' here; the tests therefore compare against "1" only.
    QString marca()
    {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("select coalesce(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), '') v"));
        q.open();
        return q.fieldByName(QStringLiteral("v")).asString();
    }
    // A pending print record of box 7 whose journal holds the given steps.
    qint64 pendente(const QString &passos)
    {
        // The insert leaves situacao out, yet the failing test reads it as 'P', so the table
        // itself supplies the pending state. The $j$ quoting takes the journal's JSON without
        // escapes.
        return db.scalar(QStringLiteral("insert into voran_pcp.etiqueta_impressao (estacao, job, iteracao, numero_caixa, passos) "
                                        "values ('BALANCA-01', gen_random_uuid(), 1, 'NOVA', $j$%1$j$) returning id_etiqueta_impressao")
                             .arg(passos))
            .toLongLong();
    }
};

// The box's entry; entry 3 reprocessed by it (it was 00 before, and got movement 3); its slot.
const char *kLote = R"({"passo": "loteEntrada", "id_lote_entrada": 7})";
// Movements 2 and 3 are both of today but only 3 is listed, so an undo that went by date would
// remove one too many. Entry 3 is seeded as 11 and must return to the 00 noted here.
const char *kReprocessado =
    R"({"passo": "loteEntrada", "id_lote_entrada": 7, "reprocessado": {"id_lote_entrada": 3, "reprocessamento": 0, "cancelado": 0, "movimentos": [3]}})";
const char *kPrateleira = R"({"passo": "prateleira", "id_item_prateleira": 11})";

} // namespace

// The undo takes back what the journal says ran, restoring earlier values, and nothing else.
TEST_F(Cancelamento, EachStepUndoesWhatItsNoteSays)
{
    struct Case
    {
        QString passos;
        const char *depois;
    };
    const Case cases[] = {
        {QStringLiteral("[]"), "7|1|11|1,2,3"},
        {QStringLiteral("[%1]").arg(kPrateleira), "-|1|11|1,2,3"},
        {QStringLiteral("[%1]").arg(kLote), "-|0|11|1,2,3"}, // the slot lets go of a deleted entry by itself
        {QStringLiteral("[%1, %2]").arg(kReprocessado, kPrateleira), "-|0|00|1,2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.passos.toStdString());
        // The cases share one database, so the seed is put back before each. The print records and
        // the cancellation rows stay, which is why the status is looked up by id and the check
        // after the loop sees all the cases together.
        db.exec(QStringLiteral("delete from voran_pcp.item_prateleira; delete from voran_pcp.prateleira; "
                               "delete from voran_pcp.lote_entrada; delete from voran_pcp.conta_corrente_lote;")
                + QString::fromUtf8(kEtiquetaFeita));
        const qint64 id = pendente(c.passos);
        EXPECT_TRUE(desfazerEtiquetaPendente(id));
        EXPECT_EQ(estado(), c.depois);
        EXPECT_FALSE(dm->Database1().inTransaction());
        EXPECT_EQ(db.scalar(QStringLiteral("select situacao || ' ' || motivo from voran_pcp.etiqueta_impressao where id_etiqueta_impressao = %1").arg(id)),
                  QStringLiteral("D 07-Desfeita pelo operador ao reabrir a estação"));
        // Once undone it is no longer pending: a second undo finds nothing to do.
        EXPECT_FALSE(desfazerEtiquetaPendente(id));
    }
    // Two rows for four cases: only the journals with a loteEntrada step delete box 7, while the
    // empty one and the one with just the shelf step leave it in place.
    EXPECT_EQ(db.rows(QStringLiteral("select id_lote_entrada || '|' || numero_caixa || '|' || motivo from voran_pcp.lote_entrada_cancelamento")),
              (QStringList{"7|NOVA|07-Desfeita pelo operador ao reabrir a estação", "7|NOVA|07-Desfeita pelo operador ao reabrir a estação"}));
    EXPECT_NE(marca(), "1");
}

// A failing delete leaves everything as it was (the freed slot too), the label pending and the
// mark off.
TEST_F(Cancelamento, AFailingStepUndoesNothing)
{
    db.exec(QStringLiteral(
        "create function voran_pcp.recusa() returns trigger language plpgsql as $$ begin raise exception 'caixa bloqueada'; end $$;"
        "create trigger recusa before delete on voran_pcp.lote_entrada for each row execute function voran_pcp.recusa();"));
    const QString antes = estado();
    const qint64 id = pendente(QStringLiteral("[%1, %2]").arg(kLote, kPrateleira));
    try {
        desfazerEtiquetaPendente(id);
        // Only records the failure and does not throw, so the state checks below still run.
        ADD_FAILURE() << "the error must reach the caller";
    } catch (const std::exception &e) {
        EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr("caixa bloqueada"));
    }
    // Covers the slot as well: whatever was changed before the delete failed must be rolled back
    // with it.
    EXPECT_EQ(estado(), antes);
    EXPECT_NE(marca(), "1");
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada_cancelamento")), "0");
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao from voran_pcp.etiqueta_impressao")), "P");
}
