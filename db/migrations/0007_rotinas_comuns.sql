-- Shared routines of the ERP database: session company, national-language settings, unit
-- permission, tax-number helpers, layout use.

-- The session's current company unit (package variable pkg_voran.empresa). A session that
-- never chose one works on unit 1, the ERP's DEFAULT COMPANY.
CREATE FUNCTION voran.pkg_voran__get_empresa() RETURNS numeric
  LANGUAGE sql STABLE
AS $$
  SELECT coalesce(nullif(current_setting('pkg_voran.empresa', true), '')::numeric, 1)
$$;

CREATE PROCEDURE voran.pkg_voran__set_empresa(p_empresa numeric)
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('pkg_voran.empresa', coalesce(p_empresa::text, ''), false);
END
$$;

-- Dates as the module writes them (dd/mm/yyyy) read day first. Numbers need nothing: their
-- text always uses a decimal point, whatever lc_numeric says.
CREATE PROCEDURE voran.set_nls_parameters()
  LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
END
$$;

-- 1 when the session's login user may work on the unit, else 0. Login names are compared
-- without regard to case (the ERP keeps them in upper case).
CREATE FUNCTION voran.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM voran.usuario_empresa u
                            WHERE lower(u.usuario) = lower(session_user)
                              AND u.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END::numeric
$$;

-- The characters of a CNPJ or CPF without separators. Since the alphanumeric CNPJ, upper-case
-- letters A to Z belong to the number as much as digits do (lower case is raised first), so
-- a CNPJ such as KS.P41.6L8/0001-09 compares equal however it was typed. Purely numeric texts
-- keep their digits only, as they always did.
CREATE FUNCTION voran.so_numero(p_texto text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT regexp_replace(upper(p_texto), '[^0-9A-Z]', '', 'g')
$$;

CREATE FUNCTION voran.cpf_valido(p_cpf text) RETURNS boolean
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
AS $$
DECLARE
  v_soma integer;
  v_dv   integer;
BEGIN
  IF p_cpf !~ '^[0-9]{11}$' OR p_cpf ~ '^(.)\1*$' THEN
    RETURN false;
  END IF;
  FOR v_pos IN 10 .. 11 LOOP
    v_soma := 0;
    FOR i IN 1 .. v_pos - 1 LOOP
      v_soma := v_soma + substr(p_cpf, i, 1)::integer * (v_pos + 1 - i);
    END LOOP;
    v_dv := 11 - v_soma % 11;
    IF v_dv > 9 THEN v_dv := 0; END IF;
    IF v_dv <> substr(p_cpf, v_pos, 1)::integer THEN
      RETURN false;
    END IF;
  END LOOP;
  RETURN true;
END
$$;

-- A CNPJ as 99.999.999/9999-99: the characters of voran.so_numero (letters count as digits),
-- read as a number (leading zeros dropped), zero-padded to 14, cut after the fourteenth. A text
-- of exactly 11 digits that is a valid CPF is a person's number and comes out as
-- 999.999.999-99 instead. A text without any digit or letter gives NULL.
CREATE FUNCTION voran.formata_cnpj(p_texto text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
AS $$
DECLARE
  v text := voran.so_numero(p_texto);
BEGIN
  IF v = '' THEN
    RETURN NULL;
  END IF;
  IF voran.cpf_valido(v) THEN
    RETURN substr(v, 1, 3) || '.' || substr(v, 4, 3) || '.' || substr(v, 7, 3) || '-' || substr(v, 10, 2);
  END IF;
  v := lpad(ltrim(v, '0'), 14, '0');
  RETURN substr(v, 1, 2) || '.' || substr(v, 3, 3) || '.' || substr(v, 6, 3) || '/'
      || substr(v, 9, 4) || '-' || substr(v, 13, 2);
END
$$;

-- Check digit (modulo 11) of an NF-e access key: over its first 43 characters, weights 2 to 9
-- from the right; a letter of an alphanumeric CNPJ counts as its code minus 48. NULL for a key
-- shorter than 43 characters.
CREATE FUNCTION voran.nfe_digito(p_chave text) RETURNS integer
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT CASE WHEN length(p_chave) < 43 THEN NULL
              ELSE CASE WHEN 11 - s % 11 > 9 THEN 0 ELSE 11 - s % 11 END END
    FROM (SELECT sum((ascii(substr(upper(p_chave), 44 - i, 1)) - 48) * (2 + (i - 1) % 8)) AS s
            FROM generate_series(1, 43) AS i) t
$$;

-- Records that a label layout printed now.
CREATE PROCEDURE voran_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric)
  LANGUAGE sql
AS $$
  UPDATE voran_ven.layout_exp SET data_utilizacao = LOCALTIMESTAMP(0)
   WHERE id_layout_exp = p_id_layout_exp
$$;

-- Suppliers are looked up by the tax number of an invoice's access key.
CREATE INDEX fornecedor_cgc_ix ON voran_mat.fornecedor (voran.so_numero(cgc));

GRANT EXECUTE ON FUNCTION voran.pkg_voran__get_empresa(), voran.permissao_empresa(numeric),
  voran.so_numero(text), voran.cpf_valido(text), voran.formata_cnpj(text), voran.nfe_digito(text)
  TO voran_user;
GRANT EXECUTE ON PROCEDURE voran.pkg_voran__set_empresa(numeric), voran.set_nls_parameters(),
  voran_ven.pkg_layout_exp__setar_data_utilizacao(numeric) TO voran_user;
