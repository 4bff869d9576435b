-- Demo plant: a meat processor with three units, its suppliers, materials and purchase orders in
-- every situation of the physical check. Dates are relative to the day the demo is loaded, so
-- the console opens on orders due today. The user who loads it may work on units 1 and 2.
-- The production plant of the label engine follows the purchase data, with a header of its own.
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
  (1010, 'Fita adesiva 48 mm', 'RL'),
  (1011, 'Tempero para linguiça', 'KG');

-- The EAN-13 on each material's package, for the scan box (7891234 + material + check digit).
INSERT INTO voran_mat.material_codigo_barras (codigo_barras, codigo_material) VALUES
  ('7891234010018', 1001), ('7891234010025', 1002), ('7891234010032', 1003), ('7891234010049', 1004),
  ('7891234010056', 1005), ('7891234010063', 1006), ('7891234010070', 1007), ('7891234010087', 1008),
  ('7891234010094', 1009), ('7891234010100', 1010);

-- Suppliers' cartons (GS1-128 or GS1 DataMatrix labels, see docs/carton-labels.md): GTIN-14 of
-- the carton and how many units of the material it holds; the KG materials (indicator 9,
-- variable measure) are counted by the net weight their labels carry.
INSERT INTO voran_mat.material_codigo_barras (codigo_barras, codigo_material, quantidade_embalagem) VALUES
  ('17891234010015', 1001, 25), ('17891234010039', 1003, 2), ('17891234010046', 1004, 6),
  ('17891234010053', 1005, 20), ('17891234010060', 1006, 10), ('17891234010091', 1009, 100),
  ('97891234010080', 1008, 1), ('97891234010110', 1011, 1);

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

-- A second material counted by weight, on orders that are still being counted.
INSERT INTO voran_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, sequencial_item_compra, codigo_material, quantidade, quantidade_recebida)
SELECT extract(year FROM current_date), o.numero, 9, 1011, 48, 0
  FROM demo_ordem o
 WHERE o.numero IN (1, 30);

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

-- ---------------------------------------------------------------------------------------------
-- Production plant of the label engine (units 1 and 2; unit 3 has no production).
--
-- Lines: 1 Desossa 1 (unit 1, deboning, factory code 7), 2 Embalagem Secundária (unit 1,
--   packing, no factory code), 3 Miúdos (unit 1, slaughter floor, code 9), 4 Desossa Concórdia
--   (unit 2, code 12), 5 Embalagem Concórdia (unit 2, packing, no code).
-- Box numbers: unit 1 picture 0000000 followed by the line's factory code (line 2 therefore
--   gets no number); unit 2 the default eight digits.
-- Production orders (today) and items, with what a label of each shows:
--   order 1 (line 1, started)
--     item 1  10001 Picanha: valid; traceability leaves 6 pieces (7 or more are refused);
--             raw-material return balance 100 kg; traceable origin 1 has 40 kg left
--     item 2  10002 Contrafilé: paused ("Item em Pausa!")
--     item 3  10003 Acém: concluded ("Item já concluído!")
--     item 4  10004 Músculo: manual production recorded; no Spanish description
--     item 5  30001 Hambúrguer (units): generic plan of 3 already reached, the next label closes it
--   order 2 (line 1, not started) item 6  10003 Acém: refused under yield control
--   order 3 (line 3, slaughter floor) item 7 for an export sales order, item 11 domestic
--   order 4 (unit 2, line 4, started, paused and resumed) item 8  10005 Fraldinha: valid
--   order 5 (line 2, packing) item 9  10001 Picanha: refused when the factory code is required
--   order 6 (line 1, yesterday, finished)
-- Lots 101, 102 (unit 1), 201 (unit 2). Hambúrguer's family has no raw material: refused under
-- yield control.
-- Shelves: Picanha on shelves 1 and 2 (ordem 1-2 taken, the next box goes to shelf 1 ordem 3),
--   Contrafilé on shelf 3 (one free slot left, then full), loose shelves 10 and 11 (empty).
-- Layouts (unit, kind): 1 item label unit 1 (template), 2 item label unit 2 (fields), 10 box
--   label unit 1 (template), 11 box label unit 1 (fields), 12 box label unit 2 (template),
--   13 box label unit 2 (fields), 14 box label (fields, inactive), 15 box label unit 1
--   (template with the description in Unicode).
-- Scale settings: stations ESTACAO01 (203 dpi), ESTACAO02 (300), ESTACAO03 (600) at unit 1,
--   CONCORDIA01 (203) and CONCORDIA02 (none set) at unit 2.
-- ---------------------------------------------------------------------------------------------

UPDATE voran_fis.empresa SET sif = CASE codigo_empresa WHEN 1 THEN '1234' WHEN 2 THEN '2345' END;

INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('U', 'Unidade de produção');

