-- Procedures that prepare the counting rows of the check screens.

-- Opens one more physical check of an order, with one row per material still to be received
-- (quantity received below quantity ordered). An order whose items are all received counts all
-- its materials again. The order row is locked while this runs, so two workstations pressing
-- Conferir on the same order cannot both open a check: the second finds the first one's check
-- still open and is refused.
CREATE PROCEDURE voran_mat.gera_conferencia_fisica_oc(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
  LANGUAGE plpgsql
AS $$
DECLARE
  v_id numeric;
BEGIN
  PERFORM 1 FROM voran_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano_ordem_compra AND o.numero_ordem_compra = p_numero_ordem_compra
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF EXISTS (SELECT 1 FROM voran_mat.conferencia_fisica_oc c
              WHERE c.ano_ordem_compra = p_ano_ordem_compra AND c.numero_ordem_compra = p_numero_ordem_compra
                AND coalesce(c.situacao, 'A') <> 'C') THEN
    RAISE EXCEPTION 'A Ordem de Compra %/% já possui uma Conferência Física em andamento.',
      p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM voran_mat.item_compra i
                  WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra) THEN
    RAISE EXCEPTION 'A Ordem de Compra %/% não possui itens para conferir.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;

  INSERT INTO voran_mat.conferencia_fisica_oc
    (id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra, situacao, usuario_criacao, data_criacao)
  VALUES (nextval('voran_mat.sq_conferencia_fisica_oc'), p_ano_ordem_compra, p_numero_ordem_compra, 'A',
          session_user, LOCALTIMESTAMP(0))
  RETURNING id_conferencia_fisica_oc INTO v_id;

  INSERT INTO voran_mat.item_conferencia_fisica_oc
    (id_item_conferencia_fisica_oc, id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra,
     codigo_material, quantidade_conferida)
  SELECT nextval('voran_mat.sq_item_conferencia_fisica_oc'), v_id, p_ano_ordem_compra, p_numero_ordem_compra,
         m.codigo_material, 0
    FROM (SELECT i.codigo_material
            FROM voran_mat.item_compra i
           WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra
           GROUP BY i.codigo_material
          HAVING sum(i.quantidade_recebida) < sum(i.quantidade)
              OR NOT EXISTS (SELECT 1 FROM voran_mat.item_compra a
                              WHERE a.ano_ordem_compra = p_ano_ordem_compra
                                AND a.numero_ordem_compra = p_numero_ordem_compra
                                AND a.quantidade_recebida < a.quantidade)
           ORDER BY i.codigo_material) m;
END
$$;

-- Makes sure the order's redispatch has one counting row per material of the order. Rows
-- already there keep their counted quantities; only missing materials are added.
CREATE PROCEDURE voran_mat.gera_ordem_compra_redespacho(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM 1 FROM voran_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano_ordem_compra AND o.numero_ordem_compra = p_numero_ordem_compra
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;

  INSERT INTO voran_mat.ordem_compra_redespacho
    (id_ordem_compra_redespacho, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade_conferida)
  SELECT nextval('voran_mat.sq_ordem_compra_redespacho'), p_ano_ordem_compra, p_numero_ordem_compra,
         m.codigo_material, 0
    FROM (SELECT DISTINCT i.codigo_material
            FROM voran_mat.item_compra i
           WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra
             AND NOT EXISTS (SELECT 1 FROM voran_mat.ordem_compra_redespacho r
                              WHERE r.ano_ordem_compra = p_ano_ordem_compra
                                AND r.numero_ordem_compra = p_numero_ordem_compra
                                AND r.codigo_material = i.codigo_material)
           ORDER BY i.codigo_material) m;
END
$$;

GRANT EXECUTE ON PROCEDURE voran_mat.gera_conferencia_fisica_oc(numeric, numeric),
  voran_mat.gera_ordem_compra_redespacho(numeric, numeric) TO voran_user;
