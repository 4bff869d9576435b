-- Demo plant: a meat processor with three units, its suppliers, materials and purchase orders in
-- every situation of the physical check. Dates are relative to the day the demo is loaded, so
-- the console opens on orders due today. The user who loads it may work on units 1 and 2.
--
-- Orders of year <current year>, unit 1 unless stated (P = days from today to the expected
-- delivery):
--   Compras page
--    1  P 0   awaiting its first check; invoice 1001 of the same supplier waits to be linked
--    2  P 0   open check (A), partly counted; invoice 1002 waits to be linked
--    3  P 0   closed check (F), invoice linked, invoice open (A)
--    4  P 0   concluded check (C), invoice closed (F)
--    5  P 0   not approved: never listed
--    6  P 0   redispatch accepted (A): listed on both pages
--    7  P 0   purchase process with a partial receipt: a concluded check, items not fully
--             received, a registered delivery; listed again as awaiting a further check
--    8  P 0   open check; invoice 1008 comes from the supplier's branch (same network)
--    9  P -1  closed check, invoice in divergence (D)
--   10  P -1  closed check, invoice with warning (V)
--   11  P -2  closed check, invoice denied (R)
--   12  P -2  closed check, invoice cancelled (C)
--   13  P 0   supplier with an alphanumeric CNPJ; invoice 1013 waits to be linked
--   14  P 1   supplier who is a person (CPF)
--   15  P 7   awaiting, next week
--   16  P -7  concluded, last week
--   17  unit 2, awaiting; 18 unit 2, closed check; 19 unit 2, redispatch awaiting
--   20  unit 3 (not permitted), awaiting; 21 unit 3, redispatch
--   Redespachos page
--   30  P 0   redispatch awaiting, nothing counted yet
--   31  P 0   redispatch awaiting (P), partly counted
--   32  P 0   redispatch checked (F)
--   33  P 0   redispatch refused (R)
--   34  P 0   redispatch concluded (C), with a concluded purchase check
-- The access keys to type for the invoices waiting to be linked:
--   SELECT nota_entrada, codigo_fornecedor, chave_acesso_nfe FROM voran_mat.nota_entrada
--    WHERE sequencial_nota_entrada NOT IN (SELECT sequencial_nota_entrada
--            FROM voran_mat.conferencia_fisica_oc WHERE sequencial_nota_entrada IS NOT NULL);

-- NF-e access key: UF, year and month of issue, issuer CNPJ, model 55, series, number, form of
-- issue 1, random code, check digit.
CREATE FUNCTION pg_temp.chave_nfe(p_emissao date, p_cnpj text, p_serie integer, p_numero integer)
  RETURNS text LANGUAGE sql IMMUTABLE
AS $$
  SELECT base || voran.nfe_digito(base)
    FROM (SELECT '42' || to_char(p_emissao, 'YYMM') || lpad(voran.so_numero(p_cnpj), 14, '0') || '55'
                 || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0') || '1'
                 || lpad((p_numero * 7919 % 100000000)::text, 8, '0') AS base) k
$$;

INSERT INTO voran_fis.empresa (codigo_empresa, razao_social) VALUES
  (1, 'Frigorífico Vale do Uruguai - Unidade Chapecó'),
  (2, 'Frigorífico Vale do Uruguai - Unidade Concórdia'),
  (3, 'Frigorífico Vale do Uruguai - Unidade Toledo');

INSERT INTO voran.usuario_empresa (usuario, codigo_empresa) VALUES
  (session_user, 1),
  (session_user, 2);

INSERT INTO voran_mat.local_entrega (sequencial_local_entrega, descricao_local) VALUES
  (1, 'Almoxarifado Central'),
  (2, 'Doca de Recebimento'),
  (3, 'Almoxarifado de Embalagens');

INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN', 'Unidade'), ('KG', 'Quilograma'), ('CX', 'Caixa'), ('RL', 'Rolo'),
  ('LT', 'Litro'), ('PC', 'Peça'), ('MI', 'Milheiro');

INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (1001, 'Caixa de papelão ondulado 60x40x20', 'UN'),
  (1002, 'Filme stretch 500 mm x 25 micra', 'RL'),
  (1003, 'Saco a vácuo 25x35 cm', 'MI'),
  (1004, 'Etiqueta térmica 100x150 mm', 'RL'),
  (1005, 'Detergente alcalino clorado', 'LT'),
  (1006, 'Luva nitrílica descartável', 'CX'),
  (1007, 'Faca de desossa 6 polegadas', 'PC'),
  (1008, 'Sal refinado', 'KG'),
  (1009, 'Bandeja de isopor 2 kg', 'UN'),
  (1010, 'Fita adesiva 48 mm', 'RL');