INSERT INTO voran_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (10, 1, 'Câmara de Resfriados - Chapecó'),
  (11, 1, 'Câmara de Congelados - Chapecó'),
  (12, 1, 'Matéria-Prima - Chapecó'),
  (20, 2, 'Câmara de Resfriados - Concórdia');

UPDATE voran_mat.parametro_materiais
   SET dias_futuros_estoque = CASE codigo_empresa WHEN 1 THEN 2 WHEN 2 THEN 1 ELSE 0 END;

-- Every product is a stock material too (the half carcass is the family's raw material).
INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) VALUES
  (2001, 'Meia carcaça bovina', 'KG', 12),
  (2002, 'Carne industrial bovina', 'KG', 12),
  (3001, 'Picanha bovina resfriada', 'KG', 10),
  (3002, 'Contrafilé bovino resfriado', 'KG', 10),
  (3003, 'Acém bovino congelado', 'KG', 11),
  (3004, 'Músculo bovino congelado', 'KG', 11),
  (3006, 'Hambúrguer bovino 56 g', 'U', 11),
  (3007, 'Fraldinha bovina resfriada', 'KG', 20);

INSERT INTO voran_pcp.familia (id_familia, descricao) VALUES (1, 'Bovinos - Desossa'), (2, 'Industrializados');
INSERT INTO voran_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (1, 2001);
INSERT INTO voran_pcp.grupo (id_grupo, id_familia, descricao) VALUES
  (1, 1, 'Cortes do traseiro'), (2, 1, 'Cortes do dianteiro'), (3, 1, 'Matéria-prima bovina'),
  (4, 2, 'Hambúrgueres');

-- GTIN-14 of each box; the Fraldinha's ends in 0 where its check digit is 9, so the box labels'
-- preview shows a GS1 problem and the GS1 check (labels/gs1Check = refuse) turns its labels down.
INSERT INTO voran_ven.produto
  (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_grupo, codigo_material,
   codigo_almoxarifado, tipo_peca, peso_padrao, dias_validade, gtin)
VALUES
  (1, '10001', 'Picanha bovina resfriada', 'KG', 1, 3001, 10, 'TR', 1.200, 60, '17891234300017'),
  (2, '10002', 'Contrafilé bovino resfriado', 'KG', 1, 3002, 10, 'TR', 4.500, 60, '17891234300024'),
  (3, '10003', 'Acém bovino congelado', 'KG', 2, 3003, 11, 'DT', 5.000, 365, '17891234300031'),
  (4, '10004', 'Músculo bovino congelado', 'KG', 2, 3004, 11, 'DT', 3.000, 365, '17891234300048'),
  (5, '90001', 'Meia carcaça bovina', 'KG', 3, 2001, 12, 'MC', 120.000, 7, '17891234300055'),
  (6, '30001', 'Hambúrguer bovino 56 g', 'U', 4, 3006, 11, NULL, 0.056, 180, '17891234300062'),
  (7, '10005', 'Fraldinha bovina resfriada', 'KG', 1, 3007, 20, 'TR', 1.500, 60, '17891234300070');

-- Descriptions: 1 Portuguese, 2 Spanish, 3 English, 4 Chinese (printed through Unicode).
INSERT INTO voran_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
  (1, 1, 'PICANHA BOVINA RESFRIADA'), (1, 2, 'PICAÑA VACUNA ENFRIADA'), (1, 3, 'CHILLED BEEF RUMP CAP'),
  (1, 4, '冷藏牛臀盖肉'),
  (2, 1, 'CONTRAFILÉ BOVINO RESFRIADO'), (2, 2, 'BIFE ANCHO VACUNO ENFRIADO'), (2, 3, 'CHILLED BEEF STRIPLOIN'),
  (3, 1, 'ACÉM BOVINO CONGELADO'), (3, 2, 'AGUJA VACUNA CONGELADA'),
  (4, 1, 'MÚSCULO BOVINO CONGELADO'),
  (5, 1, 'MEIA CARCAÇA BOVINA'), (5, 2, 'MEDIA CANAL VACUNA'),
  (6, 1, 'HAMBÚRGUER BOVINO 56 G'), (6, 2, 'HAMBURGUESA VACUNA 56 G'),
  (7, 1, 'FRALDINHA BOVINA RESFRIADA'), (7, 2, 'VACÍO VACUNO ENFRIADO');

-- The half carcass is the raw material whose deboning brings heads into both cut groups.
INSERT INTO voran_pcp.grupo_materia_prima (sequencial_produto, id_grupo) VALUES (5, 1), (5, 2);

INSERT INTO voran_pcp.parametros (id_parametros, codigo_empresa, descricao) VALUES
  (1, 1, 'Parâmetros de Produção - Chapecó'), (2, 2, 'Parâmetros de Produção - Concórdia');
