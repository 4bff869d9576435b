#include <atomic>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <thread>
#include <vector>

#include "LabelFixture.h"
#include "labels/Prateleira.h"
#include "platform/db/AliasRegistry.h"

namespace {

// Product 100 has shelves 1 (aisle B) and 2 (aisle A) with slots of ordem 1..3; shelf 9 is a
// loose shelf with two slots. Boxes B1..B9 have lot entries 1..9.
const char *kPrateleiras = R"SQL(
INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto)
  SELECT n, 'B' || n, 100 FROM generate_series(1, 9) n;
INSERT INTO voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) VALUES
  (1, 1, 'B', 100), (2, 2, 'A', 100), (9, 9, 'Z', NULL);
INSERT INTO voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) VALUES
  (11, 1, 1), (12, 1, 2), (13, 1, 3), (21, 2, 1), (22, 2, 2), (23, 2, 3), (91, 9, 1), (92, 9, 2);
)SQL";

class Prateleiras : public LabelFixture
{
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        db.exec(QString::fromUtf8(kPrateleiras));
    }
    void ocupar(const QString &slotsEBoxes) // "11=1,23=2"
    {
        db.exec(QStringLiteral("update voran_pcp.item_prateleira set id_lote_entrada = null"));
        for (const QString &par : slotsEBoxes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList p = par.split(QLatin1Char('='));
            db.exec(QStringLiteral("update voran_pcp.item_prateleira set id_lote_entrada = %1 where id_item_prateleira = %2").arg(p[1], p[0]));
        }
    }
    QString slotDe(const QString &caixa) const
    {
        return db.scalar(QStringLiteral("select string_agg(i.id_item_prateleira::text, ',') from voran_pcp.item_prateleira i "
                                        "join voran_pcp.lote_entrada l using (id_lote_entrada) where l.numero_caixa = '%1'").arg(caixa));
    }
};

} // namespace

TEST_F(Prateleiras, TheNextSlotOfEachRule)
{
    struct Case
    {
        const char *nome, *ocupados, *tipo, *esperado;
    };
    const Case cases[] = {
        {"empty shelves start at ordem 1, aisle first", "", "P", "21"},
        {"last slots free: the ordem after the highest taken", "21=1,11=2", "P", "22"},
        {"a last slot taken: the lowest gap of each shelf, aisle first", "13=1,21=2,22=3", "P", "23"},
        {"a last slot taken, gaps at different ordens: aisle first", "13=1,11=2,23=3", "P", "21"},
        {"no slot at the next ordem: nothing", "13=1,23=2,12=3,22=4,11=5,21=6", "P", ""},
        {"loose shelves", "91=1", "A", "92"},
        {"unknown kind: nothing", "", "X", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        ocupar(QString::fromUtf8(c.ocupados));
        executarBlocoPrateleira(QStringLiteral("Data_Base"), QString::fromUtf8(c.tipo), 100, QStringLiteral("B9"));
        EXPECT_EQ(slotDe(QStringLiteral("B9")), QString::fromUtf8(c.esperado));
    }
}

// Another station in the middle of giving the first free slot away: this one takes the next
// slot at once instead of waiting or giving the same slot twice.
TEST_F(Prateleiras, TwoStationsNeverShareASlot)
{
    testsupport::PgConnection outra = db.connect();
    ASSERT_EQ(PQstatus(outra.get()), CONNECTION_OK);
    PQclear(PQexec(outra.get(), "BEGIN"));
    PGresult *r = PQexec(outra.get(), "select id_item_prateleira from voran_pcp.item_prateleira where id_item_prateleira = 21 for update");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQclear(PQexec(outra.get(), "update voran_pcp.item_prateleira set id_lote_entrada = 8 where id_item_prateleira = 21"));

    executarBlocoPrateleira(QStringLiteral("Data_Base"), QStringLiteral("P"), 100, QStringLiteral("B9"));
    PQclear(PQexec(outra.get(), "COMMIT"));

    EXPECT_EQ(slotDe(QStringLiteral("B8")), "21");
    EXPECT_EQ(slotDe(QStringLiteral("B9")), "11");
}

// Four stations giving slots of one product's shelves at once, as a plant's scales do: every box
// gets a slot while the shelves have a free one, and no slot goes to two boxes.
TEST_F(Prateleiras, FourStationsAtOnceGiveEveryBoxASlotOfItsOwn)
{
    db.exec(QStringLiteral(
        "insert into voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto)"
        "  select 50 + n, 50 + n, 'C', 200 from generate_series(0, 3) n;"
        "insert into voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem)"
        "  select 1000 + n * 100 + o, 50 + n, o from generate_series(0, 3) n, generate_series(1, 60) o;"
        "insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto)"
        "  select 1000 + n, 'S' || n, 200 from generate_series(1, 200) n;"));
    const db::SessionRecipe receita = dm->Database1().recipe();
    std::atomic<int> falhas{0};
    std::vector<std::thread> estacoes;
    for (int e = 0; e < 4; ++e) {
        estacoes.emplace_back([&, e] {
            const std::unique_ptr<db::Database> conexao = db::Database::fromRecipe(receita);
            db::ThreadAliasBinding alias(QStringLiteral("Data_Base"), *conexao);
            for (int caixa = 1 + e; caixa <= 200; caixa += 4) {
                try {
                    executarBlocoPrateleira(QStringLiteral("Data_Base"), QStringLiteral("P"), 200, QStringLiteral("S%1").arg(caixa));
                } catch (...) {
                    ++falhas;
                }
            }
        });
    }
    for (std::thread &t : estacoes)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada l where l.sequencial_produto = 200 and not exists "
                                       "(select 1 from voran_pcp.item_prateleira i where i.id_lote_entrada = l.id_lote_entrada)")),
              QStringLiteral("0"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(id_lote_entrada) - count(distinct id_lote_entrada) from voran_pcp.item_prateleira")),
              QStringLiteral("0"));
}

