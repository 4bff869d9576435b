-- voran.pkg_erro__mensagem_erro: the wording users see for a raw database error text.
--
-- The raw text is PostgreSQL's English message as the client got it: maybe prefixed by the
-- severity ("ERROR:  "), maybe followed by DETAIL/HINT/CONTEXT lines, or a text of libpq itself
-- when the connection broke. The patterns are searched anywhere in the text, so both forms
-- work. Texts of no known kind (messages our own routines raise in Portuguese, above all) come
-- back unchanged.

-- How users know a table: its comment, or its name when it has none.
CREATE FUNCTION voran.pkg_erro__nome_tabela(p_tabela oid) RETURNS text
  LANGUAGE sql STABLE
AS $$
  SELECT coalesce(obj_description(c.oid, 'pg_class'), c.relname)
    FROM pg_class c WHERE c.oid = p_tabela
$$;

-- A table known only by its bare name (messages do not say the schema).
CREATE FUNCTION voran.pkg_erro__tabela(p_nome text) RETURNS oid
  LANGUAGE sql STABLE
AS $$
  SELECT c.oid FROM pg_class c
   WHERE c.relname = p_nome AND c.relkind IN ('r', 'p', 'v', 'f')
   ORDER BY obj_description(c.oid, 'pg_class') IS NULL, c.oid
   LIMIT 1
$$;

-- The constraint a message names, of the given table when the message says which.
CREATE FUNCTION voran.pkg_erro__restricao(p_nome text, p_tabela text) RETURNS pg_constraint
  LANGUAGE sql STABLE
AS $$
  SELECT k.* FROM pg_constraint k
   WHERE k.conname = p_nome
     AND (p_tabela IS NULL OR k.conrelid IN (SELECT c.oid FROM pg_class c WHERE c.relname = p_tabela))
   ORDER BY k.oid
   LIMIT 1
$$;

CREATE FUNCTION voran.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
  LANGUAGE plpgsql STABLE
AS $$
DECLARE
  m       text[];
  chave   text[];
  k       pg_constraint;
  tabela  oid;
BEGIN
  IF p_mensagem ~ ('server closed the connection unexpectedly|no connection to the server'
                   '|terminating connection|could not receive data from server'
                   '|could not send data to server|connection to server was lost'
                   '|SSL connection has been closed unexpectedly') THEN
    RETURN 'A conexão com o banco de dados foi perdida. Entre novamente no sistema e repita a operação.';
  END IF;

  IF p_mensagem ~ 'deadlock detected' THEN
    RETURN 'A operação foi cancelada porque outro usuário alterava os mesmos registros ao mesmo tempo. Tente novamente.';
  END IF;

  IF p_mensagem ~ 'canceling statement due to lock timeout|could not obtain lock on' THEN
    RETURN 'O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.';
  END IF;

  m := regexp_match(p_mensagem, 'duplicate key value violates unique constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    k := voran.pkg_erro__restricao(m[1], NULL);
    tabela := k.conrelid;
    IF tabela IS NULL THEN  -- a unique index that is no constraint
      SELECT i.indrelid INTO tabela
        FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid
       WHERE c.relname = m[1]
       LIMIT 1;
    END IF;
    chave := regexp_match(p_mensagem, 'Key \((.*)\)=\((.*)\) already exists');
    RETURN 'Registro duplicado: já existe em "' || coalesce(voran.pkg_erro__nome_tabela(tabela), m[1])
        || '" um registro com '
        || CASE WHEN chave IS NULL THEN 'os mesmos dados'
                ELSE upper(chave[1]) || ' = ' || chave[2] END
        || '.';
  END IF;

  m := regexp_match(p_mensagem, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    k := voran.pkg_erro__restricao(m[2], m[1]);
    chave := regexp_match(p_mensagem, 'Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"');
    RETURN 'O valor informado'
        || CASE WHEN chave IS NULL THEN '' ELSE ' em ' || upper(chave[1]) || ' (' || chave[2] || ')' END
        || ' não está cadastrado em "'
        || coalesce(voran.pkg_erro__nome_tabela(k.confrelid),
                    voran.pkg_erro__nome_tabela(voran.pkg_erro__tabela(chave[3])), chave[3], m[2])
        || '". Não foi possível gravar em "'
        || coalesce(voran.pkg_erro__nome_tabela(k.conrelid),
                    voran.pkg_erro__nome_tabela(voran.pkg_erro__tabela(m[1])), m[1])
        || '".';
  END IF;

  m := regexp_match(p_mensagem, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  IF m IS NOT NULL THEN
    k := voran.pkg_erro__restricao(m[2], m[3]);
    RETURN 'O registro de "'
        || coalesce(voran.pkg_erro__nome_tabela(k.confrelid),
                    voran.pkg_erro__nome_tabela(voran.pkg_erro__tabela(m[1])), m[1])
        || '" não pode ser excluído nem alterado porque está sendo usado em "'
        || coalesce(voran.pkg_erro__nome_tabela(k.conrelid),
                    voran.pkg_erro__nome_tabela(voran.pkg_erro__tabela(m[3])), m[3])
        || '".';
  END IF;

  m := regexp_match(p_mensagem, 'null value in column "([^"]+)"(?: of relation "([^"]+)")? violates not-null constraint');
  IF m IS NOT NULL THEN
    RETURN 'O campo ' || upper(m[1])
        || CASE WHEN m[2] IS NULL THEN ''
                ELSE ' de "' || coalesce(voran.pkg_erro__nome_tabela(voran.pkg_erro__tabela(m[2])), m[2]) || '"' END
        || ' deve ser informado.';
  END IF;

  m := regexp_match(p_mensagem, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'O valor informado não é aceito em "'
        || coalesce(voran.pkg_erro__nome_tabela(voran.pkg_erro__tabela(m[1])), m[1])
        || '" (regra ' || m[2] || ').';
  END IF;

  m := regexp_match(p_mensagem, 'value too long for type (?:character varying|character|varchar|bpchar)\((\d+)\)');
  IF m IS NOT NULL THEN
    RETURN 'O texto informado é maior do que o permitido: o campo aceita no máximo ' || m[1] || ' caracteres.';
  END IF;

  IF p_mensagem ~ 'numeric field overflow' THEN
    RETURN 'O número informado é maior do que o campo permite.';
  END IF;

  RETURN p_mensagem;
END
$$;

GRANT EXECUTE ON FUNCTION voran.pkg_erro__nome_tabela(oid), voran.pkg_erro__tabela(text),
  voran.pkg_erro__restricao(text, text), voran.pkg_erro__mensagem_erro(text) TO voran_user;