-- A Picanha return goes back against the half carcasses weighed at the deboning.
INSERT INTO voran_pcp.parametros_produto_retorno (id_parametros, sequencial_produto, tipo_peca_retorno) VALUES (1, 1, 'MC');

INSERT INTO voran_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, codigo_fabrica, tipo_processo) VALUES
  (1, 'Desossa 1 - Chapecó', 1, '7', 'D'),
  (2, 'Embalagem Secundária - Chapecó', 1, NULL, 'T'),
  (3, 'Miúdos - Chapecó', 1, '9', 'M'),
  (4, 'Desossa - Concórdia', 2, '12', 'D'),
  (5, 'Embalagem - Concórdia', 2, NULL, 'T');

INSERT INTO voran_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES
  (1, '0000000', 1), (2, NULL, 0);
SELECT setval('voran_pcp.sq_numero_caixa', 1000);

INSERT INTO voran_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra) VALUES
  (1, 'ESTACAO01', '1'), (1, 'ESTACAO02', '2'), (1, 'ESTACAO03', '3'),
  (2, 'CONCORDIA01', '1'), (2, 'CONCORDIA02', NULL);

INSERT INTO voran_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa, descricao, data_abertura) VALUES
  (1, 101, 1, 'Lote 101 - Chapecó', current_date),
  (2, 102, 1, 'Lote 102 - Chapecó', current_date),
  (3, 201, 2, 'Lote 201 - Concórdia', current_date);

INSERT INTO voran_pec.destino_abate (id_destino_abate, descricao, modelo_rastreabilidade, mercado_interno, tipo_destino) VALUES
  (1, 'Mercado Interno', 'N', 1, 'D'),
  (2, 'União Europeia', 'S', 0, 'E'),
  (3, 'China', 'B', 0, 'E');

INSERT INTO voran_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate, codigo_cliente, data_emissao) VALUES
  (1, 1, 2, 500, current_date - 3),
  (2, 1, 1, 501, current_date - 1);

INSERT INTO voran_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao, data_criacao) VALUES
  (1, 1, 1, current_date, 'Desossa do traseiro - turno A', current_date - 1),
  (2, 1, 1, current_date, 'Desossa do dianteiro - turno B', current_date - 1),
  (3, 1, 3, current_date, 'Miúdos e cortes do abate do dia', current_date - 1),
  (4, 2, 4, current_date, 'Desossa Concórdia - turno A', current_date - 1),
  (5, 1, 2, current_date, 'Embalagem secundária', current_date - 1),
  (6, 1, 1, current_date - 1, 'Desossa de ontem', current_date - 2);

INSERT INTO voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, evento, data_hora) VALUES
  (1, 'I', current_date + time '06:00'),
  (3, 'I', current_date + time '05:30'),
  (4, 'I', current_date + time '06:10'), (4, 'P', current_date + time '09:00'), (4, 'R', current_date + time '09:30'),
  (5, 'I', current_date + time '07:00'),
  (6, 'I', current_date - 1 + time '06:00'), (6, 'F', current_date - 1 + time '15:45');

INSERT INTO voran_pcp.item_tabela_pcp
  (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda, situacao, quantidade_produzir,
   tolerancia, quantidade_produzida, fator_rastreabilidade_desossa)
VALUES
  ( 1, 1, 1, NULL, 'A', 500, 5, 0, 2),
  ( 2, 1, 2, NULL, 'P', 300, 5, 0, NULL),
  ( 3, 1, 3, NULL, 'C', 200, 0, 0, 2),
  ( 4, 1, 4, NULL, 'A', 250, 0, 25, 2),
  ( 5, 1, 6, NULL, 'A', 3, 0, 0, 1),
  ( 6, 2, 3, NULL, 'A', 400, 5, 0, 2),
  ( 7, 3, 3, 1, 'A', 100, 0, 0, 4),
  ( 8, 4, 7, NULL, 'A', 400, 10, 0, 2),
  ( 9, 5, 1, NULL, 'A', 100, 0, 0, 2),
  (10, 6, 1, NULL, 'C', 100, 0, 0, 2),
  (11, 3, 4, NULL, 'A', 100, 0, 0, 1);

-- Deboning of order 1: 20 half carcasses (raw material of the Picanha's group) and two
-- weighings of another product; 2300 kg already given back to stock. Unit 2's order: 10 half
-- carcasses (8 Fraldinha pieces left).
INSERT INTO voran_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, descricao) VALUES
  (1, 1, 'Desossa do traseiro'), (2, 2, 'Desossa do dianteiro'), (3, 4, 'Desossa Concórdia');
INSERT INTO voran_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_pesagem)
SELECT n, 1, 5, 120, current_date + time '06:05' + n * interval '3 minutes' FROM generate_series(1, 20) AS n;
INSERT INTO voran_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_pesagem) VALUES
  (21, 1, 3, 25, current_date + time '07:30'),
  (22, 1, 3, 26, current_date + time '07:32');
