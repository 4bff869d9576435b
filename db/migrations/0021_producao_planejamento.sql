-- Production lines, planning (production orders and their items), lots, station settings, and
-- the slaughter and reception records the traceability balance of a box is built from.

-- TIPO_PROCESSO: D deboning, M slaughter floor, T packing (checks only the factory code);
-- CODIGO_FABRICA is the line's number inside the unit, carried by box numbers and barcodes.
CREATE TABLE voran_pcp.linha_producao (
  id_linha_producao numeric(10) PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  codigo_empresa    numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  codigo_fabrica    varchar(10),
  tipo_processo     varchar(1),
  ativo             numeric(1) NOT NULL DEFAULT 1
);
CREATE INDEX linha_producao_empresa_ix ON voran_pcp.linha_producao (codigo_empresa);
COMMENT ON TABLE voran_pcp.linha_producao IS 'Linha de Produção';

-- Box numbers per unit: FORMATO_NUMERO_CAIXA is a number picture (0 digit always shown, #
-- digit when significant); IMPRIME_EMPRESA 1 appends the line's factory code as three digits.
CREATE TABLE voran_pcp.parametro_numero_etiqueta (
  codigo_empresa       numeric(4) PRIMARY KEY REFERENCES voran_fis.empresa,
  formato_numero_caixa varchar(30),
  imprime_empresa      numeric(1) NOT NULL DEFAULT 0
);
COMMENT ON TABLE voran_pcp.parametro_numero_etiqueta IS 'Parâmetros de Numeração de Etiquetas';

CREATE SEQUENCE voran_pcp.sq_numero_caixa;
CREATE SEQUENCE voran_pcp.sq_parametro_balanca;

-- Scale settings of a workstation (ESTACAO: the station name in upper case).
-- RESOLUCAO_IMPRESSORA_ZEBRA: '1' 203 dpi, '2' 300 dpi, '3' 600 dpi.
CREATE TABLE voran_pcp.parametro_balanca (
  id_parametro_balanca       numeric(10) PRIMARY KEY DEFAULT nextval('voran_pcp.sq_parametro_balanca'),
  codigo_empresa             numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  estacao                    varchar(60) NOT NULL,
  resolucao_impressora_zebra varchar(1),
  UNIQUE (codigo_empresa, estacao)
);
-- The print step finds the station's settings by name alone, in upper case.
CREATE INDEX parametro_balanca_estacao_ix ON voran_pcp.parametro_balanca (upper(estacao));
COMMENT ON TABLE voran_pcp.parametro_balanca IS 'Parâmetros da Balança';

CREATE TABLE voran_pcp.parametro_lote (
  id_parametro_lote numeric(10) PRIMARY KEY,
  numero_lote       numeric(10) NOT NULL,
  codigo_empresa    numeric(4) REFERENCES voran_fis.empresa,
  descricao         varchar(60),
  data_abertura     timestamp(0)
);
CREATE INDEX parametro_lote_numero_ix ON voran_pcp.parametro_lote (numero_lote);
CREATE INDEX parametro_lote_empresa_ix ON voran_pcp.parametro_lote (codigo_empresa);
COMMENT ON TABLE voran_pcp.parametro_lote IS 'Lote de Produção';

-- Slaughter destinations and the sales orders that name one.
-- MODELO_RASTREABILIDADE: N national, S/B export models; TIPO_DESTINO D domestic.
CREATE TABLE voran_pec.destino_abate (
  id_destino_abate       numeric(10) PRIMARY KEY,
  descricao              varchar(60) NOT NULL,
  modelo_rastreabilidade varchar(1),
  mercado_interno        numeric(1) NOT NULL DEFAULT 0,
  tipo_destino           varchar(1)
);
COMMENT ON TABLE voran_pec.destino_abate IS 'Destino de Abate';

