-- The console's purchase list reads the orders of one unit and range once and, per order, counts
-- its checks and open checks: the situation rides in the order index of the checks, so the count
-- never visits the table. The new index takes over the old one's lookups by order.
CREATE INDEX conferencia_fisica_oc_ordem_situacao_ix
  ON voran_mat.conferencia_fisica_oc (ano_ordem_compra, numero_ordem_compra) INCLUDE (situacao);
DROP INDEX voran_mat.conferencia_fisica_oc_ordem_ix;

-- Partial receipts look for a live order of the same process that still waits for goods. Only
-- orders not written off are indexed, with their keys, so the look-up stays in the index ...
CREATE INDEX ordem_compra_processo_viva_ix
  ON voran_mat.ordem_compra (ano_processo, numero_processo) INCLUDE (ano_ordem_compra, numero_ordem_compra)
  WHERE data_baixa IS NULL;
-- ... and so does the test for an item not fully received.
CREATE INDEX item_compra_pendente_ix
  ON voran_mat.item_compra (ano_ordem_compra, numero_ordem_compra)
  WHERE quantidade_recebida < quantidade;

-- The redispatch list reads only redispatches (about one order in ten) of the unit and range.
CREATE INDEX ordem_compra_redespacho_previsao_ix
  ON voran_mat.ordem_compra (codigo_empresa, previsao_entrega)
  WHERE redespacho = 1;
