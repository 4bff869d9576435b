-- Purchase orders, their physical checks, redispatch counts and entry invoices.

CREATE SEQUENCE voran_mat.sq_nota_entrada;
CREATE SEQUENCE voran_mat.sq_ordem_compra_entregue;
CREATE SEQUENCE voran_mat.sq_conferencia_fisica_oc;
CREATE SEQUENCE voran_mat.sq_item_conferencia_fisica_oc;
CREATE SEQUENCE voran_mat.sq_ordem_compra_redespacho;

-- SITUACAO_REDESPACHO: P (or NULL) awaiting, F checked, A accepted, R refused, C concluded.
-- ANO_PROCESSO/NUMERO_PROCESSO group the orders of one purchase process.
CREATE TABLE voran_mat.ordem_compra (
  ano_ordem_compra              numeric(4) NOT NULL,
  numero_ordem_compra           numeric(10) NOT NULL,
  codigo_empresa                numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  codigo_fornecedor             numeric(10) NOT NULL REFERENCES voran_mat.fornecedor,
  numero_ordem                  numeric(10),
  data_emissao                  timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  previsao_entrega              timestamp(0) NOT NULL,
  data_faturamento              timestamp(0),
  aprovado                      varchar(1) NOT NULL DEFAULT 'N' CHECK (aprovado IN ('S', 'N')),
  redespacho                    numeric(1) NOT NULL DEFAULT 0 CHECK (redespacho IN (0, 1)),
  situacao_redespacho           varchar(1),
  usuario_fechamento_redespacho varchar(30),
  data_fechamento_redespacho    timestamp(0),
  data_chegada_redespacho       timestamp(0),
  documento_redespacho          varchar(20),
  ano_processo                  numeric(4),
  numero_processo               numeric(10),
  data_baixa                    timestamp(0),
  usuario_criacao               varchar(30) NOT NULL DEFAULT session_user,
  data_criacao                  timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  direta                        varchar(1) NOT NULL DEFAULT 'N',
  observacao                    varchar(2000),
  sequencial_local_entrega      numeric(10) REFERENCES voran_mat.local_entrega,
  sequencial_transportadora     numeric(10),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
-- The console's lists: one unit, a range of expected delivery dates.
CREATE INDEX ordem_compra_empresa_previsao_ix ON voran_mat.ordem_compra (codigo_empresa, previsao_entrega);
-- Partial receipts look for the other orders of the same process.
CREATE INDEX ordem_compra_processo_ix ON voran_mat.ordem_compra (ano_processo, numero_processo);
CREATE INDEX ordem_compra_fornecedor_ix ON voran_mat.ordem_compra (codigo_fornecedor);
COMMENT ON TABLE voran_mat.ordem_compra IS 'Ordem de Compra';

CREATE TABLE voran_mat.item_compra (
  ano_ordem_compra       numeric(4) NOT NULL,
  numero_ordem_compra    numeric(10) NOT NULL,
  sequencial_item_compra numeric(5) NOT NULL,
  codigo_material        numeric(10) NOT NULL REFERENCES voran_mat.material,
  quantidade             numeric(15, 4) NOT NULL,
  quantidade_recebida    numeric(15, 4) NOT NULL DEFAULT 0,
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, sequencial_item_compra),
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES voran_mat.ordem_compra
);
CREATE INDEX item_compra_material_ix ON voran_mat.item_compra (codigo_material);
COMMENT ON TABLE voran_mat.item_compra IS 'Item da Ordem de Compra';

-- Entry invoice, recorded by the ERP's receiving. SITUACAO: A open, F closed, C cancelled,
-- D divergence, V warning, R denied.
CREATE TABLE voran_mat.nota_entrada (
  sequencial_nota_entrada numeric(10) PRIMARY KEY DEFAULT nextval('voran_mat.sq_nota_entrada'),
  nota_entrada            numeric(10) NOT NULL,
  serie                   varchar(3),
  codigo_fornecedor       numeric(10) NOT NULL REFERENCES voran_mat.fornecedor,
  codigo_empresa          numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  situacao                varchar(1) NOT NULL DEFAULT 'A',
  data_emissao            timestamp(0),
  data_entrada            timestamp(0),
  chave_acesso_nfe        varchar(44)
);
-- Linking a check to its invoice looks the invoice up by number, supplier, unit and series.
CREATE INDEX nota_entrada_documento_ix
  ON voran_mat.nota_entrada (nota_entrada, codigo_fornecedor, codigo_empresa, serie);
CREATE INDEX nota_entrada_fornecedor_ix ON voran_mat.nota_entrada (codigo_fornecedor);
COMMENT ON TABLE voran_mat.nota_entrada IS 'Nota Fiscal de Entrada';

