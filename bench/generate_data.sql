-- Benchmark data: purchase orders of a busy plant, with items, checks, invoices, deliveries and
-- redispatch counts in realistic proportions.
--
--   psql -X -v orders=200000 -f bench/generate_data.sql DBNAME
--
-- Runs on a migrated database, empty or holding the demo plant; every run adds :orders more
-- orders (default 200,000) numbered after the highest existing one, with expected deliveries
-- spread over the two years up to today. A unit receives as many orders a month whatever the
-- size: 200,000 orders go to units 1 to 3, a million to units 1 to 15 (3 units per 200,000,
-- never fewer than 3). Registers it needs (units, suppliers, materials, layouts) are added once.
-- The user running it may work on every unit. Ends with ANALYZE.
\set ON_ERROR_STOP on
\if :{?orders}
\else
  \set orders 200000
\endif

SET client_min_messages = warning;
BEGIN;
DO $$ BEGIN PERFORM setseed(0.4242); END $$;

CREATE TEMP TABLE g_param ON COMMIT DROP AS
SELECT :orders::integer AS n,
       greatest(3, round(:orders::numeric * 3 / 200000))::integer AS unidades,
       (SELECT coalesce(max(numero_ordem_compra), 0) FROM voran_mat.ordem_compra) AS base,
       (SELECT coalesce(max(nota_entrada), 0) FROM voran_mat.nota_entrada) AS base_nota,
       (SELECT coalesce(max(numero_processo), 0) FROM voran_mat.ordem_compra) AS base_processo;

-- CNPJ check digits (classic weights, letters as code minus 48) of a 12-character base.
CREATE FUNCTION pg_temp.cnpj(p_base text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v text := p_base;
  s integer;
BEGIN
  FOR k IN 1 .. 2 LOOP
    SELECT sum((ascii(substr(v, length(v) + 1 - i, 1)) - 48) * (2 + (i - 1) % 8)) INTO s
      FROM generate_series(1, length(v)) AS i;
    v := v || CASE WHEN s % 11 < 2 THEN 0 ELSE 11 - s % 11 END;
  END LOOP;
  RETURN v;
END $$;

-- Registers -------------------------------------------------------------------------------------
INSERT INTO voran_fis.empresa (codigo_empresa, razao_social)
SELECT u, 'Unidade ' || u FROM g_param p, generate_series(1, p.unidades) AS u
ON CONFLICT DO NOTHING;
INSERT INTO voran.usuario_empresa (usuario, codigo_empresa)
SELECT session_user, u FROM g_param p, generate_series(1, p.unidades) AS u
ON CONFLICT DO NOTHING;
INSERT INTO voran_mat.local_entrega (sequencial_local_entrega, descricao_local)
SELECT l, 'Local ' || l FROM generate_series(1, 3) AS l
ON CONFLICT DO NOTHING;
INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN', 'Unidade'), ('KG', 'Quilograma'), ('CX', 'Caixa'), ('RL', 'Rolo'), ('LT', 'Litro'), ('PC', 'Peça')
ON CONFLICT DO NOTHING;
INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida)
SELECT 900000 + m, 'Material de consumo ' || m, (ARRAY['UN', 'KG', 'CX', 'RL', 'LT', 'PC'])[1 + m % 6]
  FROM generate_series(1, 2000) AS m
ON CONFLICT DO NOTHING;
-- Networks of up to four branches sharing the head office's CNPJ; every fiftieth alphanumeric.
INSERT INTO voran_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz)
SELECT 900000 + f, 'Fornecedor ' || f,
       pg_temp.cnpj(raiz || lpad((1 + (f - 1) % 4)::text, 4, '0')),
       pg_temp.cnpj(raiz || '0001')
  FROM (SELECT f, CASE WHEN f % 50 = 0 THEN 'K' || lpad(upper(to_hex(f)), 7, 'A')
                       ELSE lpad((37000000 + (f - 1) / 4 * 7)::text, 8, '0') END AS raiz
          FROM generate_series(1, 500) AS f) s
ON CONFLICT DO NOTHING;
INSERT INTO voran_mat.material_saida_codbarras (codigo_material, codigo_empresa, tipo_codigo_barra)
SELECT 900000 + m, u, m % 2
  FROM g_param p, generate_series(1, 2000) AS m, generate_series(1, p.unidades) AS u
 WHERE m % 4 <> 0
