-- Barcodes of the materials as they come from the suppliers (EAN/GTIN on the package), read by
-- the scan box of the check screens: one material may carry several, a barcode names one
-- material. The material's own code is read as well without being registered here.
CREATE TABLE voran_mat.material_codigo_barras (
  codigo_barras   varchar(50) PRIMARY KEY,
  codigo_material numeric(10) NOT NULL REFERENCES voran_mat.material
);
CREATE INDEX material_codigo_barras_material_ix ON voran_mat.material_codigo_barras (codigo_material);
COMMENT ON TABLE voran_mat.material_codigo_barras IS 'Código de Barras do Material';

GRANT SELECT, INSERT, UPDATE, DELETE ON voran_mat.material_codigo_barras TO voran_user;

-- A demo plant loaded before this table existed gets the barcodes its fresh loads carry.
INSERT INTO voran_mat.material_codigo_barras (codigo_barras, codigo_material)
SELECT b.codigo_barras, b.codigo_material
  FROM (VALUES ('7891234010018', 1001), ('7891234010025', 1002), ('7891234010032', 1003),
               ('7891234010049', 1004), ('7891234010056', 1005), ('7891234010063', 1006),
               ('7891234010070', 1007), ('7891234010087', 1008), ('7891234010094', 1009),
               ('7891234010100', 1010)) AS b(codigo_barras, codigo_material)
  JOIN voran_mat.material m ON m.codigo_material = b.codigo_material
 WHERE EXISTS (SELECT 1 FROM public.schema_migrations WHERE version = 'demo');
