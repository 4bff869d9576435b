-- The GTIN-14 of the product's trade unit (the box), printed as AI (01) of the box labels'
-- GS1-128. Kept as the 14 digits it is registered with: a wrong check digit is what the labels'
-- preview and the label engine's GS1 check are there to catch, so the column does not refuse it.
ALTER TABLE voran_ven.produto ADD COLUMN gtin varchar(14);
COMMENT ON COLUMN voran_ven.produto.gtin IS 'GTIN-14 da caixa';