ON CONFLICT DO NOTHING;
INSERT INTO voran_ven.layout_exp (descricao, id_idioma, ativo, sql)
SELECT 'Etiqueta de Material - Unidade ' || u, 1, 1,
       'select m.codigo_material, cast(:QUANTIDADE as numeric) as quantidade, ''(2)'' || m.codigo_material || ''(Q)'' || cast(:QUANTIDADE as numeric) as codigo_barras from voran_mat.material m where cast(:codigo_produto as text) is null or m.codigo_material::text = cast(:codigo_produto as text)'
  FROM g_param, generate_series(1, g_param.unidades) AS u
 WHERE NOT EXISTS (SELECT 1 FROM voran_mat.parametro_materiais p WHERE p.codigo_empresa = u);
INSERT INTO voran_mat.parametro_materiais (codigo_empresa, id_layout_etq_material)
SELECT u, (SELECT max(l.id_layout_exp) FROM voran_ven.layout_exp l WHERE l.descricao = 'Etiqueta de Material - Unidade ' || u)
  FROM g_param p, generate_series(1, p.unidades) AS u
ON CONFLICT DO NOTHING;

-- Orders ----------------------------------------------------------------------------------------
-- dia: days from the expected delivery to today (0 to 729, newest orders last).
-- conferencia: situation of the order's check (NULL: none yet); parcial: a receipt that stopped
-- short (items not fully received, order still live, a second check for half of them).
CREATE TEMP TABLE g_ordem ON COMMIT DROP AS
SELECT i, numero, dia, empresa, fornecedor, emissao, aprovado, redespacho, situacao_redespacho,
       CASE WHEN aprovado = 'S' AND (redespacho = 0 OR situacao_redespacho IN ('A', 'C'))
             AND r_conf < CASE WHEN dia > 30 THEN 0.97 WHEN dia > 7 THEN 0.80 ELSE 0.45 END
            THEN CASE WHEN dia > 30 THEN CASE WHEN r_sit < 0.90 THEN 'C' WHEN r_sit < 0.97 THEN 'F' ELSE 'A' END
                      ELSE CASE WHEN r_sit < 0.35 THEN 'A' WHEN r_sit < 0.80 THEN 'F' ELSE 'C' END END
       END AS conferencia,
       r_parcial < 0.04 AS parcial,
       r_nota, itens
  FROM (SELECT i, p.base + i AS numero,
               (p.n - i)::bigint * 730 / p.n AS dia,
               1 + i % p.unidades AS empresa,
               900001 + floor(random() * 500)::integer AS fornecedor,
               current_date - ((p.n - i)::bigint * 730 / p.n)::integer - (1 + floor(random() * 20))::integer AS emissao,
               CASE WHEN random() < 0.95 THEN 'S' ELSE 'N' END AS aprovado,
               CASE WHEN random() < 0.10 THEN 1 ELSE 0 END AS redespacho,
               random() AS r_red, random() AS r_conf, random() AS r_sit, random() AS r_parcial,
               random() AS r_nota, 2 + floor(random() * 5)::integer AS itens
          FROM g_param p, generate_series(1, p.n) AS i) o
  CROSS JOIN LATERAL (
    SELECT CASE WHEN o.redespacho = 0 THEN NULL
                WHEN o.dia > 30 THEN CASE WHEN o.r_red < 0.50 THEN 'C' WHEN o.r_red < 0.85 THEN 'A'
                                          WHEN o.r_red < 0.90 THEN 'R' WHEN o.r_red < 0.95 THEN 'F' ELSE 'P' END
                ELSE CASE WHEN o.r_red < 0.30 THEN NULL WHEN o.r_red < 0.40 THEN 'P' WHEN o.r_red < 0.65 THEN 'F'
                          WHEN o.r_red < 0.90 THEN 'A' WHEN o.r_red < 0.95 THEN 'R' ELSE 'C' END
           END AS situacao_redespacho) s;
ALTER TABLE g_ordem ADD PRIMARY KEY (numero);
-- Only concluded receipts can stop short.
UPDATE g_ordem SET parcial = false WHERE parcial AND conferencia IS DISTINCT FROM 'C';