-- Deliveries registered for an order.
CREATE TABLE voran_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric(10) PRIMARY KEY DEFAULT nextval('voran_mat.sq_ordem_compra_entregue'),
  ano_ordem_compra         numeric(4) NOT NULL,
  numero_ordem_compra      numeric(10) NOT NULL,
  data_entrega             timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  sequencial_nota_entrada  numeric(10) REFERENCES voran_mat.nota_entrada,
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES voran_mat.ordem_compra
);
CREATE INDEX ordem_compra_entregue_ordem_ix ON voran_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX ordem_compra_entregue_nota_ix ON voran_mat.ordem_compra_entregue (sequencial_nota_entrada);
COMMENT ON TABLE voran_mat.ordem_compra_entregue IS 'Entrega da Ordem de Compra';

-- One physical check of an order. SITUACAO: A (or NULL) open, F closed by the checker,
-- C concluded by the ERP. CODIGO_FORNECEDOR_NOTA NULL means the order's own supplier.
CREATE TABLE voran_mat.conferencia_fisica_oc (
  id_conferencia_fisica_oc numeric(10) PRIMARY KEY DEFAULT nextval('voran_mat.sq_conferencia_fisica_oc'),
  ano_ordem_compra         numeric(4) NOT NULL,
  numero_ordem_compra      numeric(10) NOT NULL,
  situacao                 varchar(1) DEFAULT 'A',
  numero_nota_entrada      numeric(10),
  serie                    varchar(3),
  codigo_fornecedor_nota   numeric(10) REFERENCES voran_mat.fornecedor,
  chave_acesso_nfe         varchar(44),
  sequencial_nota_entrada  numeric(10) REFERENCES voran_mat.nota_entrada,
  usuario_criacao          varchar(30) NOT NULL DEFAULT session_user,
  data_criacao             timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario_fechamento       varchar(30),
  data_fechamento          timestamp(0),
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES voran_mat.ordem_compra,
  -- Lets the items reference the check together with its order.
  UNIQUE (id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra)
);
CREATE INDEX conferencia_fisica_oc_ordem_ix ON voran_mat.conferencia_fisica_oc (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX conferencia_fisica_oc_nota_ix ON voran_mat.conferencia_fisica_oc (sequencial_nota_entrada);
CREATE INDEX conferencia_fisica_oc_fornecedor_ix ON voran_mat.conferencia_fisica_oc (codigo_fornecedor_nota);
COMMENT ON TABLE voran_mat.conferencia_fisica_oc IS 'Conferência Física da Ordem de Compra';

CREATE TABLE voran_mat.item_conferencia_fisica_oc (
  id_item_conferencia_fisica_oc numeric(10) PRIMARY KEY DEFAULT nextval('voran_mat.sq_item_conferencia_fisica_oc'),
  id_conferencia_fisica_oc      numeric(10) NOT NULL,
  ano_ordem_compra              numeric(4) NOT NULL,
  numero_ordem_compra           numeric(10) NOT NULL,
  codigo_material               numeric(10) NOT NULL REFERENCES voran_mat.material,
  quantidade_conferida          numeric(15, 4) DEFAULT 0,
  FOREIGN KEY (id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra)
    REFERENCES voran_mat.conferencia_fisica_oc (id_conferencia_fisica_oc, ano_ordem_compra, numero_ordem_compra),
  UNIQUE (id_conferencia_fisica_oc, codigo_material)
);
CREATE INDEX item_conferencia_fisica_oc_ordem_ix
  ON voran_mat.item_conferencia_fisica_oc (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX item_conferencia_fisica_oc_material_ix ON voran_mat.item_conferencia_fisica_oc (codigo_material);
COMMENT ON TABLE voran_mat.item_conferencia_fisica_oc IS 'Item da Conferência Física';

-- Counted materials of a redispatch, one row per material of the order.
CREATE TABLE voran_mat.ordem_compra_redespacho (
  id_ordem_compra_redespacho numeric(10) PRIMARY KEY DEFAULT nextval('voran_mat.sq_ordem_compra_redespacho'),
  ano_ordem_compra           numeric(4) NOT NULL,
  numero_ordem_compra        numeric(10) NOT NULL,
  codigo_material            numeric(10) NOT NULL REFERENCES voran_mat.material,
  quantidade_conferida       numeric(15, 4) DEFAULT 0,
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES voran_mat.ordem_compra,
  UNIQUE (ano_ordem_compra, numero_ordem_compra, codigo_material)
);
CREATE INDEX ordem_compra_redespacho_material_ix ON voran_mat.ordem_compra_redespacho (codigo_material);
COMMENT ON TABLE voran_mat.ordem_compra_redespacho IS 'Conferência de Redespacho';

GRANT SELECT, INSERT, UPDATE, DELETE ON voran_mat.ordem_compra, voran_mat.item_compra,
  voran_mat.nota_entrada, voran_mat.ordem_compra_entregue, voran_mat.conferencia_fisica_oc,
  voran_mat.item_conferencia_fisica_oc, voran_mat.ordem_compra_redespacho TO voran_user;
GRANT USAGE, SELECT ON SEQUENCE voran_mat.sq_nota_entrada, voran_mat.sq_ordem_compra_entregue,
  voran_mat.sq_conferencia_fisica_oc, voran_mat.sq_item_conferencia_fisica_oc,
  voran_mat.sq_ordem_compra_redespacho TO voran_user;
