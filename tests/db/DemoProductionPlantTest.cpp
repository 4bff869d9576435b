// The demo production plant gives the label engine something to print, to refuse and to shelve.
#include "db/PgSession.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <QRegularExpression>

using dbtest::PgSession;

namespace {

class DemoProductionPlant : public testsupport::DatabaseTest
{
protected:
    void SetUp() override { db.loadDemoPlant(); }

    // A layout's data statement with its :parameters replaced by literals.
    QString bound(const QString &sql) const
    {
        // Keys are upper case because bound() upper-cases the name it finds. Values go into the
        // SQL verbatim, so text and timestamps carry their own quotes.
        static const QMap<QString, QString> values = {
            {"NUMERO_CAIXA", "'0001001007'"},
            {"PESO_LIQUIDO", "10.5"},
            {"PESO_BRUTO", "11.35"},
            {"QUANTIDADE", "6"},
            {"DATA_PRODUCAO", "timestamp '2026-03-05 10:31'"},
            {"DATA_VALIDADE", "timestamp '2026-05-04'"},
            {"NUMERO_LOTE", "101"},
            {"ID_IDIOMA", "2"},
            {"CODIGO_EMPRESA", "1"},
            {"SEQUENCIAL_PRODUTO", "1"},
            {"CODIGO_PRODUTO", "NULL"},
        };
        // In x::text the first colon is not followed by a word character and the second is
        // preceded by a colon, so neither matches.
        static const QRegularExpression parameter(QStringLiteral("(?<!:):(\\w+)")); // not a :: cast
        QString out;
        qsizetype from = 0;
        // One pass over the original text, with from marking the first character not yet copied.
        // For "SELECT :quantidade::int" it copies "SELECT ", adds 6 and moves from to 18; the
        // rest, "::int", is appended after the loop. Inserted values are not searched again,
        // otherwise the ":31" in the timestamp of DATA_PRODUCAO would be taken for a parameter.
        for (auto it = parameter.globalMatch(sql); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1).toUpper();
            // ASSERT cannot be used in a function that returns a value. An unknown parameter is
            // reported and replaced by NULL, so the remaining ones are still checked.
            EXPECT_TRUE(values.contains(name)) << name.toStdString();
            out += sql.mid(from, m.capturedStart() - from) + values.value(name, QStringLiteral("NULL"));
            from = m.capturedEnd();
        }
        return out + sql.mid(from);
    }

    // Result columns of a layout's data statement.
    QStringList columns(PgSession &s, int idLayout) const
    {
        // rows(), not scalar(): the text holds '|'.
        const QString sql = s.rows(QStringLiteral("SELECT sql FROM voran_ven.layout_exp WHERE id_layout_exp = $1"),
                                   {QString::number(idLayout)})
                                .value(0);
        // Leaves the view dados behind for the caller to query, replacing the one from the
        // previous call; it is dropped first because CREATE OR REPLACE cannot change a view's
        // existing columns. The parameters must already be literals, since CREATE VIEW accepts no
        // bound values.
        s.exec(QStringLiteral("DROP VIEW IF EXISTS pg_temp.dados; CREATE TEMP VIEW dados AS %1").arg(bound(sql)));
        // Positive attnum values are the statement's own columns, in order. PostgreSQL folds
        // unquoted names to lower case, so callers compare with lower-case names.
        return s.rows(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = 'pg_temp.dados'::regclass "
                                     "AND attnum > 0 ORDER BY attnum"));
    }
};

} // namespace

