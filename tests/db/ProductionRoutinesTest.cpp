// Routines and triggers of the production database that the label engine relies on.
#include "db/PgSession.h"
#include "support/TestDatabase.h"

using dbtest::PgSession;

namespace {

// One unit, one product, two boxes; box 1 sits on a shelf slot and holds pieces of a slaughter lot.
const char *const kBoxes = R"(
INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Unidade Um');
INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma');
INSERT INTO voran_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida)
VALUES (1, '10001', 'Picanha', 'KG');
INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, nome_terminal)
VALUES (1, '0000101007', 1, 30.5, 10, 'ESTACAO01'), (2, '0000102007', 1, 29, 9, 'ESTACAO01');
INSERT INTO voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) VALUES (1, 1, 'A', 1);
INSERT INTO voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES (1, 1, 1, 1);
INSERT INTO voran_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate) VALUES (1, 1, current_date);
INSERT INTO voran_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote) VALUES (1, 1, 1);
INSERT INTO voran_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca)
VALUES (1, 1, 1, 10);
)";

// The label engine's cancellation block: mark, delete, unmark.
QString cancelBlock(const QString &mark, int idLoteEntrada, const QString &motivo)
{
    // DO takes no parameters, so the values are put into the text, and neither mark nor motivo may
    // hold a single quote. The arg calls fill %1, %2 and %3 in that order, although %3 stands
    // before %2 in the text. With false as third argument, set_config lasts for the whole session,
    // which is why the block ends by setting the mark back to '0'. The reason is not reset.
    return QStringLiteral("DO $$ BEGIN "
                          "PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '%1', false); "
                          "PERFORM set_config('pkg_lote_entrada.v_motivo_nao_impressao', '%3', false); "
                          "DELETE FROM voran_pcp.lote_entrada WHERE id_lote_entrada = %2; "
                          "PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false); "
                          "END $$")
        .arg(mark)
        .arg(idLoteEntrada)
        .arg(motivo);
}

// Each test loads the rows it needs itself, and opens sessions of its own where settings or roles
// have to last over several calls.
class ProductionRoutines : public testsupport::DatabaseTest
{
};

} // namespace

TEST_F(ProductionRoutines, ACancelledLabelLeavesItsBoxAndReasonInTheLog)
{
    db.exec(QString::fromUtf8(kBoxes));
    PgSession s(db.conninfo());
    // Box 1 is the one with a shelf slot and slaughter-lot pieces, so this delete has to deal with
    // both.
    s.exec(cancelBlock(QStringLiteral("1"), 1, QStringLiteral("04-Falha na impressão")));

    // Login and date differ from run to run, so the query compares them itself and they appear as
    // "t". The weight of 30.5 reads 30.500 because the column keeps three decimals.
    EXPECT_EQ(s.rows(QStringLiteral("SELECT id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
                                    "nome_terminal, motivo, usuario = session_user, data_cancelamento::date = current_date "
                                    "FROM voran_pcp.lote_entrada_cancelamento")),
              QStringList({"1|0000101007|1|30.500|10|ESTACAO01|04-Falha na impressão|t|t"}));
    // The box's slot is free again and its slaughter-lot pieces went with it, so the undo of a
    // label is never blocked by what the label had already written.
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT coalesce(id_lote_entrada::text, 'livre') FROM voran_pcp.item_prateleira")), "livre");
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT count(*) FROM voran_pcp.lote_entrada_lote_abate")), "0");
    // Has to go through s: the setting exists only in the session that made it. The reason
    // outlives the block, unlike the mark.
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT current_setting('pkg_lote_entrada.v_motivo_nao_impressao')")),
              "04-Falha na impressão");
}

