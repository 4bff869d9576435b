-- Scratch tables that behave like the ERP's global temporary tables: every database session
-- sees and changes only its own rows.
--
-- A session is known by a token drawn from a sequence the first time it touches a scratch
-- table. The session holds a session-level advisory lock (namespace below, token) for as long
-- as it lives, so the lock table tells which tokens are alive without reading anybody's
-- activity row: the token dies with its backend, and a pid reused by a later backend cannot
-- revive it. Rows carry the token in a column the public views hide.

-- 0x564F5241, "VORA": first key of the advisory locks of this mechanism. Second key 0 is the
-- clean-up lock, any other value a session token.
CREATE FUNCTION voran.sessao_namespace() RETURNS integer
  LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT 1448038977';

CREATE SEQUENCE voran.sq_sessao AS integer MINVALUE 1 CYCLE;

-- Tokens of the sessions alive in this database.
CREATE FUNCTION voran.sessoes_vivas() RETURNS integer[]
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(array_agg(l.objid::integer), '{}')
    FROM pg_locks l
   WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 2
     AND l.classid = voran.sessao_namespace()::oid AND l.objid <> 0
     AND l.database = (SELECT d.oid FROM pg_database d WHERE d.datname = current_database())
$$;

CREATE FUNCTION voran.sessao_inicia() RETURNS integer
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_token integer;
BEGIN
  -- A rolled-back transaction takes the cached token with it but not the lock (session-level
  -- advisory locks outlive rollbacks): take that token up again instead of holding two.
  SELECT min(l.objid)::integer INTO v_token
    FROM pg_locks l
   WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 2
     AND l.pid = pg_backend_pid()
     AND l.classid = voran.sessao_namespace()::oid AND l.objid <> 0
     AND l.database = (SELECT d.oid FROM pg_database d WHERE d.datname = current_database());
  WHILE v_token IS NULL LOOP
    v_token := nextval('voran.sq_sessao');
    -- After the sequence wraps, a token may still belong to a long-lived session.
    IF NOT pg_try_advisory_lock(voran.sessao_namespace(), v_token) THEN
      v_token := NULL;
    END IF;
  END LOOP;
  PERFORM set_config('voran.session_id', v_token::text, false);
  RETURN v_token;
END
$$;

-- The current session's token; the session gets one on first use.
CREATE FUNCTION voran.session_id() RETURNS integer
  LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v text := current_setting('voran.session_id', true);
BEGIN
  IF v IS NULL OR v = '' THEN
    RETURN voran.sessao_inicia();
  END IF;
  RETURN v::integer;
END
$$;

-- Statement trigger of every scratch table: the first write of a session to the table deletes
-- the rows of sessions that have ended, so abandoned rows never pile up. Only one session
-- cleans at a time; a session that finds the clean-up busy tries again on its next write.
CREATE FUNCTION voran.sessao_limpa() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_flag text := 'voran.limpo_' || TG_TABLE_NAME;
BEGIN
  IF coalesce(current_setting(v_flag, true), '') = 'S' THEN
    RETURN NULL;
  END IF;
  IF pg_try_advisory_xact_lock(voran.sessao_namespace(), 0) THEN
    -- Flag first: the delete below fires this trigger again.
    PERFORM set_config(v_flag, 'S', false);
    EXECUTE format('DELETE FROM %I.%I WHERE sessao <> ALL ($1)', TG_TABLE_SCHEMA, TG_TABLE_NAME)
      USING voran.sessoes_vivas();
  END IF;
  RETURN NULL;
END
$$;

-- Session parameters the host leaves for the module (name "*BDE*" + parameter).
CREATE TABLE voran.voran_session_sessao (
  sessao  integer NOT NULL DEFAULT voran.session_id(),
  name    varchar(100) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX voran_session_sessao_ix ON voran.voran_session_sessao (sessao, name);
CREATE TRIGGER voran_session_sessao_limpa
  BEFORE INSERT OR UPDATE OR DELETE ON voran.voran_session_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION voran.sessao_limpa();

CREATE VIEW voran.voran_session WITH (security_barrier) AS
  SELECT name, c_value, n_value
    FROM voran.voran_session_sessao
   WHERE sessao = voran.session_id();
COMMENT ON VIEW voran.voran_session IS 'Parâmetros da Sessão';

-- Value lists for IN clauses, grouped by chave; each row fills one of numero, data, caracter.
CREATE TABLE voran.clausula_in_sessao (
  sessao   integer NOT NULL DEFAULT voran.session_id(),
  chave    numeric(10) NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX clausula_in_sessao_ix ON voran.clausula_in_sessao (sessao, chave);
CREATE TRIGGER clausula_in_sessao_limpa
  BEFORE INSERT OR UPDATE OR DELETE ON voran.clausula_in_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION voran.sessao_limpa();

CREATE VIEW voran.clausula_in WITH (security_barrier) AS
  SELECT chave, numero, data, caracter
    FROM voran.clausula_in_sessao
   WHERE sessao = voran.session_id();
COMMENT ON VIEW voran.clausula_in IS 'Lista de Valores da Sessão';

-- Statements written for the ERP's original database select constants from it.
CREATE VIEW voran.dual AS SELECT 'X'::varchar(1) AS dummy;

-- The application reaches the rows only through the views (the views read the tables with
-- their owner's rights).
REVOKE ALL ON voran.voran_session_sessao, voran.clausula_in_sessao FROM voran_user;
REVOKE ALL ON SEQUENCE voran.sq_sessao FROM voran_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON voran.voran_session, voran.clausula_in TO voran_user;
GRANT SELECT ON voran.dual TO voran_user;
