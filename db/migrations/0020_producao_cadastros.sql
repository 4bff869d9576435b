-- Production side of the ERP: the schemas of production planning (voran_pcp) and of the
-- slaughter floor (voran_pec), and the product registers the label engine reads.

CREATE SCHEMA IF NOT EXISTS voran_pcp;
CREATE SCHEMA IF NOT EXISTS voran_pec;

GRANT USAGE ON SCHEMA voran_pcp, voran_pec TO voran_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA voran_pcp, voran_pec
  GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO voran_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA voran_pcp, voran_pec
  GRANT USAGE, SELECT ON SEQUENCES TO voran_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA voran_pcp, voran_pec
  GRANT EXECUTE ON ROUTINES TO voran_user;

-- Establishment number of the federal sanitary inspection, printed on box labels.
ALTER TABLE voran_fis.empresa ADD COLUMN sif varchar(10);

CREATE TABLE voran_mat.almoxarifado (
  codigo_almoxarifado numeric(6) PRIMARY KEY,
  codigo_empresa      numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  descricao           varchar(60) NOT NULL
);
CREATE INDEX almoxarifado_empresa_ix ON voran_mat.almoxarifado (codigo_empresa);
COMMENT ON TABLE voran_mat.almoxarifado IS 'Almoxarifado';

ALTER TABLE voran_mat.material ADD COLUMN codigo_almoxarifado numeric(6) REFERENCES voran_mat.almoxarifado;
CREATE INDEX material_almoxarifado_ix ON voran_mat.material (codigo_almoxarifado);

-- How many days ahead of today a production date may lie.
ALTER TABLE voran_mat.parametro_materiais ADD COLUMN dias_futuros_estoque numeric(4);

-- Families group the product groups; a family's raw materials are what its products are made of
-- (yield control needs at least one that is itself a product).
CREATE TABLE voran_pcp.familia (
  id_familia numeric(10) PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);
COMMENT ON TABLE voran_pcp.familia IS 'Família de Produtos';

CREATE TABLE voran_pcp.grupo (
  id_grupo   numeric(10) PRIMARY KEY,
  id_familia numeric(10) REFERENCES voran_pcp.familia,
  descricao  varchar(60) NOT NULL
);
CREATE INDEX grupo_familia_ix ON voran_pcp.grupo (id_familia);
COMMENT ON TABLE voran_pcp.grupo IS 'Grupo de Produtos';

CREATE TABLE voran_pcp.familia_materia_prima (
  id_familia      numeric(10) NOT NULL REFERENCES voran_pcp.familia,
  codigo_material numeric(10) NOT NULL REFERENCES voran_mat.material,
  PRIMARY KEY (id_familia, codigo_material)
);
CREATE INDEX familia_materia_prima_material_ix ON voran_pcp.familia_materia_prima (codigo_material);
COMMENT ON TABLE voran_pcp.familia_materia_prima IS 'Matéria-Prima da Família';

-- CODIGO_UNIDADE_MEDIDA 'U' counts a product in units, anything else by weight.
-- TIPO_PECA classifies the cut; raw-material returns match it against the return parameters.
CREATE TABLE voran_ven.produto (
  sequencial_produto    numeric(10) PRIMARY KEY,
  codigo_produto        varchar(20) NOT NULL UNIQUE,
  descricao             varchar(100) NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL REFERENCES voran_mat.unidade_medida,
  id_grupo              numeric(10) REFERENCES voran_pcp.grupo,
  codigo_material       numeric(10) REFERENCES voran_mat.material,
  codigo_almoxarifado   numeric(6) REFERENCES voran_mat.almoxarifado,
  tipo_peca             varchar(10),
  peso_padrao           numeric(15, 3),
  dias_validade         numeric(5),
  ativo                 numeric(1) NOT NULL DEFAULT 1
);
CREATE INDEX produto_grupo_ix ON voran_ven.produto (id_grupo);
CREATE INDEX produto_material_ix ON voran_ven.produto (codigo_material);
CREATE INDEX produto_almoxarifado_ix ON voran_ven.produto (codigo_almoxarifado);
CREATE INDEX produto_tipo_peca_ix ON voran_ven.produto (tipo_peca);
CREATE INDEX produto_unidade_medida_ix ON voran_ven.produto (codigo_unidade_medida);
COMMENT ON TABLE voran_ven.produto IS 'Produto';

-- Product descriptions per label language (ID_IDIOMA 1 Portuguese, 2 Spanish, 3 English).
CREATE TABLE voran_ven.produto_pcp (
  sequencial_produto numeric(10) NOT NULL REFERENCES voran_ven.produto,
  id_idioma          numeric(2) NOT NULL,
  descricao          varchar(200) NOT NULL,
  PRIMARY KEY (sequencial_produto, id_idioma)
);
COMMENT ON TABLE voran_ven.produto_pcp IS 'Descrição do Produto por Idioma';

-- Raw-material products of a group: the deboning weighings of such products bring whole heads
-- into production.
CREATE TABLE voran_pcp.grupo_materia_prima (
  sequencial_produto numeric(10) NOT NULL REFERENCES voran_ven.produto,
  id_grupo           numeric(10) NOT NULL REFERENCES voran_pcp.grupo,
  PRIMARY KEY (sequencial_produto, id_grupo)
);
CREATE INDEX grupo_materia_prima_grupo_ix ON voran_pcp.grupo_materia_prima (id_grupo);
COMMENT ON TABLE voran_pcp.grupo_materia_prima IS 'Matéria-Prima do Grupo';

-- Groups (and, seen from a group, products) whose boxes count against the same traceable pieces
-- as the product.
CREATE TABLE voran_pcp.familia_composicao_produto (
  sequencial_produto numeric(10) NOT NULL REFERENCES voran_ven.produto,
  id_grupo           numeric(10) NOT NULL REFERENCES voran_pcp.grupo,
  PRIMARY KEY (sequencial_produto, id_grupo)
);
CREATE INDEX familia_composicao_produto_grupo_ix ON voran_pcp.familia_composicao_produto (id_grupo, sequencial_produto);
COMMENT ON TABLE voran_pcp.familia_composicao_produto IS 'Composição de Família do Produto';

-- Production parameters of a unit; the return parameters say which cut types (TIPO_PECA) a
-- product's raw-material return is taken from.
CREATE TABLE voran_pcp.parametros (
  id_parametros  numeric(10) PRIMARY KEY,
  codigo_empresa numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  descricao      varchar(60)
);
CREATE INDEX parametros_empresa_ix ON voran_pcp.parametros (codigo_empresa);
COMMENT ON TABLE voran_pcp.parametros IS 'Parâmetros de Produção';

CREATE TABLE voran_pcp.parametros_produto_retorno (
  id_parametros      numeric(10) NOT NULL REFERENCES voran_pcp.parametros,
  sequencial_produto numeric(10) NOT NULL REFERENCES voran_ven.produto,
  tipo_peca_retorno  varchar(10) NOT NULL,
  PRIMARY KEY (id_parametros, sequencial_produto, tipo_peca_retorno)
);
CREATE INDEX parametros_produto_retorno_produto_ix ON voran_pcp.parametros_produto_retorno (sequencial_produto);
COMMENT ON TABLE voran_pcp.parametros_produto_retorno IS 'Parâmetros de Retorno do Produto';
