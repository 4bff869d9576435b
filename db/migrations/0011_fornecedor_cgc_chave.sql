-- The purchase check finds the supplier of an invoice by the issuer part of its NF-e access key,
-- which holds the CNPJ or CPF zero-padded to 14 places; registers keep them as typed (a CPF has
-- 11). The lookup pads both sides alike and needs this index to stay a probe.
CREATE INDEX fornecedor_cgc_14_ix ON voran_mat.fornecedor (lpad(voran.so_numero(cgc), 14, '0'));