INSERT INTO voran_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, numero_ordem,
   data_emissao, previsao_entrega, data_faturamento, aprovado, redespacho, situacao_redespacho,
   usuario_fechamento_redespacho, data_fechamento_redespacho, data_chegada_redespacho, documento_redespacho,
   ano_processo, numero_processo, data_baixa, usuario_criacao, data_criacao, direta, observacao,
   sequencial_local_entrega, sequencial_transportadora)
SELECT extract(year FROM o.emissao), o.numero, o.empresa, o.fornecedor, o.numero,
       o.emissao + time '09:00', current_date - o.dia::integer, o.emissao + 1,
       o.aprovado, o.redespacho, o.situacao_redespacho,
       CASE WHEN o.situacao_redespacho IN ('F', 'A', 'R', 'C') THEN 'CONFERENTE' END,
       CASE WHEN o.situacao_redespacho IN ('F', 'A', 'R', 'C') THEN current_date - o.dia::integer + time '10:00' END,
       CASE WHEN o.redespacho = 1 THEN current_date - o.dia::integer + time '07:00' END,
       CASE WHEN o.redespacho = 1 THEN 'CT-e ' || o.numero END,
       extract(year FROM current_date), p.base_processo + (o.i + 2) / 3,
       CASE WHEN o.conferencia = 'C' AND NOT o.parcial THEN current_date - o.dia::integer + time '18:00' END,
       'COMPRADOR', o.emissao + time '08:00', 'N', NULL, 1 + o.i % 3, NULL
  FROM g_ordem o, g_param p;

INSERT INTO voran_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, sequencial_item_compra, codigo_material, quantidade, quantidade_recebida)
SELECT extract(year FROM o.emissao), o.numero, j,
       900001 + (o.numero * 37 + j * 401) % 2000,
       q, CASE WHEN o.conferencia = 'C' THEN CASE WHEN o.parcial AND j = 1 THEN round(q / 2) ELSE q END ELSE 0 END
  FROM g_ordem o, generate_series(1, o.itens) AS j,
       LATERAL (SELECT (5 + (o.numero * 13 + j * 7) % 200)::numeric AS q) qq;

-- Checks: one per order with a check; a partial receipt has a second, later one (open or
-- closed). chk 1 is the first check, 2 the second.
CREATE TEMP TABLE g_conf ON COMMIT DROP AS
SELECT nextval('voran_mat.sq_conferencia_fisica_oc') AS id, o.numero, o.ano, o.empresa, o.fornecedor,
       o.dia, c.chk, c.situacao,
       CASE WHEN c.situacao = 'C' THEN 'F'
            WHEN c.situacao = 'F' THEN CASE WHEN o.r_nota < 0.80 THEN 'A' WHEN o.r_nota < 0.88 THEN 'D'
                                            WHEN o.r_nota < 0.94 THEN 'V' WHEN o.r_nota < 0.96 THEN 'R' ELSE 'C' END
       END AS situacao_nota
  FROM (SELECT g.*, extract(year FROM g.emissao) AS ano FROM g_ordem g WHERE g.conferencia IS NOT NULL) o
  CROSS JOIN LATERAL (
    SELECT 1 AS chk, o.conferencia AS situacao
    UNION ALL
    SELECT 2, CASE WHEN o.numero % 2 = 0 THEN 'A' ELSE 'F' END WHERE o.parcial AND o.numero % 4 < 2) c;

-- An invoice for every closed or concluded check, keyed like a real NF-e of the supplier.
CREATE TEMP TABLE g_nota ON COMMIT DROP AS
SELECT c.id, nextval('voran_mat.sq_nota_entrada') AS sequencial, p.base_nota + c.id AS nota,
       c.fornecedor, c.empresa, c.situacao_nota, current_date - c.dia::integer + c.chk - 2 AS emissao,
       f.cgc
  FROM g_conf c JOIN voran_mat.fornecedor f ON f.codigo_fornecedor = c.fornecedor, g_param p
 WHERE c.situacao_nota IS NOT NULL;