INSERT INTO voran_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_pesagem)
SELECT 100 + n, 3, 5, 115 + n, current_date + time '06:20' + n * interval '4 minutes' FROM generate_series(1, 10) AS n;
INSERT INTO voran_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, peso_retorno, data_retorno) VALUES
  (1, 1, 1500, current_date + time '08:00'), (2, 1, 800, current_date + time '09:00');

-- Today's slaughter at unit 1: five animals (two sides each) in two lots; animals 1-3
-- classified for export, 4 without restriction, 5 restricted. Tags: animal number and side.
INSERT INTO voran_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, codigo_fornecedor, data_abate, quantidade_animais)
VALUES (1, 1, 16, current_date, 5);
INSERT INTO voran_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, quantidade_animais) VALUES
  (1, 1, 1, 3), (2, 1, 2, 2);
INSERT INTO voran_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, banda, peso, data_pesagem)
SELECT a * 2 + b - 2, CASE WHEN a <= 3 THEN 1 ELSE 2 END, a, b, 118 + a + b,
       current_date + time '05:00' + a * interval '4 minutes'
  FROM generate_series(1, 5) AS a, generate_series(1, 2) AS b;
INSERT INTO voran_pec.registro_abate
  (id_registro_abate, id_lote_abate, id_carcaca_pesagem, codigo_empresa, data_abate, cracha, resultado_classificacao)
SELECT c.id_carcaca_pesagem, c.id_lote_abate, c.id_carcaca_pesagem, 1, current_date,
       lpad(c.sequencia::text, 4, '0') || '-' || c.banda,
       CASE WHEN c.sequencia <= 3 THEN 'EX' WHEN c.sequencia = 4 THEN 'NR' ELSE 'RE' END
  FROM voran_pec.carcaca_pesagem c;

-- Half carcasses bought from another plant: 150 kg received, traceable.
INSERT INTO voran_ven.recepcao_produto
  (id_recepcao_produto, codigo_empresa, codigo_fornecedor, data_recepcao, tipo_documento, numero_documento)
VALUES (1, 1, 14, current_date - 1, 'NF', '4521');
INSERT INTO voran_pcp.recepcao_item_rastreado
  (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, codigo_inspecao, tipo_documento,
   numero_documento, data_producao, data_validade, lote)
VALUES (1, 1, 5, '4321', 'NF', '4521', current_date - 2, current_date + 5, 'L-2231');

-- Boxes already produced today. Picanha and Contrafilé of order 1 were cut from the received
-- half carcasses (110 of its 150 kg); box 8 is that reception's own entry.
INSERT INTO voran_pcp.lote_entrada
  (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
   id_parametro_lote, data_validade, quantidade, tara_total, reimpressao, producao, reprocessamento,
   tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma, id_item_tabela_pcp, data_impressa, codigo_sif,
   id_linha_producao, nome_terminal, id_rastreio_origem, id_item_recepcao_produto, codigo_almoxarifado,
   data_criacao)
VALUES
  (1, '0000901007', current_date, 1, 30.000, 1, 'PR', 1, current_date + 60, 10, 0.850, 0, 1, 0, 0.050, 0.800, 1, 1, 1, current_date, '1234', 1, 'ESTACAO01', 1, NULL, 10, current_date + time '07:10'),
  (2, '0000902007', current_date, 1, 31.000, 1, 'PR', 1, current_date + 60, 10, 0.850, 0, 1, 0, 0.050, 0.800, 1, 1, 1, current_date, '1234', 1, 'ESTACAO01', 1, NULL, 10, current_date + time '07:12'),
  (3, '0000903007', current_date, 1, 29.000, 1, 'PR', 1, current_date + 60, 10, 0.850, 0, 1, 0, 0.050, 0.800, 1, 1, 1, current_date, '1234', 1, 'ESTACAO01', 1, NULL, 10, current_date + time '07:14'),
  (4, '0000904007', current_date, 2, 20.000, 1, 'PR', 1, current_date + 60,  4, 0.850, 0, 1, 0, 0.050, 0.800, 1, 1, 2, current_date, '1234', 1, 'ESTACAO01', 1, NULL, 10, current_date + time '07:20'),
  (5, '0000905007', current_date, 6,  5.600, 1, 'PR', 1, current_date + 180, 100, 0.400, 0, 1, 0, 0.000, 0.400, 1, 1, 5, current_date, '1234', 1, 'ESTACAO02', NULL, NULL, 11, current_date + time '07:30'),
  (6, '0000906007', current_date, 6,  5.600, 1, 'PR', 1, current_date + 180, 100, 0.400, 0, 1, 0, 0.000, 0.400, 1, 1, 5, current_date, '1234', 1, 'ESTACAO02', NULL, NULL, 11, current_date + time '07:31'),
  (7, '0000907007', current_date, 6,  5.600, 1, 'PR', 1, current_date + 180, 100, 0.400, 0, 1, 0, 0.000, 0.400, 1, 1, 5, current_date, '1234', 1, 'ESTACAO02', NULL, NULL, 11, current_date + time '07:32'),
  (8, NULL,          current_date - 1, 5, 150.000, 1, 'RC', NULL, current_date + 5, 1, 0, 0, 0, 0, 0, 0, NULL, 1, NULL, NULL, '4321', NULL, 'ESTACAO01', 1, 1, 12, current_date - 1 + time '16:00'),
  (9, '00000950',    current_date, 7, 18.500, 1, 'PR', 3, current_date + 60,  12, 0.850, 0, 1, 0, 0.050, 0.800, 4, 1, 8, current_date, '2345', 4, 'CONCORDIA01', NULL, NULL, 20, current_date + time '07:40'),
  (10, '0000908009', current_date, 3, 24.000, 1, 'PR', 1, current_date + 365, 8, 0.850, 0, 1, 0, 0.050, 0.800, 3, 1, 7, current_date, '1234', 3, 'ESTACAO03', NULL, NULL, 11, current_date + time '06:50');