-- 10 and 11 are head office and branch of one network (same CGC_MATRIZ).
INSERT INTO voran_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES
  (10, 'Embalagens Serra Gaúcha Ltda', '84.729.315/0001-64', '84729315000164'),
  (11, 'Embalagens Serra Gaúcha Ltda - Filial Chapecó', '84729315000245', '84729315000164'),
  (12, 'Química Limpa Industrial S.A.', '21.563.874/0001-27', NULL),
  (13, 'Etiquetas Alfa Digital Ltda', 'KS.P41.6L8/0001-09', NULL),
  (14, 'Cutelaria Oeste Ltda', '60391728000113', NULL),
  (15, 'Sal Marinho Nordeste S.A.', '11.928.374/0001-98', NULL),
  (16, 'Antônio Carlos Pereira', '529.982.247-25', NULL);

-- What each demo order shows; the statements below build the rows from it.
--   conferencia: situation of its check (NULL: none); nota: situation of the invoice linked to it
CREATE TEMP TABLE demo_ordem (
  numero integer PRIMARY KEY, empresa integer, fornecedor integer, previsao integer,
  aprovado text, redespacho integer, situacao_redespacho text, conferencia text, nota text,
  observacao text
);

INSERT INTO demo_ordem VALUES
  ( 1, 1, 10,  0, 'S', 0, NULL, NULL, NULL, 'Aguardando a primeira conferência'),
  ( 2, 1, 12,  0, 'S', 0, NULL, 'A',  NULL, 'Conferência aberta, parcialmente contada'),
  ( 3, 1, 10,  0, 'S', 0, NULL, 'F',  'A',  'Conferência fechada, nota aberta'),
  ( 4, 1, 14,  0, 'S', 0, NULL, 'C',  'F',  'Conferência concluída, nota fechada'),
  ( 5, 1, 15,  0, 'N', 0, NULL, NULL, NULL, 'Não aprovada'),
  ( 6, 1, 10,  0, 'S', 1, 'A',  NULL, NULL, 'Redespacho aceito'),
  ( 7, 1, 11,  0, 'S', 0, NULL, 'C',  'F',  'Recebimento parcial: aguardando nova conferência'),
  ( 8, 1, 10,  0, 'S', 0, NULL, 'A',  NULL, 'Nota emitida pela filial do fornecedor'),
  ( 9, 1, 12, -1, 'S', 0, NULL, 'F',  'D',  'Nota em divergência'),
  (10, 1, 14, -1, 'S', 0, NULL, 'F',  'V',  'Nota com advertência'),
  (11, 1, 15, -2, 'S', 0, NULL, 'F',  'R',  'Nota denegada'),
  (12, 1, 10, -2, 'S', 0, NULL, 'F',  'C',  'Nota cancelada'),
  (13, 1, 13,  0, 'S', 0, NULL, NULL, NULL, 'Fornecedor com CNPJ alfanumérico'),
  (14, 1, 16,  1, 'S', 0, NULL, NULL, NULL, 'Fornecedor pessoa física'),
  (15, 1, 10,  7, 'S', 0, NULL, NULL, NULL, 'Entrega na próxima semana'),
  (16, 1, 12, -7, 'S', 0, NULL, 'C',  'F',  'Concluída na semana passada'),
  (17, 2, 10,  0, 'S', 0, NULL, NULL, NULL, 'Aguardando a primeira conferência'),
  (18, 2, 12,  0, 'S', 0, NULL, 'F',  'A',  'Conferência fechada, nota aberta'),
  (19, 2, 14,  0, 'S', 1, 'P',  NULL, NULL, 'Redespacho aguardando'),
  (20, 3, 10,  0, 'S', 0, NULL, NULL, NULL, 'Unidade sem permissão'),
  (21, 3, 12,  0, 'S', 1, NULL, NULL, NULL, 'Redespacho em unidade sem permissão'),
  (30, 1, 10,  0, 'S', 1, NULL, NULL, NULL, 'Redespacho aguardando, nada contado'),
  (31, 1, 12,  0, 'S', 1, 'P',  NULL, NULL, 'Redespacho aguardando, parcialmente contado'),
  (32, 1, 14,  0, 'S', 1, 'F',  NULL, NULL, 'Redespacho conferido'),
  (33, 1, 15,  0, 'S', 1, 'R',  NULL, NULL, 'Redespacho recusado'),
  (34, 1, 10,  0, 'S', 1, 'C',  'C',  'F',  'Redespacho concluído');

