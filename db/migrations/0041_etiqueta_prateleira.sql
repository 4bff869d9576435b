-- The slot a box label gives its box, chosen as if the labels still in flight (their transactions
-- not yet ended) had already filled theirs. Stations printing one product then wait for each
-- other only while a slot is being chosen, not until each label commits.
--
-- Each label holds a transaction-level advisory lock keyed by the id of the slot it took (the
-- "claim") until its transaction ends; a chooser reads the claims of the other sessions first and
-- the slots after, so that a label committing in between is seen either way (its commit becomes
-- visible before its locks go). Choosers of one set of shelves (a product's, or the loose ones)
-- take turns through a session lock released as soon as the claim is taken, error or not.
--
-- The rules are those of the shelves: rows sharing a numero_prateleira form one shelf. Full-shelf
-- test: the last slot of some shelf is taken; then gaps are filled at each shelf's lowest free
-- ordem, else the box goes to the ordem after the highest one taken. A slot another session has
-- locked without a claim is passed over for the next candidate. Returns the slot given, null
-- when none (or for a kind other than 'P' and 'A').
-- Each rule reads one end of each shelf: its last slot, its lowest free ordem, its highest
-- taken one.
CREATE INDEX item_prateleira_ultimo_ix ON voran_pcp.item_prateleira (id_prateleira, id_item_prateleira);
CREATE INDEX item_prateleira_livre_ix ON voran_pcp.item_prateleira (id_prateleira, ordem) WHERE id_lote_entrada IS NULL;
CREATE INDEX item_prateleira_ocupado_ix ON voran_pcp.item_prateleira (id_prateleira, ordem) WHERE id_lote_entrada IS NOT NULL;

CREATE FUNCTION voran_pcp.etiqueta_prateleira(p_tipo text, p_produto numeric, p_caixa text)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_conjunto   bigint;
  v_reservados numeric[];
  v_cheia      boolean;
  v_proxima    numeric;
  v_item       numeric;
BEGIN
  IF p_tipo IS NULL OR p_tipo NOT IN ('P', 'A') THEN
    RETURN NULL;
  END IF;
  v_conjunto := hashtextextended('voran_pcp.item_prateleira '
                                 || CASE WHEN p_tipo = 'P' THEN p_produto::text ELSE 'A' END, 0);
  PERFORM pg_advisory_lock(v_conjunto);
  BEGIN
    SELECT coalesce(array_agg(((l.classid::bigint << 32) | l.objid::bigint)::numeric), '{}')
      INTO v_reservados
      FROM pg_locks l
     WHERE l.locktype = 'advisory' AND l.objsubid = 1 AND l.granted
       AND l.pid <> pg_backend_pid()
       AND l.database = (SELECT d.oid FROM pg_database d WHERE d.datname = current_database());

    SELECT EXISTS (SELECT 1
                     FROM (SELECT max(u.ultimo) ultimo
                             FROM voran_pcp.prateleira p
                            CROSS JOIN LATERAL (SELECT max(i.id_item_prateleira) ultimo
                                                  FROM voran_pcp.item_prateleira i
                                                 WHERE i.id_prateleira = p.id_prateleira) u
                            WHERE (p_tipo = 'P' AND p.sequencial_produto = p_produto)
                               OR (p_tipo = 'A' AND p.sequencial_produto IS NULL)
                            GROUP BY p.numero_prateleira) s
                     JOIN voran_pcp.item_prateleira ip ON ip.id_item_prateleira = s.ultimo
                    WHERE ip.id_lote_entrada IS NOT NULL OR ip.id_item_prateleira = ANY (v_reservados))
      INTO v_cheia;

    IF v_cheia THEN
      -- Each shelf's lowest free ordem, one index probe per shelf row.
      SELECT i.id_item_prateleira INTO v_item
        FROM (SELECT p.numero_prateleira, min(m.ordem) ordem
                FROM voran_pcp.prateleira p
               CROSS JOIN LATERAL (SELECT min(i.ordem) ordem
                                     FROM voran_pcp.item_prateleira i
                                    WHERE i.id_prateleira = p.id_prateleira
                                      AND i.id_lote_entrada IS NULL
                                      AND NOT (i.id_item_prateleira = ANY (v_reservados))) m
               WHERE (p_tipo = 'P' AND p.sequencial_produto = p_produto)
                  OR (p_tipo = 'A' AND p.sequencial_produto IS NULL)
               GROUP BY p.numero_prateleira) s
        JOIN voran_pcp.prateleira p ON p.numero_prateleira = s.numero_prateleira
        JOIN voran_pcp.item_prateleira i ON i.id_prateleira = p.id_prateleira AND i.ordem = s.ordem
       WHERE ((p_tipo = 'P' AND p.sequencial_produto = p_produto) OR (p_tipo = 'A' AND p.sequencial_produto IS NULL))
         AND i.id_lote_entrada IS NULL
         AND NOT (i.id_item_prateleira = ANY (v_reservados))
       ORDER BY p.corredor, p.numero_prateleira, i.id_item_prateleira
       LIMIT 1
         FOR UPDATE OF i SKIP LOCKED;
    ELSE
      SELECT coalesce(greatest(
               (SELECT max(m.ordem)
                  FROM voran_pcp.prateleira p
                 CROSS JOIN LATERAL (SELECT max(i.ordem) ordem
                                       FROM voran_pcp.item_prateleira i
                                      WHERE i.id_prateleira = p.id_prateleira
                                        AND i.id_lote_entrada IS NOT NULL) m
                 WHERE (p_tipo = 'P' AND p.sequencial_produto = p_produto)
                    OR (p_tipo = 'A' AND p.sequencial_produto IS NULL)),
               (SELECT max(i.ordem)
                  FROM voran_pcp.item_prateleira i
                  JOIN voran_pcp.prateleira p ON p.id_prateleira = i.id_prateleira
                 WHERE i.id_item_prateleira = ANY (v_reservados)
                   AND ((p_tipo = 'P' AND p.sequencial_produto = p_produto) OR (p_tipo = 'A' AND p.sequencial_produto IS NULL)))),
             0) + 1
        INTO v_proxima;
      SELECT i.id_item_prateleira INTO v_item
        FROM voran_pcp.item_prateleira i
        JOIN voran_pcp.prateleira p ON p.id_prateleira = i.id_prateleira
       WHERE ((p_tipo = 'P' AND p.sequencial_produto = p_produto) OR (p_tipo = 'A' AND p.sequencial_produto IS NULL))
         AND i.id_lote_entrada IS NULL
         AND NOT (i.id_item_prateleira = ANY (v_reservados))
         AND i.ordem = v_proxima
       ORDER BY p.corredor, p.numero_prateleira, i.id_item_prateleira
       LIMIT 1
         FOR UPDATE OF i SKIP LOCKED;
    END IF;

    IF v_item IS NOT NULL THEN
      PERFORM pg_advisory_xact_lock(v_item::bigint);
      UPDATE voran_pcp.item_prateleira
         SET id_lote_entrada = (SELECT l.id_lote_entrada FROM voran_pcp.lote_entrada l WHERE l.numero_caixa = p_caixa)
       WHERE id_item_prateleira = v_item;
    END IF;
    PERFORM pg_advisory_unlock(v_conjunto);
  EXCEPTION WHEN OTHERS OR query_canceled THEN
    PERFORM pg_advisory_unlock(v_conjunto);
    RAISE;
  END;
  RETURN v_item;
END $$;
