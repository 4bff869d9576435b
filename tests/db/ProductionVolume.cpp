/*
 * Builds one SQL script that fills the ERP tables with generated rows and returns it as text;
 * nothing is executed here, so the caller has to run it. Rows come from generate_series, and
 * references are computed from the row number with a modulo, so no lookups are needed during the
 * load. Control passes through the script in a fixed order: triggers off, inserts, triggers back
 * on, then ANALYZE. Dates are counted back from current_date, so the history moves with the day of
 * the run while keys and links stay the same.
 */
#include "db/ProductionVolume.h"

namespace dbtest {

// A reference is written as 1 + n % size, which stays within 1 to size: with 200 stores, material
// 199 gets store 200 and material 200 gets store 1. The modulus must therefore match the row count
// of the table it points to; raising a modulus alone creates dangling keys that the load does not
// report. The factor in 1 + (n * 7) % 1000 still reaches all 1000 values, because 7 and 1000 share
// no divisor. Dates use n % 700 and cover today back to 699 days ago.
QString productionVolumeSql()
{
    // The replica role silences ordinary triggers too, while unique and not-null rules still
    // apply; RESET must follow the last insert. ANALYZE comes last so the planner sees the final
    // row counts. Inserts without a column list depend on the table's column order. In
    // item_prateleira, n / 2000 is integer division: shelf 1 gets n = 2000, 4000, 6000 and 8000
    // with ordem 1 to 4, shelf 2 gets 0 to 3. Even n carry a box, so odd shelves are full and even
    // ones empty. The SQL must not contain a closing parenthesis directly followed by a double
    // quote, which would end the raw string.
    return QStringLiteral(R"(
SET session_replication_role = replica;
INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) SELECT n, 'Unidade ' || n FROM generate_series(1, 20) n;
INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma');
INSERT INTO voran_mat.almoxarifado SELECT n, 1 + n % 20, 'A' || n FROM generate_series(1, 200) n;
INSERT INTO voran_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) SELECT n, 2 FROM generate_series(1, 20) n;
INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado)
SELECT n, 'M' || n, 'KG', 1 + n % 200 FROM generate_series(1, 5000) n;
INSERT INTO voran_pcp.familia SELECT n, 'F' || n FROM generate_series(1, 100) n;
INSERT INTO voran_pcp.grupo SELECT n, 1 + n % 100, 'G' || n FROM generate_series(1, 1000) n;
INSERT INTO voran_pcp.familia_materia_prima SELECT 1 + n % 100, n FROM generate_series(1, 2000) n;
INSERT INTO voran_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_grupo, codigo_material,
                               codigo_almoxarifado, tipo_peca)