CREATE TABLE voran_ven.ordem_venda (
  id_ordem_venda   numeric(10) PRIMARY KEY,
  codigo_empresa   numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  id_destino_abate numeric(10) REFERENCES voran_pec.destino_abate,
  codigo_cliente   numeric(10),
  data_emissao     timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX ordem_venda_empresa_ix ON voran_ven.ordem_venda (codigo_empresa);
CREATE INDEX ordem_venda_destino_ix ON voran_ven.ordem_venda (id_destino_abate);
COMMENT ON TABLE voran_ven.ordem_venda IS 'Ordem de Venda';

-- Production order (planning table) of a line for a day.
CREATE TABLE voran_pcp.tabela_pcp (
  id_tabela_pcp     numeric(10) PRIMARY KEY,
  codigo_empresa    numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  id_linha_producao numeric(10) REFERENCES voran_pcp.linha_producao,
  data_programacao  timestamp(0) NOT NULL,
  descricao         varchar(100),
  usuario_criacao   varchar(30) NOT NULL DEFAULT session_user,
  data_criacao      timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX tabela_pcp_linha_ix ON voran_pcp.tabela_pcp (id_linha_producao);
CREATE INDEX tabela_pcp_empresa_data_ix ON voran_pcp.tabela_pcp (codigo_empresa, data_programacao);
COMMENT ON TABLE voran_pcp.tabela_pcp IS 'Ordem de Produção';

-- SITUACAO: A open, P paused, C concluded. QUANTIDADE_PRODUZIR (kg, or units for products
-- counted in units) may be exceeded by TOLERANCIA percent. QUANTIDADE_PRODUZIDA is production
-- recorded by hand, which excludes labelled production of the item.
-- FATOR_RASTREABILIDADE_DESOSSA: traceable pieces per head that entered production.
CREATE TABLE voran_pcp.item_tabela_pcp (
  id_item_tabela_pcp            numeric(10) PRIMARY KEY,
  id_tabela_pcp                 numeric(10) NOT NULL REFERENCES voran_pcp.tabela_pcp,
  sequencial_produto            numeric(10) NOT NULL REFERENCES voran_ven.produto,
  id_ordem_venda                numeric(10) REFERENCES voran_ven.ordem_venda,
  situacao                      varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'P', 'C')),
  quantidade_produzir           numeric(15, 3) NOT NULL DEFAULT 0,
  tolerancia                    numeric(7, 3),
  quantidade_produzida          numeric(15, 3) NOT NULL DEFAULT 0,
  fator_rastreabilidade_desossa numeric(10, 4)
);
CREATE INDEX item_tabela_pcp_tabela_ix ON voran_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto);
CREATE INDEX item_tabela_pcp_produto_ix ON voran_pcp.item_tabela_pcp (sequencial_produto);
CREATE INDEX item_tabela_pcp_ordem_venda_ix ON voran_pcp.item_tabela_pcp (id_ordem_venda);
COMMENT ON TABLE voran_pcp.item_tabela_pcp IS 'Item da Ordem de Produção';

-- Start, pause, resume and finish of a production order as the production control records
-- them (EVENTO I, P, R, F); the last event gives the order's state.
CREATE TABLE voran_pcp.historico_horas_tabela_pcp (
  id_historico_horas_tabela_pcp bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  id_tabela_pcp                 numeric(10) NOT NULL REFERENCES voran_pcp.tabela_pcp,
  evento                        varchar(1) NOT NULL CHECK (evento IN ('I', 'P', 'R', 'F')),
  data_hora                     timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario                       varchar(30) NOT NULL DEFAULT session_user
);
CREATE INDEX historico_horas_tabela_pcp_ix
  ON voran_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_hora, id_historico_horas_tabela_pcp);
COMMENT ON TABLE voran_pcp.historico_horas_tabela_pcp IS 'Histórico de Horas da Ordem de Produção';

-- Deboning orders of a production order, their weighings and the weights given back to stock.
CREATE TABLE voran_pcp.ordem_producao (
  id_ordem_producao numeric(10) PRIMARY KEY,
  id_tabela_pcp     numeric(10) NOT NULL REFERENCES voran_pcp.tabela_pcp,
  descricao         varchar(60)
);
CREATE INDEX ordem_producao_tabela_ix ON voran_pcp.ordem_producao (id_tabela_pcp);
COMMENT ON TABLE voran_pcp.ordem_producao IS 'Ordem de Desossa';