// A station whose label is still in flight (its transaction open, its slot taken) holds nobody
// up: the next station chooses at once, as if that slot were already filled, and the order is
// the one they would have had one after the other.
TEST_F(Prateleiras, ALabelInFlightHoldsNoOtherStation)
{
    testsupport::PgConnection outra = db.connect();
    ASSERT_EQ(PQstatus(outra.get()), CONNECTION_OK);
    PQclear(PQexec(outra.get(), "BEGIN"));
    PGresult *r = PQexec(outra.get(), "select voran_pcp.etiqueta_prateleira('P', 100, 'B8')");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "21");
    PQclear(r);

    EXPECT_EQ(executarBlocoPrateleira(QStringLiteral("Data_Base"), QStringLiteral("P"), 100, QStringLiteral("B9")).toString(), "22");
    PQclear(PQexec(outra.get(), "COMMIT"));
    EXPECT_EQ(slotDe(QStringLiteral("B8")), "21");
    EXPECT_EQ(slotDe(QStringLiteral("B9")), "22");
}

// A choice that fails lets the next station choose: the turn taken on the product's shelves is
// given back with the error, and the connection, kept for the next label, keeps nothing of it.
TEST_F(Prateleiras, AFailedChoiceGivesTheShelvesBack)
{
    db.exec(QStringLiteral("insert into voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto) values (10, 'B1', 100)"));
    testsupport::PgConnection outra = db.connect();
    ASSERT_EQ(PQstatus(outra.get()), CONNECTION_OK);
    PGresult *r = PQexec(outra.get(), "select voran_pcp.etiqueta_prateleira('P', 100, 'B1')");
    EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
    PQclear(r);
    r = PQexec(outra.get(), "select count(*) from pg_locks where locktype = 'advisory' and pid = pg_backend_pid()");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
    PQclear(r);

    EXPECT_EQ(executarBlocoPrateleira(QStringLiteral("Data_Base"), QStringLiteral("P"), 100, QStringLiteral("B9")).toString(), "21");
}
