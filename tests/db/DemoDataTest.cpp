// The demo plant loads on a fresh database and gives the console something in every situation.
#include "db/PgSession.h"
#include "support/TestDatabase.h"

#include <QProcess>

namespace {

class DemoData : public testsupport::DatabaseTest
{
protected:
    // Runs before each test of the fixture, so every test starts from a newly loaded plant. A
    // failed ASSERT in here keeps the test body from running on half-loaded data.
    void SetUp() override
    {
        QProcess psql;
        psql.setProcessChannelMode(QProcess::MergedChannels);
        // -X keeps a personal psqlrc from changing the run. ON_ERROR_STOP makes psql stop at the
        // first SQL error and exit with a nonzero code; without it a broken script would still
        // exit with 0. Only the database name is passed, so host, port and user come from the
        // environment or psql's defaults.
        psql.start(QStringLiteral("psql"),
                   {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", db.name(), "-f",
                    QStringLiteral(CONFERENCIA_SOURCE_DIR "/db/demo/demo.sql")});
        // False after two minutes, and also when psql could not be started at all.
        ASSERT_TRUE(psql.waitForFinished(120000));
        ASSERT_EQ(psql.exitStatus(), QProcess::NormalExit);
        // The exit code means something only after a normal exit, hence the check before it. The
        // merged channels put psql's error text into this message.
        ASSERT_EQ(psql.exitCode(), 0) << psql.readAll().toStdString();
    }

    // The condition lands inside parentheses, so it may be a boolean expression such as EXISTS
    // (...) or a whole SELECT that returns one boolean. The cast to text makes true read "true"
    // rather than "t"; a NULL result counts as not holding.
    bool holds(const QString &condition) { return db.scalar(QStringLiteral("SELECT (%1)::text").arg(condition)) == "true"; }
};

// Check digits of a CNPJ (letters count as their code - 48).
bool validCnpj(const QString &cnpj)
{
    // Takes the bare 14 characters; a number with punctuation is refused for its length.
    if (cnpj.size() != 14)
        return false;
    // Starts from the 12 base characters and appends one computed digit per round, so the second
    // round's sum includes the first digit. Only the last two characters can then differ from the
    // input.
    QString v = cnpj.left(12);
    for (int round = 0; round < 2; ++round) {
        int sum = 0;
        // Weights run 2 to 9 from the right and start again at 2 for the ninth character. For
        // KSP416L80001 the sum is 682, remainder 0, digit 0; with that 0 appended it is 816,
        // remainder 2, digit 9, which gives the ending 09.
        for (int i = 0; i < v.size(); ++i)
            sum += (v.at(v.size() - 1 - i).unicode() - '0') * (2 + i % 8);
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        v += QString::number(sum % 11 < 2 ? 0 : 11 - sum % 11);
    }
    return v == cnpj;
}

} // namespace

TEST_F(DemoData, ConsoleOpensOnPermittedUnitsWithOrdersDueToday)
{
    // Compared as an exact list, so a further permitted unit fails as well as a missing one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(codigo_empresa::text, ',' ORDER BY codigo_empresa) "
                                       "FROM voran_fis.empresa WHERE voran.permissao_empresa(codigo_empresa) = 1")),
              "1,2");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT voran.permissao_empresa(voran.pkg_voran__get_empresa())")), "1");
    // Orders with and without redespacho are counted separately, at least five of each. The
    // delivery date is compared with current_date, so the demo script has to set dates relative to
    // the day it is loaded.
    for (const char *page : {"redespacho = 0", "redespacho = 1"})
        EXPECT_TRUE(holds(QStringLiteral("SELECT count(*) >= 5 FROM voran_mat.ordem_compra WHERE codigo_empresa = 1 "
                                         "AND aprovado = 'S' AND previsao_entrega = current_date AND %1")
                              .arg(QLatin1String(page))))
            << page;
}