TEST_F(ProductionRoutines, OnlyADeleteUnderTheCancellationMarkIsLogged)
{
    struct Case
    {
        const char *mark;
        bool logged;
    };
    // The mark is taken by its value, not its spelling: " 1.0 " counts as 1, while "2" does not
    // log. The empty text and "sim" are not numbers and must not raise an error either, since exec
    // would then fail the test.
    const Case cases[] = {{"1", true}, {" 1.0 ", true}, {"0", false}, {"", false}, {"sim", false}, {"2", false}};
    db.exec(QString::fromUtf8(kBoxes));
    PgSession s(db.conninfo());
    // The loop uses ids from 101 on, clear of boxes 1 and 2.
    int id = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mark);
        ++id;
        // Each case deletes its box, so each needs a new one. It belongs to product 1, which the
        // boxes' data has already loaded.
        s.exec(QStringLiteral("INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, sequencial_produto) VALUES (%1, 1)").arg(id));
        s.exec(cancelBlock(QLatin1String(c.mark), id, QStringLiteral("05-Erro")));
        // The box is gone in each case: the mark decides only whether the delete is logged, not
        // whether it happens.
        EXPECT_EQ(s.scalar(QStringLiteral("SELECT count(*) FROM voran_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(id)), "0");
        EXPECT_EQ(s.scalar(QStringLiteral("SELECT count(*) FROM voran_pcp.lote_entrada_cancelamento WHERE id_lote_entrada = %1").arg(id)),
                  c.logged ? "1" : "0");
    }

    // A session that never set the mark deletes without a trace.
    PgSession plain(db.conninfo());
    // Here the setting is not '0' but was not set in this session at all, and the delete must cope
    // with that without an error.
    plain.exec(QStringLiteral("DELETE FROM voran_pcp.lote_entrada WHERE id_lote_entrada = 2"));
    EXPECT_EQ(plain.scalar(QStringLiteral("SELECT count(*) FROM voran_pcp.lote_entrada_cancelamento WHERE id_lote_entrada = 2")), "0");
}

TEST_F(ProductionRoutines, TheApplicationRoleWritesTheLogOnlyThroughTheCancellation)
{
    db.exec(QString::fromUtf8(kBoxes));
    PgSession app(db.conninfo());
    // SET ROLE changes the rights that statements run with, while session_user stays the login
    // that connected.
    app.exec(QStringLiteral("SET ROLE voran_user"));
    app.exec(cancelBlock(QStringLiteral("1"), 1, QStringLiteral("01-Prateleira")));
    // The role can read the log, and the row is there although the role may not insert one
    // directly, as the loop below shows. So the cancellation writes it with rights other than the
    // role's own.
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT motivo FROM voran_pcp.lote_entrada_cancelamento")), "01-Prateleira");
    // One statement for each way of changing the log directly. Each fails in a transaction of its
    // own, so the session stays usable for the next.
    for (const char *tampering : {"DELETE FROM voran_pcp.lote_entrada_cancelamento",
                                  "UPDATE voran_pcp.lote_entrada_cancelamento SET motivo = 'x'",
                                  "INSERT INTO voran_pcp.lote_entrada_cancelamento (id_lote_entrada) VALUES (9)"})
        EXPECT_NE(app.failure(QLatin1String(tampering)).primary.indexOf(QLatin1String("permission denied")), -1) << tampering;
}

TEST_F(ProductionRoutines, IncluirRecordsOneLotAccountMovement)
{
    db.exec(QString::fromUtf8(kBoxes));
    PgSession s(db.conninfo());
    // As the reprocessing block calls it: positional, five nulls, the entry twice, 'S' and 0.
    s.exec(QStringLiteral("DO $$ DECLARE r record; BEGIN "
                          "SELECT l.id_lote_entrada, l.sequencial_produto, l.codigo_almoxarifado, l.numero_caixa, "
                          "       timestamp '2026-03-05 00:00' AS data_producao, l.peso, 1::numeric AS tipo_movimento, "
                          "       'PR'::varchar AS especie_movimento INTO r "
                          "  FROM voran_pcp.lote_entrada l WHERE l.id_lote_entrada = 1; "
                          "CALL voran_pcp.pkg_conta_corrente_lote__incluir(r.id_lote_entrada, null, null, null, null, null, "
                          "  r.sequencial_produto, r.codigo_almoxarifado, r.numero_caixa, r.data_producao, r.peso, "
                          "  r.id_lote_entrada, r.tipo_movimento, r.especie_movimento, null, 'S', 0); "
                          "END $$"));
    // Exactly one row, with each argument in its own column: an argument passed in the wrong
    // position would shift the values. The storage place is null because the boxes' data sets
    // none.
    EXPECT_EQ(s.rows(QStringLiteral(
                  "SELECT id_lote_entrada, id_documento, tipo_documento, sequencial_produto, codigo_almoxarifado, "
                  "numero_caixa, data_movimento, peso, id_lote_entrada_origem, tipo_movimento, especie_movimento, "
                  "observacao, entrada_saida, quantidade, usuario_criacao = session_user, "
                  "data_criacao BETWEEN current_date AND current_date + interval '1 day' "
                  "FROM voran_pcp.conta_corrente_lote")),
              QStringList({"1|<null>|<null>|1|<null>|0000101007|2026-03-05 00:00:00|30.500|1|1|PR|<null>|S|0|t|t"}));

    // Named parameters work too; the movement direction is E or S only.
    s.exec(QStringLiteral("CALL voran_pcp.pkg_conta_corrente_lote__incluir(p_id_lote_entrada => 2, p_id_documento => null, "
                          "p_tipo_documento => null, p_numero_documento => null, p_serie_documento => null, "
                          "p_id_item_documento => null, p_sequencial_produto => 1, p_codigo_almoxarifado => null, "
                          "p_numero_caixa => '0000102007', p_data_movimento => null, p_peso => 29, "
                          "p_id_lote_entrada_origem => 2, p_tipo_movimento => 1, p_especie_movimento => 'PR', "
                          "p_observacao => null, p_entrada_saida => 'e', p_quantidade => null)"));
    // The lower-case 'e' is stored as 'E' and the null quantity as 0, which together read "E0".
    // Had the quantity stayed null, the concatenation would give "<null>".
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT entrada_saida || quantidade FROM voran_pcp.conta_corrente_lote "
                                      "WHERE id_lote_entrada = 2")),
              "E0");
    // The refusal must come from a check constraint, which is why the message is searched for
    // those words.
    EXPECT_NE(s.failure(QStringLiteral("CALL voran_pcp.pkg_conta_corrente_lote__incluir(2, null, null, null, null, null, 1, "
                                       "null, null, null, 1, 2, 1, 'PR', null, 'X', 0)"))
                  .primary.indexOf(QLatin1String("check constraint")),
              -1);
}

