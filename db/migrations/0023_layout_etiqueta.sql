-- Label layouts of both kinds.
--   NOVO_LAYOUT 1: template layout. SQL gives one row per label; LAYOUT_ETIQUETA (203 dpi),
--     LAYOUT_ETIQUETA_300DPI and LAYOUT_ETIQUETA_600DPI are printer-language templates with
--     <<column>> and <<UNICODE column>> placeholders.
--   Otherwise: field layout. Records (lines, in ORDEM) of fields (in ORDEM) that are formatted
--     by the database over SQL's rows.
ALTER TABLE voran_ven.layout_exp
  ADD COLUMN prefixo                varchar(20),
  ADD COLUMN extensao               varchar(10),
  ADD COLUMN tipo                   varchar(10),
  ADD COLUMN novo_layout            numeric(1) DEFAULT 0,
  ADD COLUMN layout_etiqueta        text,
  ADD COLUMN layout_etiqueta_300dpi text,
  ADD COLUMN layout_etiqueta_600dpi text;

CREATE SEQUENCE voran_ven.sq_layout_exp_registro;
CREATE SEQUENCE voran_ven.sq_layout_exp_campo;

-- FIXO 1: the record's fields are padded to TAMANHO. ORDEM names the record's output columns
-- (X1, X2, ...), so it is unique within a layout.
CREATE TABLE voran_ven.layout_exp_registro (
  id_layout_exp_registro numeric(10) PRIMARY KEY DEFAULT nextval('voran_ven.sq_layout_exp_registro'),
  id_layout_exp          numeric(10) NOT NULL REFERENCES voran_ven.layout_exp ON DELETE CASCADE,
  ordem                  numeric(5) NOT NULL,
  fixo                   numeric(1) NOT NULL DEFAULT 0,
  descricao              varchar(60),
  UNIQUE (id_layout_exp, ordem)
);
COMMENT ON TABLE voran_ven.layout_exp_registro IS 'Registro do Layout de Etiqueta';

-- TIPO: V a column of the layout's SQL named by CONTEUDO (exact case), U the same holding
-- hexadecimal-coded Unicode text, anything else the constant text CONTEUDO.
-- FORMATO: number or date format model (TO_CHAR). TAMANHO: width the value is padded to.
-- ELIMINA_ESPACO_VAZIO 1: trimmed instead of padded.
CREATE TABLE voran_ven.layout_exp_campo (
  id_layout_exp_campo    numeric(10) PRIMARY KEY DEFAULT nextval('voran_ven.sq_layout_exp_campo'),
  id_layout_exp_registro numeric(10) NOT NULL REFERENCES voran_ven.layout_exp_registro ON DELETE CASCADE,
  ordem                  numeric(5) NOT NULL,
  tipo                   varchar(1),
  formato                varchar(60),
  tamanho                numeric(5),
  conteudo               varchar(4000),
  nome                   varchar(60),
  elimina_espaco_vazio   numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX layout_exp_campo_registro_ix ON voran_ven.layout_exp_campo (id_layout_exp_registro, ordem);
COMMENT ON TABLE voran_ven.layout_exp_campo IS 'Campo do Layout de Etiqueta';

GRANT SELECT, INSERT, UPDATE, DELETE ON voran_ven.layout_exp_registro, voran_ven.layout_exp_campo TO voran_user;
GRANT USAGE, SELECT ON SEQUENCE voran_ven.sq_layout_exp_registro, voran_ven.sq_layout_exp_campo TO voran_user;
