-- Routines of the production packages: lot entry cancellation mark, lot account movements,
-- production order state.

-- pkg_lote_entrada's variables are the session settings pkg_lote_entrada.v_cancelando_impressao
-- (1 while a label's printing is being cancelled) and pkg_lote_entrada.v_motivo_nao_impressao
-- (why). A value that is not a number counts as 0.
CREATE FUNCTION voran_pcp.pkg_lote_entrada__cancelando_impressao() RETURNS boolean
  LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v text := trim(coalesce(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), ''));
BEGIN
  RETURN v ~ '^[+-]?[0-9]+(\.[0-9]*)?$' AND v::numeric = 1;
END
$$;

CREATE FUNCTION voran_pcp.pkg_lote_entrada__motivo_nao_impressao() RETURNS text
  LANGUAGE sql STABLE
AS $$
  SELECT nullif(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), '')
$$;

-- A lot entry deleted under the cancellation mark leaves its box and the reason in
-- voran_pcp.lote_entrada_cancelamento, which the application may read but not change.
CREATE FUNCTION voran_pcp.lote_entrada_registra_cancelamento() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF voran_pcp.pkg_lote_entrada__cancelando_impressao() THEN
    INSERT INTO voran_pcp.lote_entrada_cancelamento
      (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp, id_item_tabela_pcp,
       id_linha_producao, peso, quantidade, nome_terminal, motivo)
    VALUES (OLD.id_lote_entrada, OLD.numero_caixa, OLD.sequencial_produto, OLD.id_tabela_pcp,
            OLD.id_item_tabela_pcp, OLD.id_linha_producao, OLD.peso, OLD.quantidade, OLD.nome_terminal,
            left(voran_pcp.pkg_lote_entrada__motivo_nao_impressao(), 4000));
  END IF;
  RETURN OLD;
END
$$;

CREATE TRIGGER lote_entrada_cancelamento
  AFTER DELETE ON voran_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION voran_pcp.lote_entrada_registra_cancelamento();

-- Records one stock movement of a lot entry. Called positionally by the label engine when a box
-- is reprocessed: (entry, five nulls, product, warehouse, box, date, weight, entry, movement
-- type, movement kind, null, 'S', 0).
CREATE PROCEDURE voran_pcp.pkg_conta_corrente_lote__incluir(
  p_id_lote_entrada        numeric,
  p_id_documento           numeric,
  p_tipo_documento         text,
  p_numero_documento       text,
  p_serie_documento        text,
  p_id_item_documento      numeric,
  p_sequencial_produto     numeric,
  p_codigo_almoxarifado    numeric,
  p_numero_caixa           text,
  p_data_movimento         timestamp,
  p_peso                   numeric,
  p_id_lote_entrada_origem numeric,
  p_tipo_movimento         numeric,
  p_especie_movimento      text,
  p_observacao             text,
  p_entrada_saida          text,
  p_quantidade             numeric)
  LANGUAGE plpgsql
AS $$
BEGIN
  INSERT INTO voran_pcp.conta_corrente_lote
    (id_conta_corrente_lote, id_lote_entrada, id_documento, tipo_documento, numero_documento,
     serie_documento, id_item_documento, sequencial_produto, codigo_almoxarifado, numero_caixa,
     data_movimento, peso, id_lote_entrada_origem, tipo_movimento, especie_movimento, observacao,
     entrada_saida, quantidade)
  VALUES (nextval('voran_pcp.sq_conta_corrente_lote'), p_id_lote_entrada, p_id_documento, p_tipo_documento,
          p_numero_documento, p_serie_documento, p_id_item_documento, p_sequencial_produto,
          p_codigo_almoxarifado, p_numero_caixa, p_data_movimento, p_peso, p_id_lote_entrada_origem,
          p_tipo_movimento, p_especie_movimento, p_observacao, upper(trim(p_entrada_saida)),
          coalesce(p_quantidade, 0));
END
$$;

-- State of a production order from its last recorded event: 'Iniciada' (started or resumed),
-- 'Pausada', 'Finalizada', or 'Não Iniciada' without any event. NULL for an unknown order.
CREATE FUNCTION voran_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
  RETURNS text
  LANGUAGE sql STABLE
AS $$
  SELECT CASE (SELECT h.evento
                 FROM voran_pcp.historico_horas_tabela_pcp h
                WHERE h.id_tabela_pcp = t.id_tabela_pcp
                ORDER BY h.data_hora DESC, h.id_historico_horas_tabela_pcp DESC
                LIMIT 1)
           WHEN 'I' THEN 'Iniciada'
           WHEN 'R' THEN 'Iniciada'
           WHEN 'P' THEN 'Pausada'
           WHEN 'F' THEN 'Finalizada'
           ELSE 'Não Iniciada'
         END
    FROM voran_pcp.tabela_pcp t
   WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;