ALTER TABLE g_nota ADD COLUMN chave text;
UPDATE g_nota SET chave = k || voran.nfe_digito(k)
  FROM (SELECT id AS kid, '42' || to_char(emissao, 'YYMM') || lpad(voran.so_numero(cgc), 14, '0') || '55001'
                 || lpad(nota::text, 9, '0') || '1' || lpad((nota * 7919 % 100000000)::text, 8, '0') AS k
          FROM g_nota) kk
 WHERE kid = id;

INSERT INTO voran_mat.nota_entrada
  (sequencial_nota_entrada, nota_entrada, serie, codigo_fornecedor, codigo_empresa, situacao,
   data_emissao, data_entrada, chave_acesso_nfe)
SELECT n.sequencial, n.nota, '1', n.fornecedor, n.empresa, n.situacao_nota, n.emissao, n.emissao + 1, n.chave
  FROM g_nota n;

INSERT INTO voran_mat.conferencia_fisica_oc
  (id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra, situacao, numero_nota_entrada, serie,
   codigo_fornecedor_nota, chave_acesso_nfe, sequencial_nota_entrada, usuario_criacao, data_criacao,
   usuario_fechamento, data_fechamento)
SELECT c.id, c.ano, c.numero, c.situacao, n.nota, CASE WHEN n.id IS NOT NULL THEN '1' END,
       n.fornecedor, n.chave, n.sequencial, 'CONFERENTE', current_date - c.dia::integer + c.chk - 1 + time '08:00',
       CASE WHEN c.situacao IN ('F', 'C') THEN 'CONFERENTE' END,
       CASE WHEN c.situacao IN ('F', 'C') THEN current_date - c.dia::integer + c.chk - 1 + time '11:00' END
  FROM g_conf c LEFT JOIN g_nota n ON n.id = c.id;

-- Counted quantities: what arrived for closed checks, part of it for open ones.
INSERT INTO voran_mat.item_conferencia_fisica_oc
  (id_item_conferencia_fisica_oc, id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra,
   codigo_material, quantidade_conferida)
SELECT nextval('voran_mat.sq_item_conferencia_fisica_oc'), c.id, c.ano, c.numero, i.codigo_material,
       CASE WHEN c.chk = 2 THEN i.quantidade - i.quantidade_recebida
            WHEN c.situacao = 'A' THEN CASE WHEN i.sequencial_item_compra = 1 THEN i.quantidade ELSE 0 END
            WHEN i.quantidade_recebida > 0 THEN i.quantidade_recebida
            ELSE i.quantidade END
  FROM g_conf c
  JOIN voran_mat.item_compra i ON i.ano_ordem_compra = c.ano AND i.numero_ordem_compra = c.numero
 WHERE c.chk = 1 OR i.quantidade_recebida < i.quantidade;

INSERT INTO voran_mat.ordem_compra_entregue
  (id_ordem_compra_entregue, ano_ordem_compra, numero_ordem_compra, data_entrega, sequencial_nota_entrada)
SELECT nextval('voran_mat.sq_ordem_compra_entregue'), c.ano, c.numero,
       current_date - c.dia::integer + time '12:00', n.sequencial
  FROM g_conf c JOIN g_nota n ON n.id = c.id
 WHERE c.situacao = 'C' AND c.chk = 1;

-- Redispatch counts of the redispatches past their check, and of some still being counted.
INSERT INTO voran_mat.ordem_compra_redespacho
  (id_ordem_compra_redespacho, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade_conferida)
SELECT nextval('voran_mat.sq_ordem_compra_redespacho'), i.ano_ordem_compra, i.numero_ordem_compra,
       i.codigo_material, CASE WHEN o.situacao_redespacho = 'P' THEN 0 ELSE i.quantidade END
  FROM g_ordem o
  JOIN voran_mat.item_compra i
    ON i.ano_ordem_compra = extract(year FROM o.emissao) AND i.numero_ordem_compra = o.numero
 WHERE o.situacao_redespacho IN ('F', 'A', 'R', 'C', 'P');

COMMIT;

VACUUM ANALYZE voran_fis.empresa, voran_mat.fornecedor, voran_mat.material, voran_mat.material_saida_codbarras,
  voran_mat.ordem_compra, voran_mat.item_compra, voran_mat.nota_entrada, voran_mat.ordem_compra_entregue,
  voran_mat.conferencia_fisica_oc, voran_mat.item_conferencia_fisica_oc, voran_mat.ordem_compra_redespacho;