SELECT setval('voran_pcp.sq_lote_entrada', 100);

-- Stock movements of the boxes; box 1 was reprinted once.
INSERT INTO voran_pcp.conta_corrente_lote
  (id_lote_entrada, sequencial_produto, codigo_almoxarifado, numero_caixa, data_movimento, peso, id_lote_entrada_origem,
   tipo_movimento, especie_movimento, entrada_saida, quantidade, data_criacao)
SELECT l.id_lote_entrada, l.sequencial_produto, l.codigo_almoxarifado, l.numero_caixa, l.data_producao, l.peso,
       l.id_lote_entrada, l.tipo_movimento, l.especie_movimento, 'E', l.quantidade, l.data_criacao
  FROM voran_pcp.lote_entrada l
 ORDER BY l.id_lote_entrada;
UPDATE voran_pcp.lote_entrada SET segunda_via = 1 WHERE id_lote_entrada = 1;
INSERT INTO voran_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao, data_criacao)
VALUES (1, 1, 'ESTACAO01', current_date + time '07:45');

-- The slaughter-floor box 10 holds pieces of both slaughter lots.
INSERT INTO voran_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca) VALUES
  (1, 10, 1, 5), (2, 10, 2, 3);
SELECT setval('voran_pcp.sq_lote_entrada_lote_abate', 100);

INSERT INTO voran_pcp.producao_automatica
  (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao, data_criacao,
   usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, origem_automatica)
VALUES (1, 1, 7001, 3, current_date + time '07:14', current_date + time '07:14', session_user,
        'PE7001;PE7002%10%29000g', 'Gerado Lote Entrada (Saída de Produção)', 1, 0);
SELECT setval('voran_pcp.sq_producao_automatica', 100);

-- Internal labels of Picanha printed ahead, not yet tied to a box.
INSERT INTO voran_pcp.etiqueta_interna (codigo_barras, sequencial_produto, quantidade, data_criacao)
SELECT '2' || lpad(n::text, 12, '0'), 1, 1, current_date + time '07:00' FROM generate_series(1, 3) AS n;

-- Shelves and their slots (ordem 1-4 on shelves 1 and 2, 1-2 on shelf 3, 1-3 on the loose ones).
INSERT INTO voran_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto, descricao) VALUES
  (1, 1, 'A', 1, 'Picanha - prateleira 1'),
  (2, 2, 'A', 1, 'Picanha - prateleira 2'),
  (3, 3, 'B', 2, 'Contrafilé'),
  (4, 10, 'C', NULL, 'Avulsos - prateleira 10'),
  (5, 11, 'C', NULL, 'Avulsos - prateleira 11');
INSERT INTO voran_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem)
SELECT p.id_prateleira * 100 + o, p.id_prateleira, o
  FROM voran_pcp.prateleira p,
       LATERAL generate_series(1, CASE p.id_prateleira WHEN 3 THEN 2 WHEN 4 THEN 3 WHEN 5 THEN 3 ELSE 4 END) AS o;
UPDATE voran_pcp.item_prateleira i
   SET id_lote_entrada = b.id_lote_entrada
  FROM (VALUES (101, 1), (201, 2), (102, 3), (302, 4)) AS b(id_item_prateleira, id_lote_entrada)
 WHERE i.id_item_prateleira = b.id_item_prateleira;

-- Label layouts. Item labels (what the check console prints) keep their data statement; box
-- labels read the job's values and the product.
CREATE FUNCTION pg_temp.zpl_dpi(p_dpi integer, p_zpl text) RETURNS text LANGUAGE sql IMMUTABLE
AS $$
  -- The templates are drawn for 203 dpi; the printer scales them for the others.
  SELECT CASE WHEN p_dpi = 203 THEN p_zpl ELSE replace(p_zpl, '^XA', '^XA' || chr(10) || '^MUd,200,' || p_dpi) END
