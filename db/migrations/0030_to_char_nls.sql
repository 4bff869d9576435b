-- TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS=''dg''') as label layouts write it: the format's
-- D and G print the decimal and group characters the third argument names, whatever the
-- session's own settings. A point or comma written in the format prints as it stands.
CREATE FUNCTION public.to_char(p_valor numeric, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
  SET lc_numeric TO 'C'
AS $$
DECLARE
  v_caracteres text := substring(p_nls from '(?i)NLS_NUMERIC_CHARACTERS\s*=\s*''(..)''');
  v_texto      text := pg_catalog.to_char(p_valor, p_formato);
BEGIN
  -- "SG" is a sign, not a group marker.
  IF v_caracteres IS NULL OR replace(upper(p_formato), 'SG', '') !~ '[DG]' THEN
    RETURN v_texto;
  END IF;
  -- Under lc_numeric C, D printed a point and G a comma.
  RETURN translate(v_texto, '.,', v_caracteres);
END
$$;

CREATE FUNCTION public.to_char(p_valor double precision, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT public.to_char(p_valor::numeric, p_formato, p_nls) $$;

GRANT EXECUTE ON FUNCTION public.to_char(numeric, text, text), public.to_char(double precision, text, text)
  TO voran_user;