INSERT INTO voran_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, numero_ordem,
   data_emissao, previsao_entrega, aprovado, redespacho, situacao_redespacho,
   usuario_fechamento_redespacho, data_fechamento_redespacho, data_chegada_redespacho, documento_redespacho,
   ano_processo, numero_processo, data_baixa, usuario_criacao, data_criacao, direta, observacao,
   sequencial_local_entrega, sequencial_transportadora)
SELECT extract(year FROM current_date), o.numero, o.empresa, o.fornecedor, 5000 + o.numero,
       current_date + o.previsao - 10, current_date + o.previsao, o.aprovado, o.redespacho, o.situacao_redespacho,
       CASE WHEN o.situacao_redespacho IN ('F', 'A', 'R', 'C') THEN session_user END,
       CASE WHEN o.situacao_redespacho IN ('F', 'A', 'R', 'C') THEN current_date + o.previsao + time '08:30' END,
       CASE WHEN o.situacao_redespacho IS NOT NULL THEN current_date + o.previsao + time '07:15' END,
       CASE WHEN o.situacao_redespacho IS NOT NULL THEN 'CT-e ' || (7000 + o.numero) END,
       extract(year FROM current_date), o.numero,
       CASE WHEN o.conferencia = 'C' AND o.numero <> 7 THEN current_date + o.previsao + time '17:00' END,
       session_user, current_date + o.previsao - 10 + time '09:00', 'N', o.observacao,
       1 + o.numero % 3, NULL
  FROM demo_ordem o;

-- Two to four items per order, materials spread over the catalogue.
INSERT INTO voran_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, sequencial_item_compra, codigo_material, quantidade, quantidade_recebida)
SELECT extract(year FROM current_date), o.numero, j, 1001 + (o.numero * 3 + j * 7) % 10,
       10 * (j + o.numero % 5), 0
  FROM demo_ordem o, generate_series(1, 2 + o.numero % 3) AS j;

-- Concluded checks received everything, except the partial receipt of order 7.
UPDATE voran_mat.item_compra i
   SET quantidade_recebida = CASE WHEN o.numero = 7 AND i.sequencial_item_compra = 1
                                  THEN i.quantidade / 2 ELSE i.quantidade END
  FROM demo_ordem o
 WHERE o.conferencia = 'C'
   AND i.ano_ordem_compra = extract(year FROM current_date) AND i.numero_ordem_compra = o.numero;

-- Invoices: one for each order with a linked invoice (number 1000 + order), and the ones still to
-- be linked by typing their keys (orders 1, 2, 8 from the branch, 13).
INSERT INTO voran_mat.nota_entrada
  (nota_entrada, serie, codigo_fornecedor, codigo_empresa, situacao, data_emissao, data_entrada, chave_acesso_nfe)
SELECT 1000 + n.numero, '1', n.fornecedor, n.empresa, n.situacao,
       current_date + n.previsao - 1, current_date + n.previsao,
       pg_temp.chave_nfe(current_date + n.previsao - 1, f.cgc, 1, 1000 + n.numero)
  FROM (SELECT numero, fornecedor, empresa, previsao, nota AS situacao FROM demo_ordem WHERE nota IS NOT NULL
        UNION ALL
        SELECT numero, CASE WHEN numero = 8 THEN 11 ELSE fornecedor END, empresa, previsao, 'A'
          FROM demo_ordem WHERE numero IN (1, 2, 8, 13)) n
  JOIN voran_mat.fornecedor f ON f.codigo_fornecedor = n.fornecedor;

INSERT INTO voran_mat.conferencia_fisica_oc
  (ano_ordem_compra, numero_ordem_compra, situacao, numero_nota_entrada, serie, codigo_fornecedor_nota,
   chave_acesso_nfe, sequencial_nota_entrada, usuario_criacao, data_criacao, usuario_fechamento, data_fechamento)
