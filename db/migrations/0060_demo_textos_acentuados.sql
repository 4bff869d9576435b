-- A demo plant loaded before its layouts were written with their accents gets them: the demo's box
-- layouts are UTF-8 (^CI28), so they print as written. Other plants' layouts are left alone.
UPDATE voran_ven.layout_exp
   SET layout_etiqueta = replace(replace(replace(layout_etiqueta, 'Peso liquido: ', 'Peso líquido: '), 'Pecas: ', 'Peças: '), '^FDProducao: ', '^FDProdução: '),
       layout_etiqueta_300dpi = replace(replace(replace(layout_etiqueta_300dpi, 'Peso liquido: ', 'Peso líquido: '), 'Pecas: ', 'Peças: '), '^FDProducao: ', '^FDProdução: '),
       layout_etiqueta_600dpi = replace(replace(replace(layout_etiqueta_600dpi, 'Peso liquido: ', 'Peso líquido: '), 'Pecas: ', 'Peças: '), '^FDProducao: ', '^FDProdução: ')
 WHERE id_layout_exp BETWEEN 10 AND 15
   AND EXISTS (SELECT 1 FROM public.schema_migrations WHERE version = 'demo');

UPDATE voran_ven.layout_exp_campo c
   SET conteudo = replace(replace(replace(c.conteudo, 'Peso liquido: ', 'Peso líquido: '), 'Pecas: ', 'Peças: '), '^FDProducao: ', '^FDProdução: ')
  FROM voran_ven.layout_exp_registro r
 WHERE r.id_layout_exp_registro = c.id_layout_exp_registro
   AND r.id_layout_exp BETWEEN 10 AND 15
   AND c.tipo = 'C'
   AND EXISTS (SELECT 1 FROM public.schema_migrations WHERE version = 'demo');
