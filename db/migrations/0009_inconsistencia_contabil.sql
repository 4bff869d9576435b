-- Accounting inconsistencies behind an online-posting error (marker CTB_ONLINE).
--
-- Whatever posts accounting records each inconsistency it finds with
-- pkg_inconsistencia_contabil__registra_inconsistencia before it raises its error; that list is
-- the package state of the session. grava_inconsistencia copies it into
-- voran_fis.inconsistencia_contabilizacao for the error dialog to show, zera_inconsistencia
-- forgets it. Both tables are per session: the dialog reads and empties the table without a
-- condition, and two workstations must not see or wipe each other's lists.
-- A PostgreSQL error rolls back the transaction that raised it, so a poster must make its
-- findings durable first (a procedure can COMMIT before it raises).

CREATE TABLE voran_fis.inconsistencia_contabilizacao_sessao (
  sessao         integer NOT NULL DEFAULT voran.session_id(),
  codigo_empresa numeric(4),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(20),
  documento      varchar(40),
  descricao_erro varchar(4000) NOT NULL
);
CREATE INDEX inconsistencia_contabilizacao_sessao_ix ON voran_fis.inconsistencia_contabilizacao_sessao (sessao);
CREATE TRIGGER inconsistencia_contabilizacao_sessao_limpa
  BEFORE INSERT OR UPDATE OR DELETE ON voran_fis.inconsistencia_contabilizacao_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION voran.sessao_limpa();

CREATE VIEW voran_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM voran_fis.inconsistencia_contabilizacao_sessao
   WHERE sessao = voran.session_id();
COMMENT ON VIEW voran_fis.inconsistencia_contabilizacao IS 'Inconsistência de Contabilização';

-- The package state: inconsistencies found by the last posting of the session.
CREATE TABLE voran_fis.inconsistencia_contabil_pendente (
  sessao         integer NOT NULL DEFAULT voran.session_id(),
  ordem          bigint GENERATED ALWAYS AS IDENTITY,
  codigo_empresa numeric(4),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(20),
  documento      varchar(40),
  descricao_erro varchar(4000) NOT NULL
);
CREATE INDEX inconsistencia_contabil_pendente_ix ON voran_fis.inconsistencia_contabil_pendente (sessao, ordem);
CREATE TRIGGER inconsistencia_contabil_pendente_limpa
  BEFORE INSERT OR UPDATE OR DELETE ON voran_fis.inconsistencia_contabil_pendente
  FOR EACH STATEMENT EXECUTE FUNCTION voran.sessao_limpa();

CREATE PROCEDURE voran_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
  p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
  p_descricao_erro text)
  LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
  INSERT INTO voran_fis.inconsistencia_contabil_pendente
    (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
$$;

CREATE PROCEDURE voran_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  -- Replaces what an earlier, unfinished showing may have left.
  DELETE FROM voran_fis.inconsistencia_contabilizacao;
  INSERT INTO voran_fis.inconsistencia_contabilizacao
    (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM voran_fis.inconsistencia_contabil_pendente p
   WHERE p.sessao = voran.session_id()
   ORDER BY p.ordem;
END
$$;

CREATE PROCEDURE voran_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
  LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
  DELETE FROM voran_fis.inconsistencia_contabil_pendente WHERE sessao = voran.session_id()
$$;

REVOKE ALL ON voran_fis.inconsistencia_contabilizacao_sessao,
  voran_fis.inconsistencia_contabil_pendente FROM voran_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON voran_fis.inconsistencia_contabilizacao TO voran_user;
GRANT EXECUTE ON PROCEDURE
  voran_fis.pkg_inconsistencia_contabil__registra_inconsistencia(numeric, timestamp, text, text, text, text),
  voran_fis.pkg_inconsistencia_contabil__grava_inconsistencia(),
  voran_fis.pkg_inconsistencia_contabil__zera_inconsistencia() TO voran_user;
