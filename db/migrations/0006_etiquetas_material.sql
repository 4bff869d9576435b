-- Item labels of received materials: which materials get a barcode label at which unit, the
-- label layouts and the layout each unit prints with.

-- TIPO_CODIGO_BARRA: 0 simple (one piece per label), 1 "prefix 2" (pieces and quantity coded).
CREATE TABLE voran_mat.material_saida_codbarras (
  codigo_material   numeric(10) NOT NULL REFERENCES voran_mat.material,
  codigo_empresa    numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  tipo_codigo_barra numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_material, codigo_empresa)
);
CREATE INDEX material_saida_codbarras_empresa_ix ON voran_mat.material_saida_codbarras (codigo_empresa);
COMMENT ON TABLE voran_mat.material_saida_codbarras IS 'Saída de Código de Barras do Material';

CREATE SEQUENCE voran_ven.sq_layout_exp;

-- A label layout. SQL is the layout's data statement (parameters written :name); ATIVO 0 or
-- NULL is inactive; DATA_UTILIZACAO is when it last printed.
CREATE TABLE voran_ven.layout_exp (
  id_layout_exp   numeric(10) PRIMARY KEY DEFAULT nextval('voran_ven.sq_layout_exp'),
  descricao       varchar(100) NOT NULL,
  id_idioma       numeric(2),
  ativo           numeric(1) DEFAULT 1,
  sql             text,
  data_utilizacao timestamp(0)
);
COMMENT ON TABLE voran_ven.layout_exp IS 'Layout de Etiqueta';

CREATE TABLE voran_mat.parametro_materiais (
  codigo_empresa         numeric(4) PRIMARY KEY REFERENCES voran_fis.empresa,
  id_layout_etq_material numeric(10) REFERENCES voran_ven.layout_exp
);
CREATE INDEX parametro_materiais_layout_ix ON voran_mat.parametro_materiais (id_layout_etq_material);
COMMENT ON TABLE voran_mat.parametro_materiais IS 'Parâmetros de Materiais';

GRANT SELECT, INSERT, UPDATE, DELETE ON voran_mat.material_saida_codbarras, voran_ven.layout_exp,
  voran_mat.parametro_materiais TO voran_user;
GRANT USAGE, SELECT ON SEQUENCE voran_ven.sq_layout_exp TO voran_user;