TEST_F(DemoProductionPlant, ActiveLayoutsOfBothKindsPrintFromTheirDataStatements)
{
    // The temporary view is visible in its own session only, so columns() and the queries on
    // pg_temp.dados must share s.
    PgSession s(db.conninfo());
    // A NULL text fails the <> '' comparison too, so a template must have content for all three
    // resolutions.
    const QStringList templates = s.rows(QStringLiteral(
        "SELECT id_layout_exp FROM voran_ven.layout_exp WHERE ativo = 1 AND novo_layout = 1 "
        "AND trim(layout_etiqueta) <> '' AND trim(layout_etiqueta_300dpi) <> '' AND trim(layout_etiqueta_600dpi) <> ''"));
    // The joins leave out layouts without any field and repeat a layout once per field, hence
    // DISTINCT. An unset novo_layout counts as a field layout, and no layout can be in both lists.
    const QStringList fieldLayouts = s.rows(QStringLiteral(
        "SELECT DISTINCT l.id_layout_exp FROM voran_ven.layout_exp l JOIN voran_ven.layout_exp_registro r USING (id_layout_exp) "
        "JOIN voran_ven.layout_exp_campo c USING (id_layout_exp_registro) WHERE l.ativo = 1 AND coalesce(l.novo_layout, 0) <> 1"));
    // Guards the loops below, which would pass without checking anything on empty lists.
    EXPECT_GE(templates.size(), 3);
    EXPECT_GE(fieldLayouts.size(), 3);
    // The check console's item labels: one of each kind, for the two permitted units.
    EXPECT_TRUE(templates.contains("1") && fieldLayouts.contains("2"));

    // Captures the column name alone: <<UNICODE DESCRICAO>> and <<DESCRICAO>> both give DESCRICAO.
    static const QRegularExpression placeholder(QStringLiteral("<<(?:UNICODE )?(\\w+)>>"));
    for (const QString &id : templates) {
        const QStringList cols = columns(s, id.toInt());
        // One label per row: a box label prints one, an item label one per material asked for.
        EXPECT_EQ(s.scalar(QStringLiteral("SELECT count(*) > 0 FROM pg_temp.dados")), "t") << id.toStdString();
        // The empty suffix selects the base column layout_etiqueta.
        for (const QString &dpi : {QString(), QStringLiteral("_300dpi"), QStringLiteral("_600dpi")}) {
            const QString zpl = s.rows(QStringLiteral("SELECT layout_etiqueta%1 FROM voran_ven.layout_exp WHERE id_layout_exp = %2")
                                           .arg(dpi, id))
                                    .value(0);
            // ^XA opens and ^XZ closes a ZPL label. The match is exact, so even a trailing line
            // break fails.
            EXPECT_TRUE(zpl.startsWith(QLatin1String("^XA")) && zpl.endsWith(QLatin1String("^XZ"))) << id.toStdString();
            for (auto it = placeholder.globalMatch(zpl); it.hasNext();) {
                // The module sees result columns by their upper-case names.
                const QString column = it.next().captured(1);
                // Checked separately because the lookup below lowers the name and would accept
                // mixed case.
                EXPECT_EQ(column, column.toUpper()) << id.toStdString();
                EXPECT_TRUE(cols.contains(column.toLower())) << id.toStdString() << ": " << column.toStdString();
            }
        }
    }
    for (const QString &id : fieldLayouts) {
        const QStringList cols = columns(s, id.toInt());
        // For these two field types conteudo names a result column. It is compared without
        // changing case, so it must be spelled as the view has it.
        const QStringList variables = s.rows(QStringLiteral(
            "SELECT c.conteudo FROM voran_ven.layout_exp_campo c JOIN voran_ven.layout_exp_registro r USING (id_layout_exp_registro) "
            "WHERE r.id_layout_exp = %1 AND c.tipo IN ('V', 'U')").arg(id));
        EXPECT_FALSE(variables.isEmpty()) << id.toStdString();
        for (const QString &v : variables)
            EXPECT_TRUE(cols.contains(v)) << id.toStdString() << ": " << v.toStdString();
    }

    // A box label speaks the job's language and falls back to the register's description.
    columns(s, 10);
    // The single row follows from the literals in bound(): language 2 gives the Spanish text, 10.5
    // becomes 10,500 and 2026-03-05 becomes 05/03/2026. The call before it is made for the view;
    // its returned columns are not needed.
    EXPECT_EQ(s.rows(QStringLiteral("SELECT descricao, peso_liquido, producao, sif FROM pg_temp.dados")),
              QStringList({"PICAÑA VACUNA ENFRIADA|10,500|05/03/2026|1234"}));
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT count(*) FROM voran_ven.layout_exp WHERE ativo = 0 AND novo_layout = 0 "
                                      "AND id_layout_exp IN (SELECT id_layout_exp FROM voran_ven.layout_exp_registro)")),
              "1");
}