SELECT n, (10000 + n)::text, 'P' || n, 'KG', 1 + n % 1000, 1 + n % 5000, 1 + n % 200, 'T' || n % 50 FROM generate_series(1, 10000) n;
INSERT INTO voran_ven.produto_pcp SELECT n, i, 'D' FROM generate_series(1, 10000) n, generate_series(1, 3) i;
INSERT INTO voran_pcp.grupo_materia_prima SELECT n, 1 + n % 1000 FROM generate_series(1, 5000) n;
INSERT INTO voran_pcp.familia_composicao_produto SELECT n, 1 + (n * 7) % 1000 FROM generate_series(1, 5000) n;
INSERT INTO voran_pcp.parametros SELECT n, n FROM generate_series(1, 20) n;
INSERT INTO voran_pcp.parametros_produto_retorno SELECT 1 + n % 20, n, 'T' || n % 50 FROM generate_series(1, 5000) n;
INSERT INTO voran_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, codigo_fabrica, tipo_processo)
SELECT n, 'L' || n, 1 + n % 20, (n % 100)::text, (ARRAY['D', 'M', 'T'])[1 + n % 3] FROM generate_series(1, 300) n;
INSERT INTO voran_pcp.parametro_numero_etiqueta SELECT n, '0000000', 1 FROM generate_series(1, 20) n;
INSERT INTO voran_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra)
SELECT 1 + n % 20, 'ESTACAO' || n, '1' FROM generate_series(1, 2000) n;
INSERT INTO voran_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa) SELECT n, 100 + n, 1 + n % 20 FROM generate_series(1, 5000) n;
INSERT INTO voran_pec.destino_abate (id_destino_abate, descricao, modelo_rastreabilidade, mercado_interno, tipo_destino)
SELECT n, 'D' || n, 'N', n % 2, 'D' FROM generate_series(1, 50) n;
INSERT INTO voran_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate) SELECT n, 1 + n % 20, 1 + n % 50 FROM generate_series(1, 4000) n;
INSERT INTO voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao)
SELECT n, 1 + n % 20, 1 + n % 300, current_date - n % 700 FROM generate_series(1, 4000) n;
INSERT INTO voran_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda)
SELECT n, 1 + n % 4000, 1 + n % 10000, CASE WHEN n % 3 = 0 THEN 1 + n % 4000 END FROM generate_series(1, 10000) n;
INSERT INTO voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, evento, data_hora)
SELECT 1 + n % 4000, 'I', current_date - n % 700 FROM generate_series(1, 8000) n;
INSERT INTO voran_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) SELECT n, 1 + n % 4000 FROM generate_series(1, 4000) n;
INSERT INTO voran_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso)
SELECT n, 1 + n % 4000, 1 + n % 10000, 100 FROM generate_series(1, 10000) n;
INSERT INTO voran_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, peso_retorno)
SELECT n, 1 + n % 4000, 10 FROM generate_series(1, 4000) n;
INSERT INTO voran_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate)
SELECT n, 1 + n % 20, current_date - n % 700 FROM generate_series(1, 10000) n;
INSERT INTO voran_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote) SELECT n, 1 + n % 10000, n FROM generate_series(1, 4000) n;
INSERT INTO voran_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, banda, peso)
SELECT n, 1 + n % 4000, n, 1, 120 FROM generate_series(1, 10000) n;
INSERT INTO voran_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, codigo_empresa, data_abate, cracha,
                                      resultado_classificacao)
SELECT n, 1 + n % 4000, n, 1 + n % 20, current_date - n % 700, lpad(n::text, 6, '0'), 'EX' FROM generate_series(1, 10000) n;
INSERT INTO voran_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao)
SELECT n, 1 + n % 20, current_date FROM generate_series(1, 5000) n;
INSERT INTO voran_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto)
SELECT n, 1 + n % 5000, 1 + n % 10000 FROM generate_series(1, 10000) n;
INSERT INTO voran_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp,
                                    id_item_tabela_pcp, id_rastreio_origem, data_producao)
SELECT n, lpad(n::text, 10, '0'), 1 + n % 10000, 20, 10, 1 + n % 4000, 1 + n % 10000,
       CASE WHEN n % 10 = 0 THEN 1 + n % 10000 END, current_date - n % 700
  FROM generate_series(1, 20000) n;
INSERT INTO voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto)
SELECT n, n, 'A', CASE WHEN n % 10 <> 0 THEN 1 + n % 10000 END FROM generate_series(1, 2000) n;
INSERT INTO voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada)
SELECT n, 1 + n % 2000, n / 2000, CASE WHEN n % 2 = 0 THEN n END FROM generate_series(1, 8000) n;
INSERT INTO voran_pcp.lote_entrada_lote_abate SELECT n, n, 1 + n % 4000, 5 FROM generate_series(1, 10000) n;
INSERT INTO voran_pcp.conta_corrente_lote (id_lote_entrada, sequencial_produto, entrada_saida)
SELECT n, 1 + n % 10000, 'E' FROM generate_series(1, 20000) n;
INSERT INTO voran_pcp.etiqueta_interna (sequencial_produto, id_lote_entrada) SELECT 1 + n % 10000, n FROM generate_series(1, 10000) n;
INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao) SELECT n, 'L' || n FROM generate_series(1, 500) n;
INSERT INTO voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem) SELECT n, 1 + n % 500, n FROM generate_series(1, 5000) n;
INSERT INTO voran_ven.layout_exp_campo (id_layout_exp_registro, ordem, tipo, conteudo)
SELECT 1 + n % 5000, n, 'C', 'x' FROM generate_series(1, 4000) n;
RESET session_replication_role;
ANALYZE;
)");
}

} // namespace dbtest