CREATE TABLE voran_pec.pesagem_desossa (
  id_pesagem_desossa numeric(12) PRIMARY KEY,
  id_ordem_producao  numeric(10) NOT NULL REFERENCES voran_pcp.ordem_producao,
  sequencial_produto numeric(10) NOT NULL REFERENCES voran_ven.produto,
  peso               numeric(15, 3) NOT NULL,
  data_pesagem       timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX pesagem_desossa_ordem_ix ON voran_pec.pesagem_desossa (id_ordem_producao, sequencial_produto);
CREATE INDEX pesagem_desossa_produto_ix ON voran_pec.pesagem_desossa (sequencial_produto);
COMMENT ON TABLE voran_pec.pesagem_desossa IS 'Pesagem de Desossa';

CREATE TABLE voran_pec.entrada_desossa_retorno (
  id_entrada_desossa_retorno numeric(12) PRIMARY KEY,
  id_ordem_producao          numeric(10) NOT NULL REFERENCES voran_pcp.ordem_producao,
  peso_retorno               numeric(15, 3) NOT NULL,
  data_retorno               timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX entrada_desossa_retorno_ordem_ix ON voran_pec.entrada_desossa_retorno (id_ordem_producao);
COMMENT ON TABLE voran_pec.entrada_desossa_retorno IS 'Retorno de Matéria-Prima da Desossa';

-- Cattle purchases slaughtered on a day, their slaughter lots, carcass weighings and the
-- slaughter register (one row per carcass, found by its tag CRACHA).
-- RESULTADO_CLASSIFICACAO: EX export, NR no restriction, anything else restricted.
CREATE TABLE voran_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  codigo_fornecedor    numeric(10) REFERENCES voran_mat.fornecedor,
  data_abate           timestamp(0) NOT NULL,
  quantidade_animais   numeric(6)
);
CREATE INDEX ordem_compra_gado_abate_ix ON voran_pec.ordem_compra_gado (codigo_empresa, data_abate);
CREATE INDEX ordem_compra_gado_fornecedor_ix ON voran_pec.ordem_compra_gado (codigo_fornecedor);
COMMENT ON TABLE voran_pec.ordem_compra_gado IS 'Ordem de Compra de Gado';

CREATE TABLE voran_pec.lote_abate (
  id_lote_abate        numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES voran_pec.ordem_compra_gado,
  numero_lote          numeric(10) NOT NULL,
  quantidade_animais   numeric(6)
);
CREATE INDEX lote_abate_ordem_ix ON voran_pec.lote_abate (id_ordem_compra_gado);
COMMENT ON TABLE voran_pec.lote_abate IS 'Lote de Abate';

CREATE TABLE voran_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric(12) PRIMARY KEY,
  id_lote_abate      numeric(10) NOT NULL REFERENCES voran_pec.lote_abate,
  sequencia          numeric(6),
  banda              numeric(1),
  peso               numeric(15, 3),
  data_pesagem       timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX carcaca_pesagem_lote_ix ON voran_pec.carcaca_pesagem (id_lote_abate);
COMMENT ON TABLE voran_pec.carcaca_pesagem IS 'Pesagem de Carcaça';

CREATE TABLE voran_pec.registro_abate (
  id_registro_abate       numeric(12) PRIMARY KEY,
  id_lote_abate           numeric(10) NOT NULL REFERENCES voran_pec.lote_abate,
  id_carcaca_pesagem      numeric(12) REFERENCES voran_pec.carcaca_pesagem,
  codigo_empresa          numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  data_abate              timestamp(0) NOT NULL,
  cracha                  varchar(20),
  resultado_classificacao varchar(2),
  imprimiu                numeric(1) NOT NULL DEFAULT 0,
  segunda_via             numeric(1) NOT NULL DEFAULT 0,
  usuario_segunda_via     varchar(30)
);
CREATE INDEX registro_abate_carcaca_ix ON voran_pec.registro_abate (id_lote_abate, id_carcaca_pesagem);
CREATE INDEX registro_abate_pesagem_ix ON voran_pec.registro_abate (id_carcaca_pesagem);
-- Printing a carcass label marks the carcasses whose tag starts like the printed one.
CREATE INDEX registro_abate_cracha_ix ON voran_pec.registro_abate (codigo_empresa, data_abate, substr(cracha, 1, 4));
COMMENT ON TABLE voran_pec.registro_abate IS 'Registro de Abate';

-- Receptions of traceable products (raw material bought from another plant) and their items.
CREATE TABLE voran_ven.recepcao_produto (
  id_recepcao_produto numeric(10) PRIMARY KEY,
  codigo_empresa      numeric(4) NOT NULL REFERENCES voran_fis.empresa,
  codigo_fornecedor   numeric(10) REFERENCES voran_mat.fornecedor,
  data_recepcao       timestamp(0) NOT NULL,
  tipo_documento      varchar(10),
  numero_documento    varchar(20)
);
CREATE INDEX recepcao_produto_empresa_ix ON voran_ven.recepcao_produto (codigo_empresa, data_recepcao);
CREATE INDEX recepcao_produto_fornecedor_ix ON voran_ven.recepcao_produto (codigo_fornecedor);
COMMENT ON TABLE voran_ven.recepcao_produto IS 'Recepção de Produto';

-- IGNORAR_RECEPCAO 1 leaves the item out of traceability balances.
CREATE TABLE voran_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado numeric(10) PRIMARY KEY,
  id_recepcao_produto        numeric(10) NOT NULL REFERENCES voran_ven.recepcao_produto,
  sequencial_produto         numeric(10) NOT NULL REFERENCES voran_ven.produto,
  codigo_inspecao            varchar(10),
  tipo_documento             varchar(10),
  numero_documento           varchar(20),
  data_producao              timestamp(0),
  data_validade              timestamp(0),
  lote                       varchar(30),
  ignorar_recepcao           numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX recepcao_item_rastreado_recepcao_ix ON voran_pcp.recepcao_item_rastreado (id_recepcao_produto);
CREATE INDEX recepcao_item_rastreado_produto_ix ON voran_pcp.recepcao_item_rastreado (sequencial_produto);
COMMENT ON TABLE voran_pcp.recepcao_item_rastreado IS 'Item Rastreado da Recepção';