TEST_F(DemoProductionPlant, BoxNumbersLinesAndStationsPerUnit)
{
    // Without coalesce a NULL format would turn the whole concatenated row into NULL.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT codigo_empresa || ':' || coalesce(formato_numero_caixa, '-') || ':' || imprime_empresa "
                                     "FROM voran_pcp.parametro_numero_etiqueta ORDER BY 1")),
              QStringList({"1:0000000:1", "2:-:0"}));
    // IS NULL yields true or false, so 2 distinct values mean the unit has lines both with and
    // without a codigo_fabrica.
    for (int unit : {1, 2})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT codigo_fabrica IS NULL) FROM voran_pcp.linha_producao "
                                           "WHERE codigo_empresa = %1").arg(unit)),
                  "2")
            << unit;
    // '-' stands for an unset resolution, so the result is a joined list and not a negative
    // number. With DISTINCT, PostgreSQL requires the ORDER BY expression to be the aggregated one,
    // hence the repeated coalesce.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT coalesce(resolucao_impressora_zebra, '-'), '' "
                                       "ORDER BY coalesce(resolucao_impressora_zebra, '-')) FROM voran_pcp.parametro_balanca")),
              "-123");
}

// In the count of active items, AND binds tighter than OR: the box count and quantidade_produzir >
// 0 belong together, so a plan of 0 is not taken as reached. An item meeting several conditions
// counts once. The warehouse query is compared with the number of all products, so a product whose
// material is missing drops out of the join and fails the test.
TEST_F(DemoProductionPlant, OrdersAndItemsInEveryStateTheValidationChecks)
{
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp("
                                       "id_tabela_pcp), ',') FROM voran_pcp.tabela_pcp")),
              "Finalizada,Iniciada,Não Iniciada");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '') FROM voran_pcp.item_tabela_pcp")), "ACP");
    // Manual production, a generic plan already reached, an item of an unstarted order.
    EXPECT_EQ(db.scalar(QStringLiteral(
                  "SELECT count(*) FROM voran_pcp.item_tabela_pcp i WHERE i.situacao = 'A' AND (i.quantidade_produzida > 0 "
                  "OR (SELECT count(*) FROM voran_pcp.lote_entrada l WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp) "
                  "   >= i.quantidade_produzir AND i.quantidade_produzir > 0 "
                  "OR voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(i.id_tabela_pcp) = 'Não Iniciada')")),
              "3");
    // Descriptions in two languages at least; one product lacks Spanish.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM voran_ven.produto p WHERE (SELECT count(*) FROM voran_ven.produto_pcp d "
                                       "WHERE d.sequencial_produto = p.sequencial_produto) >= 2")),
              "6");
    // A reprocessed box finds its warehouse through the product's material.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM voran_ven.produto p JOIN voran_mat.material m USING (codigo_material) "
                                       "WHERE coalesce(p.codigo_almoxarifado, m.codigo_almoxarifado) IS NOT NULL")),
              db.scalar(QStringLiteral("SELECT count(*) FROM voran_ven.produto")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(codigo_produto, ',') FROM voran_ven.produto p WHERE NOT EXISTS "
                                       "(SELECT 1 FROM voran_ven.produto_pcp d WHERE d.sequencial_produto = p.sequencial_produto "
                                       "AND d.id_idioma = 2)")),
              "10004");
}

// "1:5/8" reads as product 1 having 8 slots, 5 of them without a box. Ordering uses the product
// number, with the shelves that have none last. In the second query the join skips empty slots,
// and IS DISTINCT FROM also counts a box on a shelf without a product, where <> would give NULL
// and miss it.
TEST_F(DemoProductionPlant, ShelvesHaveRoomAndOneFillsUp)
{
    // Free slots per kind of shelf: Picanha's (ordem 3 and 4 of both shelves), Contrafilé's last
    // one, the loose shelves all.
    EXPECT_EQ(db.rows(QStringLiteral(
                  "SELECT coalesce(p.sequencial_produto::text, 'avulsa') || ':' || count(*) FILTER (WHERE i.id_lote_entrada IS NULL) "
                  "|| '/' || count(*) FROM voran_pcp.prateleira p JOIN voran_pcp.item_prateleira i USING (id_prateleira) "
                  "GROUP BY p.sequencial_produto ORDER BY p.sequencial_produto NULLS LAST")),
              QStringList({"1:5/8", "2:1/2", "avulsa:6/6"}));
    // Every occupied slot holds a box of the shelf's product.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM voran_pcp.item_prateleira i JOIN voran_pcp.prateleira p USING (id_prateleira) "
                                       "JOIN voran_pcp.lote_entrada l USING (id_lote_entrada) "
                                       "WHERE l.sequencial_produto IS DISTINCT FROM p.sequencial_produto")),
              "0");
}
