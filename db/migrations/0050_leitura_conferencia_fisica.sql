-- Suppliers' cartons: a barcode registered for a material may be a package of several units
-- (a carton GTIN), and every carton scan a check accepts is kept with its lot, dates and SSCC.
ALTER TABLE voran_mat.material_codigo_barras
  ADD COLUMN quantidade_embalagem numeric(15, 4) NOT NULL DEFAULT 1 CHECK (quantidade_embalagem > 0);
COMMENT ON COLUMN voran_mat.material_codigo_barras.quantidade_embalagem IS 'Unidades do material na embalagem';

-- A scanned GTIN is 14 digits; a GTIN-13/12/8 registered as printed is the same item.
CREATE INDEX material_codigo_barras_gtin_ix
  ON voran_mat.material_codigo_barras ((lpad(codigo_barras, 14, '0')))
  WHERE codigo_barras ~ '^([0-9]{8}|[0-9]{12,14})$';

CREATE SEQUENCE voran_mat.sq_leitura_conferencia_fisica;

-- One row per carton read into a check: a purchase check (id_conferencia_fisica_oc) or, with no
-- check ID, the order's redispatch check. Written with the counts by the same save.
CREATE TABLE voran_mat.leitura_conferencia_fisica (
  id_leitura_conferencia_fisica numeric(12) PRIMARY KEY DEFAULT nextval('voran_mat.sq_leitura_conferencia_fisica'),
  ano_ordem_compra         numeric(4) NOT NULL,
  numero_ordem_compra      numeric(10) NOT NULL,
  id_conferencia_fisica_oc numeric(10) REFERENCES voran_mat.conferencia_fisica_oc,
  codigo_material          numeric(10) NOT NULL REFERENCES voran_mat.material,
  quantidade               numeric(15, 4) NOT NULL,
  gtin                     varchar(14),
  lote                     varchar(20),
  data_validade            date,
  data_producao            date,
  sscc                     varchar(18),
  serial                   varchar(20),
  codigo_lido              varchar(200) NOT NULL,
  usuario                  varchar(30) NOT NULL DEFAULT session_user,
  data_leitura             timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES voran_mat.ordem_compra
);
COMMENT ON TABLE voran_mat.leitura_conferencia_fisica IS 'Leitura de Caixa na Conferência Física';

CREATE INDEX leitura_conferencia_fisica_conferencia_ix
  ON voran_mat.leitura_conferencia_fisica (id_conferencia_fisica_oc) WHERE id_conferencia_fisica_oc IS NOT NULL;
CREATE INDEX leitura_conferencia_fisica_ordem_ix
  ON voran_mat.leitura_conferencia_fisica (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX leitura_conferencia_fisica_material_ix ON voran_mat.leitura_conferencia_fisica (codigo_material);

-- A carton is counted once per check, whoever scans it: by its SSCC, or by GTIN and serial.
CREATE UNIQUE INDEX leitura_conferencia_fisica_sscc_uk
  ON voran_mat.leitura_conferencia_fisica (id_conferencia_fisica_oc, sscc)
  WHERE sscc IS NOT NULL AND id_conferencia_fisica_oc IS NOT NULL;
CREATE UNIQUE INDEX leitura_conferencia_fisica_sscc_redespacho_uk
  ON voran_mat.leitura_conferencia_fisica (ano_ordem_compra, numero_ordem_compra, sscc)
  WHERE sscc IS NOT NULL AND id_conferencia_fisica_oc IS NULL;
CREATE UNIQUE INDEX leitura_conferencia_fisica_serial_uk
  ON voran_mat.leitura_conferencia_fisica (id_conferencia_fisica_oc, gtin, serial)
  WHERE serial IS NOT NULL AND id_conferencia_fisica_oc IS NOT NULL;
CREATE UNIQUE INDEX leitura_conferencia_fisica_serial_redespacho_uk
  ON voran_mat.leitura_conferencia_fisica (ano_ordem_compra, numero_ordem_compra, gtin, serial)
  WHERE serial IS NOT NULL AND id_conferencia_fisica_oc IS NULL;

GRANT SELECT, INSERT, UPDATE, DELETE ON voran_mat.leitura_conferencia_fisica TO voran_user;
GRANT USAGE, SELECT ON SEQUENCE voran_mat.sq_leitura_conferencia_fisica TO voran_user;
