-- A demo plant loaded before cartons were read gets its carton GTINs (a fresh load carries them,
-- with a second material counted by weight).
INSERT INTO voran_mat.material_codigo_barras (codigo_barras, codigo_material, quantidade_embalagem)
SELECT b.codigo_barras, b.codigo_material, b.quantidade_embalagem
  FROM (VALUES ('17891234010015', 1001, 25), ('17891234010039', 1003, 2), ('17891234010046', 1004, 6),
               ('17891234010053', 1005, 20), ('17891234010060', 1006, 10), ('17891234010091', 1009, 100),
               ('97891234010080', 1008, 1)) AS b(codigo_barras, codigo_material, quantidade_embalagem)
  JOIN voran_mat.material m ON m.codigo_material = b.codigo_material
 WHERE EXISTS (SELECT 1 FROM public.schema_migrations WHERE version = 'demo')
ON CONFLICT (codigo_barras) DO NOTHING;
