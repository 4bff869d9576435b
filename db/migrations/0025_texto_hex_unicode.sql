-- A text as the hexadecimal digit pairs of its UTF-16 little-endian code units: the form label
-- layouts read back from <<UNICODE column>> placeholders and fields of kind U, for descriptions
-- outside the printers' 8-bit character set. Characters beyond the basic plane become surrogate
-- pairs.
CREATE FUNCTION voran.texto_hex_unicode(p_texto text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT coalesce(string_agg(substr(u.h, 3, 2) || substr(u.h, 1, 2), '' ORDER BY c.n, u.k), '')
    FROM regexp_split_to_table(p_texto, '') WITH ORDINALITY AS c(ch, n)
    CROSS JOIN LATERAL (
      SELECT 1 AS k, lpad(to_hex(CASE WHEN ascii(c.ch) > 65535
                                      THEN 55296 + ((ascii(c.ch) - 65536) >> 10)
                                      ELSE ascii(c.ch) END), 4, '0') AS h
      UNION ALL
      SELECT 2, lpad(to_hex(56320 + ((ascii(c.ch) - 65536) & 1023)), 4, '0')
       WHERE ascii(c.ch) > 65535) u
   WHERE c.ch <> ''
$$;
GRANT EXECUTE ON FUNCTION voran.texto_hex_unicode(text) TO voran_user;
