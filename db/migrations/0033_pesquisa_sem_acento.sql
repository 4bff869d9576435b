-- The lookups compare text without accents in their upper- and lower-case modes ("gaucha" finds
-- "Gaúcha"). unaccent() is only STABLE (it finds its dictionary through the search path), so
-- an index can only hold it through an IMMUTABLE wrapper that names the dictionary.
CREATE EXTENSION IF NOT EXISTS unaccent SCHEMA public;
CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public;

CREATE FUNCTION voran.sem_acento(texto text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN public.unaccent('public.unaccent'::regdictionary, texto);

-- Supplier names are what the lookups search most ("Contendo": a trigram index serves LIKE
-- '%x%'), in either case mode.
CREATE INDEX fornecedor_razao_social_maiusculas_ix
  ON voran_mat.fornecedor USING gin (upper(voran.sem_acento(razao_social::text)) public.gin_trgm_ops);
CREATE INDEX fornecedor_razao_social_minusculas_ix
  ON voran_mat.fornecedor USING gin (lower(voran.sem_acento(razao_social::text)) public.gin_trgm_ops);
