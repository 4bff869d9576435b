-- The console's purchase list reads a unit's orders in the order it shows them: by expected
-- delivery, then year and number. With the whole key in the index only the rows of one order are
-- left to sort, however long the range. It answers the look-ups by unit and delivery date of the
-- old index as well, which goes.
CREATE INDEX ordem_compra_empresa_previsao_ordem_ix
  ON voran_mat.ordem_compra (codigo_empresa, previsao_entrega, ano_ordem_compra, numero_ordem_compra);
DROP INDEX voran_mat.ordem_compra_empresa_previsao_ix;