TEST_F(ProductionRoutines, SituacaoTabelaPcpFollowsTheLastRecordedEvent)
{
    struct Case
    {
        const char *events; // one letter per event, in time order
        const char *situacao;
    };
    // Only the last letter decides: "IPR" is back to "Iniciada" after the pause, and "IF" is
    // finished without one. An order without events still has a state, "Não Iniciada".
    const Case cases[] = {
        {"", "Não Iniciada"}, {"I", "Iniciada"},    {"IP", "Pausada"},
        {"IPR", "Iniciada"},  {"IPRF", "Finalizada"}, {"IF", "Finalizada"},
    };
    // Collects the whole setup as one text, with each order placed before the events that refer to
    // it.
    QString fixture = QStringLiteral("INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Unidade Um');");
    int id = 0;
    for (const Case &c : cases) {
        // Cases get the ids 1 to 6 in the order of the table; the checking loop counts the same
        // way, so both must walk the table alike.
        ++id;
        fixture += QStringLiteral("INSERT INTO voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_programacao) "
                                  "VALUES (%1, 1, current_date);")
                       .arg(id);
        const QString events = QLatin1String(c.events);
        // Event i lies i hours after midnight: for "IPRF" these are 0, 1, 2 and 3 o'clock, so the
        // time order follows the letters.
        for (int i = 0; i < events.size(); ++i)
            fixture += QStringLiteral("INSERT INTO voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, evento, data_hora) "
                                      "VALUES (%1, '%2', current_date + %3 * interval '1 hour');")
                           .arg(id)
                           .arg(events.at(i))
                           .arg(i);
    }
    db.exec(fixture);
    // Two events in the same second: the one recorded last decides.
    db.exec(QStringLiteral("INSERT INTO voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_programacao) VALUES (50, 1, current_date);"
                           "INSERT INTO voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, evento, data_hora) VALUES "
                           "  (50, 'I', timestamp '2026-03-05 08:00'), (50, 'P', timestamp '2026-03-05 08:00')"));

    PgSession s(db.conninfo());
    // $1 is sent as text and takes the type of the function's parameter. substr cuts the answer to
    // 30 characters and leaves a NULL as NULL.
    const QString engine = QStringLiteral(
        "SELECT /*PRG #8214*/ substr(voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp($1), 1, 30) situacao");
    // Starts the count again, so that ++id meets the ids given out above.
    id = 0;
    for (const Case &c : cases)
        EXPECT_EQ(s.scalar(engine, {QString::number(++id)}), QString::fromUtf8(c.situacao)) << c.events;
    // Both events of order 50 are at 08:00, so the time alone cannot decide; 'P' was inserted
    // after 'I' and wins.
    EXPECT_EQ(s.scalar(engine, {QStringLiteral("50")}), "Pausada");
    EXPECT_EQ(s.scalar(engine, {QStringLiteral("999")}), "<null>"); // unknown order: never "Iniciada"
}

