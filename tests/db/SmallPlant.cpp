/*
 * Returns a small SQL script with fixed keys for tests that need exact, hand-checkable rows; the
 * caller runs it. Parents are inserted before the rows that refer to them.
 */
#include "db/SmallPlant.h"

namespace dbtest {

QString smallPlantSql()
{
    // The orders cover the stages of receipt: 1 has nothing received, 2 is partly received (item 2
    // has 2 of 5, so 3 are open), 3 is complete, and 4 has no items.
    return QStringLiteral(R"(
INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Unidade Um'), (2, 'Unidade Dois');
INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade'), ('KG', 'Quilograma');
INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (1, 'Caixa', 'UN'), (2, 'Filme', 'UN'), (3, 'Sal', 'KG');
INSERT INTO voran_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (10, 'Fornecedor', '84.729.315/0001-64');
INSERT INTO voran_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, previsao_entrega, aprovado)
SELECT 2026, n, 1, 10, current_date, 'S' FROM generate_series(1, 4) AS n;
INSERT INTO voran_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, sequencial_item_compra, codigo_material, quantidade, quantidade_recebida)
VALUES (2026, 1, 1, 1, 10, 0), (2026, 1, 2, 2, 5, 0), (2026, 1, 3, 1, 3, 0),
       (2026, 2, 1, 1, 10, 10), (2026, 2, 2, 2, 5, 2), (2026, 2, 3, 3, 4, 4),
       (2026, 3, 1, 1, 10, 10), (2026, 3, 2, 3, 1, 1);
)");
}

} // namespace dbtest
