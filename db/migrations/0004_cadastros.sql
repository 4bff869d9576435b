-- Registers the check workflow reads: company units, suppliers, delivery places, materials.
-- Table comments are the names the error wording (voran.pkg_erro__mensagem_erro) shows users.

CREATE TABLE voran_fis.empresa (
  codigo_empresa numeric(4) PRIMARY KEY,
  razao_social   varchar(60) NOT NULL
);
COMMENT ON TABLE voran_fis.empresa IS 'Empresa';

-- Units each database user may work on (voran.permissao_empresa).
CREATE TABLE voran.usuario_empresa (
  usuario        varchar(63) NOT NULL,
  codigo_empresa numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE INDEX usuario_empresa_empresa_ix ON voran.usuario_empresa (codigo_empresa);
COMMENT ON TABLE voran.usuario_empresa IS 'Permissão de Usuário por Empresa';

-- CGC holds a CNPJ or a CPF as it was typed, with or without separators; CGC_MATRIZ the
-- head-office CNPJ that ties the branches of one supplier network together.
CREATE TABLE voran_mat.fornecedor (
  codigo_fornecedor numeric(10) PRIMARY KEY,
  razao_social      varchar(60) NOT NULL,
  cgc               varchar(20),
  cgc_matriz        varchar(20)
);
COMMENT ON TABLE voran_mat.fornecedor IS 'Fornecedor';

CREATE TABLE voran_mat.local_entrega (
  sequencial_local_entrega numeric(10) PRIMARY KEY,
  descricao_local          varchar(60) NOT NULL
);
COMMENT ON TABLE voran_mat.local_entrega IS 'Local de Entrega';

CREATE TABLE voran_mat.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(40) NOT NULL
);
COMMENT ON TABLE voran_mat.unidade_medida IS 'Unidade de Medida';

CREATE TABLE voran_mat.material (
  codigo_material       numeric(10) PRIMARY KEY,
  nome                  varchar(100) NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL REFERENCES voran_mat.unidade_medida
);
CREATE INDEX material_unidade_medida_ix ON voran_mat.material (codigo_unidade_medida);
COMMENT ON TABLE voran_mat.material IS 'Material';

GRANT SELECT, INSERT, UPDATE, DELETE ON voran_fis.empresa, voran_mat.fornecedor,
  voran_mat.local_entrega, voran_mat.unidade_medida, voran_mat.material TO voran_user;
-- Who may work where is administered outside the application: the application role only reads
-- it, or any workstation could grant itself every unit.
REVOKE ALL ON voran.usuario_empresa FROM voran_user;
GRANT SELECT ON voran.usuario_empresa TO voran_user;