// string_agg with DISTINCT joins the sorted distinct codes into one string, so a missing code and
// an unexpected one both fail. NULLs are skipped by string_agg, which is why an unset
// situacao_redespacho is turned into '-' first.
TEST_F(DemoData, EverySituationIsPresent)
{
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '') FROM voran_mat.conferencia_fisica_oc")), "ACF");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT coalesce(situacao_redespacho, '-'), '') "
                                       "FROM voran_mat.ordem_compra WHERE redespacho = 1")),
              "-ACFPR");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '') FROM voran_mat.nota_entrada")), "ACDFRV");
    EXPECT_TRUE(holds(QStringLiteral("EXISTS (SELECT 1 FROM voran_mat.ordem_compra o WHERE o.aprovado = 'S' AND NOT EXISTS "
                                     "(SELECT 1 FROM voran_mat.conferencia_fisica_oc c WHERE c.ano_ordem_compra = o.ano_ordem_compra "
                                     "AND c.numero_ordem_compra = o.numero_ordem_compra))")));
    EXPECT_TRUE(holds(QStringLiteral("EXISTS (SELECT 1 FROM voran_mat.ordem_compra WHERE aprovado = 'N')")));
}

// The outer order needs both an existing check and no check other than 'C', since NOT EXISTS alone
// would also accept an order without checks. The order o7 may be the outer order itself or another
// of its process; all its conditions must hold on that same order: data_baixa unset, a check, an
// item received short and a delivery row.
TEST_F(DemoData, PurchaseProcessWithAPartialReceipt)
{
    // An order whose checks are all concluded, in a process with a live order still waiting
    // for items and with a registered delivery: listed again as awaiting a further check.
    EXPECT_TRUE(holds(QStringLiteral(R"(
        EXISTS (SELECT 1 FROM voran_mat.ordem_compra oc
                 WHERE oc.codigo_empresa = 1 AND oc.previsao_entrega = current_date AND oc.aprovado = 'S'
                   AND EXISTS (SELECT 1 FROM voran_mat.conferencia_fisica_oc c
                                WHERE c.ano_ordem_compra = oc.ano_ordem_compra AND c.numero_ordem_compra = oc.numero_ordem_compra)
                   AND NOT EXISTS (SELECT 1 FROM voran_mat.conferencia_fisica_oc c
                                    WHERE c.ano_ordem_compra = oc.ano_ordem_compra AND c.numero_ordem_compra = oc.numero_ordem_compra
                                      AND c.situacao <> 'C')
                   AND EXISTS (SELECT 1 FROM voran_mat.ordem_compra o7
                                WHERE o7.ano_processo = oc.ano_processo AND o7.numero_processo = oc.numero_processo
                                  AND o7.data_baixa IS NULL
                                  AND EXISTS (SELECT 1 FROM voran_mat.conferencia_fisica_oc c
                                               WHERE c.ano_ordem_compra = o7.ano_ordem_compra AND c.numero_ordem_compra = o7.numero_ordem_compra)
                                  AND EXISTS (SELECT 1 FROM voran_mat.item_compra i
                                               WHERE i.ano_ordem_compra = o7.ano_ordem_compra AND i.numero_ordem_compra = o7.numero_ordem_compra
                                                 AND i.quantidade_recebida < i.quantidade)
                                  AND EXISTS (SELECT 1 FROM voran_mat.ordem_compra_entregue e
                                               WHERE e.ano_ordem_compra = o7.ano_ordem_compra AND e.numero_ordem_compra = o7.numero_ordem_compra)))
    )")));
}

// The access key query counts offending notes, so 0 is the good result. Its positions are 1-based:
// 14 characters from 7 end at 20, and the model follows at 21. Comparing array_agg with a
// one-element array also catches two suppliers sharing a CNPJ, because the array would then have
// two entries.
TEST_F(DemoData, SuppliersAndAccessKeysAreValid)
{
    const QStringList cnpjs = db.rows(QStringLiteral("SELECT voran.so_numero(cgc) FROM voran_mat.fornecedor "
                                                     "WHERE length(voran.so_numero(cgc)) = 14"));
    // Keeps the loop below from passing on an empty or nearly empty list.
    EXPECT_GE(cnpjs.size(), 6);
    for (const QString &cnpj : cnpjs)
        EXPECT_TRUE(validCnpj(cnpj)) << cnpj.toStdString();
    // Also shows that voran.so_numero keeps letters, although it strips the number for comparison.
    EXPECT_TRUE(cnpjs.contains("KSP416L8000109"));
    EXPECT_TRUE(holds(QStringLiteral("EXISTS (SELECT cgc_matriz FROM voran_mat.fornecedor WHERE cgc_matriz IS NOT NULL "
                                     "GROUP BY cgc_matriz HAVING count(*) >= 2)")));

    // Every key: 44 characters, the supplier's CNPJ at 7-20, model 55, the right check digit;
    // and the supplier lookup of the purchase detail finds its issuer.
    EXPECT_EQ(db.scalar(QStringLiteral(
                  "SELECT count(*) FROM voran_mat.nota_entrada n JOIN voran_mat.fornecedor f USING (codigo_fornecedor) "
                  "WHERE length(n.chave_acesso_nfe) <> 44 OR substr(n.chave_acesso_nfe, 21, 2) <> '55' "
                  "   OR substr(n.chave_acesso_nfe, 7, 14) <> voran.so_numero(f.cgc) "
                  "   OR right(n.chave_acesso_nfe, 1) <> voran.nfe_digito(n.chave_acesso_nfe)::text "
                  "   OR (SELECT array_agg(x.codigo_fornecedor) FROM voran_mat.fornecedor x "
                  "        WHERE voran.so_numero(x.cgc) = voran.so_numero(substr(n.chave_acesso_nfe, 7, 14))) "
                  "      <> ARRAY[n.codigo_fornecedor]")),
              "0");
    // Makes sure the key checks above also ran on a key that is not all digits.
    EXPECT_TRUE(holds(QStringLiteral("EXISTS (SELECT 1 FROM voran_mat.nota_entrada WHERE chave_acesso_nfe ~ '[A-Z]')")));
}

TEST_F(DemoData, EachUnitHasAnItemLabelLayoutTheLabelScreenAccepts)
{
    const QStringList layouts = db.rows(QStringLiteral(
        "SELECT p.codigo_empresa, l.ativo, l.sql FROM voran_mat.parametro_materiais p "
        "JOIN voran_ven.layout_exp l ON l.id_layout_exp = p.id_layout_etq_material ORDER BY p.codigo_empresa"));
    // The inner joins drop a unit without a layout, so the count catches a missing one.
    ASSERT_EQ(layouts.size(), 3);
    for (const QString &row : layouts) {
        // rows() joins columns with '|'. Taking everything from the third field on keeps the
        // statement whole even if it contains '|' itself.
        const QString sql = row.section(QLatin1Char('|'), 2);
        ASSERT_TRUE(sql.contains(QStringLiteral(":QUANTIDADE "))) << row.toStdString();
        // The trial run of the label screen: QUANTIDADE 1, codigo_produto without a value.
        QString trial = sql;
        // Replacement is case-sensitive, so the statement has to spell the parameters exactly like
        // this; another spelling would stay in the text and break the query.
        trial.replace(QStringLiteral(":QUANTIDADE"), QStringLiteral("1")).replace(QStringLiteral(":codigo_produto"), QStringLiteral("NULL"));
        // The statement runs as a subquery, so it must not end in a semicolon and must expose a
        // codigo_barras column.
        const QString barcode = db.scalar(QStringLiteral("SELECT codigo_barras FROM (%1) t LIMIT 1").arg(trial));
        EXPECT_TRUE(barcode.contains(QStringLiteral("(2)")) && barcode.contains(QStringLiteral("(Q)"))) << barcode.toStdString();
    }
    // Unit 3 points to an inactive layout. The loop above does not filter on ativo, so that layout
    // had to pass the same trial.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(codigo_empresa || ':' || ativo, ',' ORDER BY codigo_empresa) "
                                       "FROM voran_mat.parametro_materiais p JOIN voran_ven.layout_exp l "
                                       "ON l.id_layout_exp = p.id_layout_etq_material")),
              "1:1,2:1,3:0");
    // The label screen lists the counted materials that have a barcode setting for the unit.
    EXPECT_TRUE(holds(QStringLiteral("EXISTS (SELECT 1 FROM voran_mat.item_conferencia_fisica_oc i "
                                     "JOIN voran_mat.conferencia_fisica_oc c USING (id_conferencia_fisica_oc) "
                                     "JOIN voran_mat.ordem_compra o ON o.ano_ordem_compra = c.ano_ordem_compra "
                                     " AND o.numero_ordem_compra = c.numero_ordem_compra "
                                     "JOIN voran_mat.material_saida_codbarras b ON b.codigo_material = i.codigo_material "
                                     " AND b.codigo_empresa = o.codigo_empresa WHERE o.codigo_empresa = 1)")));
}