$$;

UPDATE voran_ven.layout_exp l
   SET novo_layout = 1,
       layout_etiqueta = pg_temp.zpl_dpi(203, z.zpl),
       layout_etiqueta_300dpi = pg_temp.zpl_dpi(300, z.zpl),
       layout_etiqueta_600dpi = pg_temp.zpl_dpi(600, z.zpl)
  FROM (SELECT '^XA' || chr(10) || '^CI28' || chr(10)
            || '^FO30,30^A0N,34,34^FD<<NOME>>^FS' || chr(10)
            || '^FO30,80^A0N,28,28^FDMaterial: <<CODIGO_MATERIAL>>  Un: <<CODIGO_UNIDADE_MEDIDA>>  Qtde: <<QUANTIDADE>>^FS' || chr(10)
            || '^FO30,130^BY2^BCN,90,Y,N,N^FD<<CODIGO_BARRAS>>^FS' || chr(10)
            || '^XZ' AS zpl) z
 WHERE l.id_layout_exp = 1;
UPDATE voran_ven.layout_exp SET novo_layout = 0 WHERE id_layout_exp IN (2, 3);

CREATE TEMP TABLE demo_layout_caixa (sql text, zpl text, zpl_unicode text);
INSERT INTO demo_layout_caixa VALUES (
       'select p.codigo_produto,' || chr(10)
    || '       coalesce(d.descricao, p.descricao) as descricao,' || chr(10)
    || '       voran.texto_hex_unicode(coalesce(d.descricao, p.descricao)) as descricao_unicode,' || chr(10)
    || '       cast(:NUMERO_CAIXA as varchar(30)) as numero_caixa,' || chr(10)
    || '       cast(:PESO_LIQUIDO as numeric(15, 3)) as peso,' || chr(10)
    || '       replace(to_char(cast(:PESO_LIQUIDO as numeric(15, 3)), ''FM999990.000''), ''.'', '','') as peso_liquido,' || chr(10)
    || '       replace(to_char(cast(:PESO_BRUTO as numeric(15, 3)), ''FM999990.000''), ''.'', '','') as peso_bruto,' || chr(10)
    || '       to_char(cast(:QUANTIDADE as integer), ''FM99990'') as quantidade,' || chr(10)
    || '       cast(:DATA_PRODUCAO as timestamp) as data_producao,' || chr(10)
    || '       cast(:DATA_VALIDADE as timestamp) as data_validade,' || chr(10)
    || '       to_char(cast(:DATA_PRODUCAO as timestamp), ''DD/MM/YYYY'') as producao,' || chr(10)
    || '       to_char(cast(:DATA_VALIDADE as timestamp), ''DD/MM/YYYY'') as validade,' || chr(10)
    || '       e.razao_social as empresa,' || chr(10)
    || '       e.sif,' || chr(10)
    || '       lpad(p.codigo_produto, 6, ''0'') || lpad(coalesce(cast(:NUMERO_CAIXA as varchar(30)), ''''), 10, ''0'')' || chr(10)
    || '         || lpad(cast(round(coalesce(cast(:PESO_LIQUIDO as numeric), 0) * 1000) as text), 6, ''0'') as codigo_barras,' || chr(10)
    -- GS1-128 of the box: GTIN, net weight in kg with two decimals, packing and expiry dates;
    -- then lot and, once the box has one, its number as the serial. Two symbols, as on carton
    -- labels: all six element strings at two dots a bar are wider than a 4-inch label.
    || '       ''(01)'' || coalesce(p.gtin, '''')' || chr(10)
    || '         || ''(3102)'' || lpad(cast(round(coalesce(cast(:PESO_LIQUIDO as numeric), 0) * 100) as text), 6, ''0'')' || chr(10)
    || '         || coalesce(''(13)'' || to_char(cast(:DATA_PRODUCAO as timestamp), ''YYMMDD''), '''')' || chr(10)
    || '         || coalesce(''(17)'' || to_char(cast(:DATA_VALIDADE as timestamp), ''YYMMDD''), '''') as gs1_produto,' || chr(10)
    || '       coalesce(''(10)'' || to_char(cast(:NUMERO_LOTE as numeric), ''FM9999999990''), '''')' || chr(10)
    || '         || coalesce(''(21)'' || nullif(cast(:NUMERO_CAIXA as varchar(30)), ''''), '''') as gs1_caixa' || chr(10)
    || '  from voran_ven.produto p' || chr(10)
    || '  left join voran_ven.produto_pcp d' || chr(10)
    || '    on d.sequencial_produto = p.sequencial_produto and d.id_idioma = cast(:ID_IDIOMA as numeric)' || chr(10)
    || '  left join voran_fis.empresa e on e.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)' || chr(10)
    || ' where p.sequencial_produto = cast(:SEQUENCIAL_PRODUTO as numeric)',
       '^XA' || chr(10) || '^CI28' || chr(10) || '^PW812' || chr(10)
    || '^FO40,30^A0N,28,28^FD<<EMPRESA>>^FS' || chr(10)
    || '^FO40,75^A0N,26,26^FDSIF <<SIF>>^FS' || chr(10)
    || '^FO40,130^A0N,48,48^FD<<DESCRICAO>>^FS' || chr(10)
    || '^FO40,200^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>   Caixa: <<NUMERO_CAIXA>>^FS' || chr(10)
    || '^FO40,250^A0N,30,30^FDPeso líquido: <<PESO_LIQUIDO>> kg   Peças: <<QUANTIDADE>>^FS' || chr(10)
    || '^FO40,300^A0N,30,30^FDProdução: <<PRODUCAO>>   Validade: <<VALIDADE>>^FS' || chr(10)
    || '^FO40,370^BY3^BCN,120,Y,N,N^FD<<CODIGO_BARRAS>>^FS' || chr(10)
    || '^FO40,550^BY2^BCN,110,Y,N,N,D^FD<<GS1_PRODUTO>>^FS' || chr(10)
    || '^FO40,720^BY2^BCN,110,Y,N,N,D^FD<<GS1_CAIXA>>^FS' || chr(10)
    || '^XZ',
       '^XA' || chr(10) || '^CI28' || chr(10) || '^PW812' || chr(10)
    || '^FO40,30^A0N,28,28^FD<<EMPRESA>>^FS' || chr(10)
    || '^FO40,130^A@N,48,48,E:ANMDS.TTF^FD<<UNICODE DESCRICAO_UNICODE>>^FS' || chr(10)
    || '^FO40,200^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>   Caixa: <<NUMERO_CAIXA>>^FS' || chr(10)
    || '^FO40,250^A0N,30,30^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS' || chr(10)
    || '^FO40,370^BY3^BCN,120,Y,N,N^FD<<CODIGO_BARRAS>>^FS' || chr(10)
    || '^FO40,550^BY2^BCN,110,Y,N,N,D^FD<<GS1_PRODUTO>>^FS' || chr(10)
    || '^FO40,720^BY2^BCN,110,Y,N,N,D^FD<<GS1_CAIXA>>^FS' || chr(10)
    || '^XZ');

INSERT INTO voran_ven.layout_exp
  (id_layout_exp, descricao, id_idioma, ativo, sql, novo_layout, tipo, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)
SELECT v.id, v.descricao, v.idioma, v.ativo, c.sql, v.novo_layout, 'CAIXA',
       CASE WHEN v.novo_layout = 1 THEN pg_temp.zpl_dpi(203, CASE WHEN v.id = 15 THEN c.zpl_unicode ELSE c.zpl END) END,
       CASE WHEN v.novo_layout = 1 THEN pg_temp.zpl_dpi(300, CASE WHEN v.id = 15 THEN c.zpl_unicode ELSE c.zpl END) END,
       CASE WHEN v.novo_layout = 1 THEN pg_temp.zpl_dpi(600, CASE WHEN v.id = 15 THEN c.zpl_unicode ELSE c.zpl END) END
  FROM demo_layout_caixa c,
       (VALUES (10, 'Etiqueta de Caixa ZPL - Chapecó', 1, 1, 1),
               (11, 'Etiqueta de Caixa por Campos - Chapecó', 1, 1, 0),
               (12, 'Etiqueta de Caixa ZPL - Concórdia', 2, 1, 1),
               (13, 'Etiqueta de Caixa por Campos - Concórdia', 2, 1, 0),
               (14, 'Etiqueta de Caixa por Campos - Inativa', 1, 0, 0),
               (15, 'Etiqueta de Caixa ZPL Unicode - Chapecó', 4, 1, 1)) AS v(id, descricao, idioma, ativo, novo_layout);
SELECT setval('voran_ven.sq_layout_exp', (SELECT max(id_layout_exp) FROM voran_ven.layout_exp)::bigint);

-- Field layouts: one record per printed line. Constants carry the printer commands, V fields the
-- data statement's columns (lower case, as the server names them). The box labels' weight is a
-- number the database formats with comma decimals; record 7 is fixed-width: its fields are padded
-- to their sizes.
CREATE TEMP TABLE demo_campo (layout integer, registro integer, fixo integer, ordem integer, tipo text,
                              conteudo text, formato text, tamanho integer, elimina integer);
INSERT INTO demo_campo VALUES
  (2, 1, 0, 1, 'C', '^XA^CI28', NULL, NULL, 0),
  (2, 2, 0, 1, 'C', '^FO30,30^A0N,34,34^FD', NULL, NULL, 0),
  (2, 2, 0, 2, 'V', 'nome', NULL, 100, 1),
  (2, 2, 0, 3, 'C', '^FS', NULL, NULL, 0),
  (2, 3, 0, 1, 'C', '^FO30,80^A0N,28,28^FDUnidade: ', NULL, NULL, 0),
  (2, 3, 0, 2, 'V', 'codigo_unidade_medida', NULL, 6, 0),
  (2, 3, 0, 3, 'C', '^FS', NULL, NULL, 0),
  (2, 4, 0, 1, 'C', '^FO30,130^BY2^BCN,90,Y,N,N^FD', NULL, NULL, 0),
  (2, 4, 0, 2, 'V', 'codigo_barras', NULL, 40, 1),
  (2, 4, 0, 3, 'C', '^FS', NULL, NULL, 0),
  (2, 5, 0, 1, 'C', '^XZ', NULL, NULL, 0);
INSERT INTO demo_campo
SELECT l.layout, c.registro, c.fixo, c.ordem, c.tipo, c.conteudo, c.formato, c.tamanho, c.elimina
  FROM (VALUES (11), (13), (14)) AS l(layout),
       (VALUES (1, 0, 1, 'C', '^XA^CI28^PW812', NULL, NULL, 0),
               (2, 0, 1, 'C', '^FO40,30^A0N,28,28^FD', NULL, NULL, 0),
               (2, 0, 2, 'V', 'empresa', NULL, 60, 1),
               (2, 0, 3, 'C', '^FS', NULL, NULL, 0),
               (3, 0, 1, 'C', '^FO40,130^A0N,48,48^FD', NULL, NULL, 0),
               (3, 0, 2, 'V', 'descricao', NULL, 100, 1),
               (3, 0, 3, 'C', '^FS', NULL, NULL, 0),
               (4, 0, 1, 'C', '^FO40,200^A0N,30,30^FDProduto: ', NULL, NULL, 0),
               (4, 0, 2, 'V', 'codigo_produto', NULL, 20, 1),
               (4, 0, 3, 'C', '   Caixa: ', NULL, NULL, 0),
               (4, 0, 4, 'V', 'numero_caixa', NULL, 30, 1),
               (4, 0, 5, 'C', '^FS', NULL, NULL, 0),
               (5, 0, 1, 'C', '^FO40,250^A0N,30,30^FDPeso líquido: ', NULL, NULL, 0),
               (5, 0, 2, 'V', 'peso', 'FM999G990D000', 12, 1),
               (5, 0, 3, 'C', ' kg   Peças: ', NULL, NULL, 0),
               (5, 0, 4, 'V', 'quantidade', NULL, 6, 1),
               (5, 0, 5, 'C', '^FS', NULL, NULL, 0),
               (6, 0, 1, 'C', '^FO40,300^A0N,30,30^FDProdução: ', NULL, NULL, 0),
               (6, 0, 2, 'V', 'data_producao', 'DD/MM/YYYY', 10, 1),
               (6, 0, 3, 'C', '   Validade: ', NULL, NULL, 0),
               (6, 0, 4, 'V', 'data_validade', 'DD/MM/YYYY', 10, 0),
               (6, 0, 5, 'C', '^FS', NULL, NULL, 0),
               (7, 1, 1, 'C', '^FO40,340^A0N,24,24^FD', NULL, 22, 0),
               (7, 1, 2, 'V', 'codigo_produto', NULL, 8, 0),
               (7, 1, 3, 'V', 'sif', NULL, 6, 0),
               (7, 1, 4, 'C', '^FS', NULL, 3, 0),
               (8, 0, 1, 'C', '^FO40,370^BY3^BCN,120,Y,N,N^FD', NULL, NULL, 0),
               (8, 0, 2, 'V', 'codigo_barras', NULL, 40, 1),
               (8, 0, 3, 'C', '^FS', NULL, NULL, 0),
               (9, 0, 1, 'C', '^XZ', NULL, NULL, 0)) AS c(registro, fixo, ordem, tipo, conteudo, formato, tamanho, elimina);

INSERT INTO voran_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
SELECT DISTINCT layout * 100 + registro, layout, registro, fixo FROM demo_campo;
INSERT INTO voran_ven.layout_exp_campo
  (id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
SELECT layout * 100 + registro, ordem, tipo, formato, tamanho, conteudo,
       CASE WHEN tipo = 'C' THEN 'Constante' ELSE conteudo END, elimina
  FROM demo_campo
 ORDER BY layout, registro, ordem;
SELECT setval('voran_ven.sq_layout_exp_registro', (SELECT max(id_layout_exp_registro) FROM voran_ven.layout_exp_registro)::bigint);

DROP TABLE demo_campo;
DROP TABLE demo_layout_caixa;
DROP FUNCTION pg_temp.zpl_dpi(integer, text);

