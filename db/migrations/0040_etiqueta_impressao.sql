-- The print record of a box label: written in the same transaction as the label's first record,
-- it is the journal the undo and a station's recovery read. SITUACAO: 'P' pending (its records
-- are committed, the printer has not confirmed it yet), 'I' printed (the printer took it),
-- 'D' undone (MOTIVO says why; the records listed in PASSOS were taken back).
-- PASSOS: the steps that ran, in order, each with what it changed (the earlier values an undo
-- restores). ENVIOS: what goes to the printer, each part with its way and port, so that a
-- pending label can be sent again as it was built.
CREATE TABLE voran_pcp.etiqueta_impressao (
  id_etiqueta_impressao bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  estacao               varchar(60) NOT NULL,
  job                   uuid NOT NULL,
  iteracao              integer NOT NULL,
  numero_caixa          varchar(30),
  id_lote_entrada       numeric(12),
  sequencial_produto    numeric(10),
  peso                  numeric(15, 3),
  quantidade            numeric(10),
  id_layout             numeric(10),
  id_layout_secundario  numeric(10),
  porta                 varchar(200),
  usa_spool             boolean NOT NULL DEFAULT false,
  passos                jsonb NOT NULL DEFAULT '[]',
  envios                jsonb NOT NULL DEFAULT '[]',
  situacao              char(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'I', 'D')),
  motivo                varchar(4000),
  usuario               varchar(63) NOT NULL DEFAULT session_user,
  data_criacao          timestamp(3) NOT NULL DEFAULT LOCALTIMESTAMP(3),
  data_situacao         timestamp(3)
);
-- A station's recovery lists its pending labels.
CREATE INDEX etiqueta_impressao_pendente_ix ON voran_pcp.etiqueta_impressao (estacao, id_etiqueta_impressao)
  WHERE situacao = 'P';
CREATE INDEX etiqueta_impressao_caixa_ix ON voran_pcp.etiqueta_impressao (numero_caixa);
COMMENT ON TABLE voran_pcp.etiqueta_impressao IS 'Registro de Impressão de Etiqueta';

-- A label whose transaction the server lost (its connection dropped before the commit) leaves no
-- lot entry to delete, so the trigger of lote_entrada logs nothing; the job logs its reason here
-- once the entry is known to be gone.
CREATE FUNCTION voran_pcp.etiqueta_impressao_registra_perda(
  p_id_lote_entrada numeric, p_numero_caixa text, p_sequencial_produto numeric, p_id_tabela_pcp numeric,
  p_id_item_tabela_pcp numeric, p_id_linha_producao numeric, p_peso numeric, p_quantidade numeric,
  p_nome_terminal text, p_motivo text)
  RETURNS void
  LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
  INSERT INTO voran_pcp.lote_entrada_cancelamento
    (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao,
     peso, quantidade, nome_terminal, motivo, usuario)
  SELECT p_id_lote_entrada, p_numero_caixa, p_sequencial_produto, p_id_tabela_pcp, p_id_item_tabela_pcp,
         p_id_linha_producao, p_peso, p_quantidade, p_nome_terminal, left(p_motivo, 4000), session_user
   WHERE NOT EXISTS (SELECT 1 FROM voran_pcp.lote_entrada l WHERE l.id_lote_entrada = p_id_lote_entrada)
     AND NOT EXISTS (SELECT 1 FROM voran_pcp.lote_entrada_cancelamento c WHERE c.id_lote_entrada = p_id_lote_entrada)
$$;
REVOKE ALL ON FUNCTION voran_pcp.etiqueta_impressao_registra_perda(numeric, text, numeric, numeric, numeric, numeric,
  numeric, numeric, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION voran_pcp.etiqueta_impressao_registra_perda(numeric, text, numeric, numeric, numeric, numeric,
  numeric, numeric, text, text) TO voran_user;