SELECT extract(year FROM current_date), o.numero, o.conferencia,
       n.nota_entrada, n.serie, n.codigo_fornecedor, n.chave_acesso_nfe, n.sequencial_nota_entrada,
       session_user, current_date + o.previsao + time '08:00',
       CASE WHEN o.conferencia IN ('F', 'C') THEN session_user END,
       CASE WHEN o.conferencia IN ('F', 'C') THEN current_date + o.previsao + time '11:00' END
  FROM demo_ordem o
  LEFT JOIN voran_mat.nota_entrada n
    ON o.nota IS NOT NULL AND n.nota_entrada = 1000 + o.numero AND n.codigo_fornecedor = o.fornecedor
 WHERE o.conferencia IS NOT NULL;

-- Counted quantities: closed checks counted what was ordered (the partial receipt what arrived),
-- the open check of order 2 only its first material.
INSERT INTO voran_mat.item_conferencia_fisica_oc
  (id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade_conferida)
SELECT c.id_conferencia_fisica_oc, i.ano_ordem_compra, i.numero_ordem_compra, i.codigo_material,
       CASE WHEN c.situacao IN ('F', 'C') THEN coalesce(nullif(i.quantidade_recebida, 0), i.quantidade)
            WHEN i.sequencial_item_compra = 1 AND i.numero_ordem_compra = 2 THEN i.quantidade
            ELSE 0 END
  FROM voran_mat.conferencia_fisica_oc c
  JOIN voran_mat.item_compra i
    ON i.ano_ordem_compra = c.ano_ordem_compra AND i.numero_ordem_compra = c.numero_ordem_compra;

-- Deliveries registered: the concluded receipts.
INSERT INTO voran_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, data_entrega, sequencial_nota_entrada)
SELECT c.ano_ordem_compra, c.numero_ordem_compra, c.data_fechamento, c.sequencial_nota_entrada
  FROM voran_mat.conferencia_fisica_oc c
 WHERE c.situacao = 'C';

-- Redispatch counts: every redispatch past the check counted everything; order 31 only its
-- first material so far.
INSERT INTO voran_mat.ordem_compra_redespacho (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade_conferida)
SELECT i.ano_ordem_compra, i.numero_ordem_compra, i.codigo_material,
       CASE WHEN o.numero = 31 AND i.sequencial_item_compra > 1 THEN 0 ELSE i.quantidade END
  FROM demo_ordem o
  JOIN voran_mat.item_compra i
    ON i.ano_ordem_compra = extract(year FROM current_date) AND i.numero_ordem_compra = o.numero
 WHERE o.situacao_redespacho IN ('F', 'A', 'R', 'C') OR o.numero = 31;

-- Barcode labels: type 0 one piece per label, type 1 pieces coded in the barcode.
INSERT INTO voran_mat.material_saida_codbarras (codigo_material, codigo_empresa, tipo_codigo_barra) VALUES
  (1001, 1, 0), (1002, 1, 1), (1003, 1, 1), (1004, 1, 0), (1006, 1, 1), (1008, 1, 1), (1010, 1, 0),
  (1001, 2, 0), (1002, 2, 1), (1005, 2, 0),
  (1001, 3, 0);

-- Item-label layouts. The data statement takes the pieces per label (:QUANTIDADE) and the
-- material (:codigo_produto, NULL for all) and codes both in codigo_barras.
INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao, id_idioma, ativo, sql)
SELECT u.id, u.descricao, 1, u.ativo,
       'select m.codigo_material, m.nome, m.codigo_unidade_medida,' || chr(10)
    || '       cast(:QUANTIDADE as numeric) as quantidade,' || chr(10)
    || '       ''(2)'' || lpad(m.codigo_material::text, 13, ''0'') || ''(Q)'' || lpad(cast(cast(:QUANTIDADE as numeric) as integer)::text, 4, ''0'') as codigo_barras' || chr(10)
    || '  from voran_mat.material m' || chr(10)
    || ' where cast(:codigo_produto as text) is null or m.codigo_material::text = cast(:codigo_produto as text)' || chr(10)
    || ' order by m.codigo_material'
  FROM (VALUES (1, 'Etiqueta de Material - Chapecó', 1),
               (2, 'Etiqueta de Material - Concórdia', 1),
               (3, 'Etiqueta de Material - Toledo', 0)) AS u(id, descricao, ativo);
SELECT setval('voran_ven.sq_layout_exp', (SELECT max(id_layout_exp) FROM voran_ven.layout_exp)::bigint);

INSERT INTO voran_mat.parametro_materiais (codigo_empresa, id_layout_etq_material) VALUES (1, 1), (2, 2), (3, 3);

DROP TABLE demo_ordem;
DROP FUNCTION pg_temp.chave_nfe(date, text, integer, integer);
