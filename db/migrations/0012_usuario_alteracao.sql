-- Who last changed a count or a check's invoice data, and when: a checker whose save finds the
-- row changed since the screen read it is told by whom.
ALTER TABLE voran_mat.item_conferencia_fisica_oc
  ADD COLUMN usuario_alteracao varchar(30),
  ADD COLUMN data_alteracao    timestamp(0);
ALTER TABLE voran_mat.ordem_compra_redespacho
  ADD COLUMN usuario_alteracao varchar(30),
  ADD COLUMN data_alteracao    timestamp(0);
ALTER TABLE voran_mat.conferencia_fisica_oc
  ADD COLUMN usuario_alteracao varchar(30),
  ADD COLUMN data_alteracao    timestamp(0);

CREATE FUNCTION voran.registra_alteracao() RETURNS trigger
  LANGUAGE plpgsql
AS $$
BEGIN
  NEW.usuario_alteracao := session_user;
  NEW.data_alteracao := LOCALTIMESTAMP(0);
  RETURN NEW;
END
$$;

CREATE TRIGGER registra_alteracao BEFORE UPDATE OF quantidade_conferida ON voran_mat.item_conferencia_fisica_oc
  FOR EACH ROW WHEN (OLD.quantidade_conferida IS DISTINCT FROM NEW.quantidade_conferida)
  EXECUTE FUNCTION voran.registra_alteracao();
CREATE TRIGGER registra_alteracao BEFORE UPDATE OF quantidade_conferida ON voran_mat.ordem_compra_redespacho
  FOR EACH ROW WHEN (OLD.quantidade_conferida IS DISTINCT FROM NEW.quantidade_conferida)
  EXECUTE FUNCTION voran.registra_alteracao();
CREATE TRIGGER registra_alteracao
  BEFORE UPDATE OF numero_nota_entrada, serie, codigo_fornecedor_nota, chave_acesso_nfe, situacao
  ON voran_mat.conferencia_fisica_oc
  FOR EACH ROW WHEN ((OLD.numero_nota_entrada, OLD.serie, OLD.codigo_fornecedor_nota, OLD.chave_acesso_nfe, OLD.situacao)
                     IS DISTINCT FROM
                     (NEW.numero_nota_entrada, NEW.serie, NEW.codigo_fornecedor_nota, NEW.chave_acesso_nfe, NEW.situacao))
  EXECUTE FUNCTION voran.registra_alteracao();