TEST_F(ProductionRoutines, TextAsHexadecimalUtf16)
{
    PgSession s(db.conninfo());
    // Two bytes per UTF-16 unit, low byte first: 'A' is U+0041 and gives 4100, '牛' is U+725B and
    // gives 5b72. U+1F600 does not fit one unit and becomes the pair D83D DE00, written 3dd800de.
    // The brackets show that an empty text gives an empty text: a NULL would turn the whole column
    // into "<null>".
    EXPECT_EQ(s.rows(QStringLiteral("SELECT voran.texto_hex_unicode('ABC'), voran.texto_hex_unicode('Ação'), "
                                    "voran.texto_hex_unicode('牛肉'), voran.texto_hex_unicode(U&'a\\+01F600'), "
                                    "'[' || voran.texto_hex_unicode('') || ']'")),
              QStringList({"410042004300|4100e700e3006f00|5b728980|61003dd800de|[]"}));
}

TEST_F(ProductionRoutines, TheApplicationRoleRunsWhatTheLabelEngineRuns)
{
    db.exec(QString::fromUtf8(kBoxes));
    // Set up over the fixture's connection, before the role is taken on, so that the statements
    // below find an order, an item and an internal label to work with.
    db.exec(QStringLiteral("INSERT INTO voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_programacao) VALUES (1, 1, current_date);"
                           "INSERT INTO voran_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 1, 1);"
                           "INSERT INTO voran_pcp.etiqueta_interna (id_etiqueta_interna, sequencial_produto) VALUES (1, 1)"));
    PgSession app(db.conninfo());
    app.exec(QStringLiteral("SET ROLE voran_user"));
    // The order matters: the second statement creates box 3, and later ones put it on the shelf
    // slot, give it pieces, a second copy and an internal label. Some statements match no rows,
    // such as the one on registro_abate; they still show that the role may run them.
    const char *const statements[] = {
        "SELECT nextval('voran_pcp.sq_numero_caixa'), nextval('voran_pcp.sq_lote_entrada'), "
        "nextval('voran_pcp.sq_lote_entrada_lote_abate'), nextval('voran_pcp.sq_producao_automatica')",
        "INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp, id_item_tabela_pcp) "
        "VALUES (3, '0000103007', 1, 1, 1)",
        "UPDATE voran_pcp.item_prateleira SET id_lote_entrada = 3 WHERE id_item_prateleira = 1",
        "INSERT INTO voran_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca) "
        "VALUES (2, 3, 1, 4)",
        "UPDATE voran_pcp.lote_entrada SET segunda_via = 1 WHERE numero_caixa = '0000103007'",
        "INSERT INTO voran_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao) VALUES (3, 1, 'ESTACAO01')",
        "UPDATE voran_pcp.etiqueta_interna SET id_lote_entrada = 3 WHERE id_etiqueta_interna = 1",
        "INSERT INTO voran_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, data_criacao, usuario_criacao) "
        "VALUES (1, 3, LOCALTIMESTAMP(0), current_user)",
        "CALL voran_pcp.pkg_conta_corrente_lote__incluir(1, null, null, null, null, null, 1, null, '0000101007', null, 30.5, 1, 1, "
        "'PR', null, 'S', 0)",
        "UPDATE voran_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 1 AND sequencial_produto = 1",
        "SELECT voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(1), voran.texto_hex_unicode('x')",
        "UPDATE voran_pec.registro_abate SET imprimiu = 1 WHERE substr(cracha, 1, 4) = '0001' AND data_abate = current_date "
        "AND codigo_empresa = 1",
        "SELECT l.sql, c.conteudo FROM voran_ven.layout_exp l LEFT JOIN voran_ven.layout_exp_registro r USING (id_layout_exp) "
        "LEFT JOIN voran_ven.layout_exp_campo c USING (id_layout_exp_registro)",
        "SELECT resolucao_impressora_zebra FROM voran_pcp.parametro_balanca",
    };
    // Comparing the message with an empty text prints the server's error when a statement is
    // refused. Each statement is committed by itself, so a failure does not undo the ones before
    // it.
    for (const char *sql : statements)
        EXPECT_EQ(app.failure(QLatin1String(sql)).full, QString()) << sql;
    // By now the slot, the pieces, the second copy, the internal label and the automatic
    // production all refer to box 3. If one of them blocked the delete, exec would fail the test.
    app.exec(cancelBlock(QStringLiteral("1"), 3, QStringLiteral("03-Layout")));
    // The slot had been moved from box 1 to box 3 above, so a count of 0 means that the
    // cancellation freed it under the role's session too.
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT count(*) FROM voran_pcp.item_prateleira WHERE id_lote_entrada IS NOT NULL")), "0");
}
