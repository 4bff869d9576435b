-- Production lot entries (one row per produced box) and what hangs off them: second copies,
-- shelf slots, slaughter-lot pieces, lot account movements, internal labels, automatic
-- production events, and the log of entries removed because their label was cancelled.

CREATE SEQUENCE voran_pcp.sq_lote_entrada;
CREATE SEQUENCE voran_pcp.sq_lote_entrada_lote_abate;
CREATE SEQUENCE voran_pcp.sq_producao_automatica;
CREATE SEQUENCE voran_pcp.sq_conta_corrente_lote;
CREATE SEQUENCE voran_pcp.sq_segunda_via;
CREATE SEQUENCE voran_pcp.sq_etiqueta_interna;

-- Weights and tares in kg. Dates keep the day only, except DATA_CRIACAO.
-- REPROCESSAMENTO 1 with CANCELADO 1: the box was reprocessed; the new entry names it in
-- ID_LOTE_ANTERIOR.
-- Received traceable raw material is entered with ID_ITEM_RECEPCAO_PRODUTO; boxes produced from
-- it carry ID_RASTREIO_ORIGEM. The optional references (order, line, lot, origin) are not
-- foreign keys: a job writes 0 where the caller had none.
CREATE TABLE voran_pcp.lote_entrada (
  id_lote_entrada           numeric(12) PRIMARY KEY,
  numero_caixa              varchar(30),
  data_producao             timestamp(0),
  sequencial_produto        numeric(10) NOT NULL REFERENCES voran_ven.produto,
  peso                      numeric(15, 3),
  tipo_movimento            numeric(5),
  especie_movimento         varchar(20),
  id_parametro_lote         numeric(10),
  data_validade             timestamp(0),
  quantidade                numeric(10),
  tipo_embalagem            numeric(10),
  tara_total                numeric(15, 3),
  reimpressao               numeric(1) NOT NULL DEFAULT 0,
  producao                  numeric(1) NOT NULL DEFAULT 0,
  reprocessamento           numeric(1) NOT NULL DEFAULT 0,
  tara_embalagem            numeric(15, 3),
  tara_caixa                numeric(15, 3),
  id_tabela_pcp             numeric(10),
  id_idioma                 numeric(2),
  id_item_tabela_pcp        numeric(10),
  data_impressa             timestamp(0),
  data_abate                timestamp(0),
  id_lote_anterior          numeric(12),
  data_congelamento         timestamp(0),
  sexo                      varchar(10),
  codigo_sif                varchar(10),
  id_local_producao         numeric(10),
  id_linha_producao         numeric(10),
  id_ordem_venda            numeric(10),
  id_pallet                 numeric(12),
  nome_terminal             varchar(60),
  peso_padrao_real          numeric(15, 3),
  id_processo               numeric(10),
  agruparprocesso           varchar(30),
  utiliza_processo_producao numeric(1),
  qtde_vara                 numeric(10),
  id_recipiente_industrial  numeric(10),
  tara_total_vara           numeric(15, 3),
  peso_recipiente           numeric(15, 3),
  id_recepcao_origem        numeric(10),
  id_rastreio_origem        numeric(10),
  cancelado                 numeric(1) NOT NULL DEFAULT 0,
  segunda_via               numeric(1) NOT NULL DEFAULT 0,
  codigo_almoxarifado       numeric(6) REFERENCES voran_mat.almoxarifado,
  id_item_recepcao_produto  numeric(12),
  id_item_lote_devolucao    numeric(12),
  usuario_criacao           varchar(30) NOT NULL DEFAULT session_user,
  data_criacao              timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
-- Second copies and shelves find a box by its number.
CREATE INDEX lote_entrada_numero_caixa_ix ON voran_pcp.lote_entrada (numero_caixa);
-- Traceable pieces already produced by an order, per product.
CREATE INDEX lote_entrada_tabela_produto_ix ON voran_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
-- Planned quantity of a generic order item.
CREATE INDEX lote_entrada_item_tabela_ix ON voran_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX lote_entrada_rastreio_ix ON voran_pcp.lote_entrada (id_rastreio_origem);
CREATE INDEX lote_entrada_produto_ix ON voran_pcp.lote_entrada (sequencial_produto, data_producao);
CREATE INDEX lote_entrada_almoxarifado_ix ON voran_pcp.lote_entrada (codigo_almoxarifado);
COMMENT ON TABLE voran_pcp.lote_entrada IS 'Lote de Entrada de Produção';

-- Reprints of existing boxes.
CREATE TABLE voran_pcp.segunda_via (
  id_segunda_via        numeric(12) PRIMARY KEY DEFAULT nextval('voran_pcp.sq_segunda_via'),
  id_lote_entrada       numeric(12),
  id_motivo_segunda_via numeric(10),
  estacao               varchar(60),
  usuario               varchar(30) NOT NULL DEFAULT session_user,
  data_criacao          timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX segunda_via_lote_entrada_ix ON voran_pcp.segunda_via (id_lote_entrada);
COMMENT ON TABLE voran_pcp.segunda_via IS 'Segunda Via de Etiqueta';

-- Shelves: rows sharing NUMERO_PRATELEIRA form one shelf; a shelf of a product holds only that
-- product's boxes, one without product (SEQUENCIAL_PRODUTO null) takes loose boxes. A slot is free
-- while ID_LOTE_ENTRADA is null; ORDEM is its position, filled shelf by shelf.
CREATE TABLE voran_pcp.prateleira (
  id_prateleira      numeric(10) PRIMARY KEY,
  numero_prateleira  numeric(10) NOT NULL,
  corredor           varchar(10),
  sequencial_produto numeric(10) REFERENCES voran_ven.produto,
  descricao          varchar(60)
);
CREATE INDEX prateleira_produto_ix ON voran_pcp.prateleira (sequencial_produto, numero_prateleira);
COMMENT ON TABLE voran_pcp.prateleira IS 'Prateleira';

-- A box that leaves stock (or whose entry is deleted) frees its slot.
CREATE TABLE voran_pcp.item_prateleira (
  id_item_prateleira numeric(12) PRIMARY KEY,
  id_prateleira      numeric(10) NOT NULL REFERENCES voran_pcp.prateleira,
  ordem              numeric(6),
  id_lote_entrada    numeric(12) REFERENCES voran_pcp.lote_entrada ON DELETE SET NULL
);
CREATE INDEX item_prateleira_prateleira_ix ON voran_pcp.item_prateleira (id_prateleira, ordem);
CREATE INDEX item_prateleira_lote_entrada_ix ON voran_pcp.item_prateleira (id_lote_entrada);
COMMENT ON TABLE voran_pcp.item_prateleira IS 'Posição da Prateleira';

-- Pieces of a box per slaughter lot. They belong to the box: deleting the entry deletes them.
CREATE TABLE voran_pcp.lote_entrada_lote_abate (
  id_lote_entrada_lote_abate numeric(12) PRIMARY KEY,
  id_lote_entrada            numeric(12) NOT NULL REFERENCES voran_pcp.lote_entrada ON DELETE CASCADE,
  id_lote_abate              numeric(10) NOT NULL REFERENCES voran_pec.lote_abate,
  quantidade_peca            numeric(10) NOT NULL DEFAULT 0,
  UNIQUE (id_lote_entrada, id_lote_abate)
);
CREATE INDEX lote_entrada_lote_abate_abate_ix ON voran_pcp.lote_entrada_lote_abate (id_lote_abate);
COMMENT ON TABLE voran_pcp.lote_entrada_lote_abate IS 'Lote de Abate do Lote de Entrada';

-- Stock movements of lot entries (ENTRADA_SAIDA E in, S out), written through
-- voran_pcp.pkg_conta_corrente_lote__incluir. A history: no foreign key to the entry.
CREATE TABLE voran_pcp.conta_corrente_lote (
  id_conta_corrente_lote numeric(12) PRIMARY KEY DEFAULT nextval('voran_pcp.sq_conta_corrente_lote'),
  id_lote_entrada        numeric(12) NOT NULL,
  id_documento           numeric(12),
  tipo_documento         varchar(10),
  numero_documento       varchar(20),
  serie_documento        varchar(5),
  id_item_documento      numeric(12),
  sequencial_produto     numeric(10) NOT NULL REFERENCES voran_ven.produto,
  codigo_almoxarifado    numeric(6) REFERENCES voran_mat.almoxarifado,
  numero_caixa           varchar(30),
  data_movimento         timestamp(0),
  peso                   numeric(15, 3),
  id_lote_entrada_origem numeric(12),
  tipo_movimento         numeric(5),
  especie_movimento      varchar(20),
  observacao             varchar(200),
  entrada_saida          varchar(1) NOT NULL CHECK (entrada_saida IN ('E', 'S')),
  quantidade             numeric(10) NOT NULL DEFAULT 0,
  usuario_criacao        varchar(30) NOT NULL DEFAULT session_user,
  data_criacao           timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
-- A cancelled reprocessing removes the entry's last movement of the day.
CREATE INDEX conta_corrente_lote_entrada_ix ON voran_pcp.conta_corrente_lote (id_lote_entrada, data_criacao);
CREATE INDEX conta_corrente_lote_produto_ix ON voran_pcp.conta_corrente_lote (sequencial_produto);
CREATE INDEX conta_corrente_lote_almoxarifado_ix ON voran_pcp.conta_corrente_lote (codigo_almoxarifado);
COMMENT ON TABLE voran_pcp.conta_corrente_lote IS 'Conta Corrente de Lote';

-- Internal labels printed ahead of the box and tied to it when the box's entry is written.
CREATE TABLE voran_pcp.etiqueta_interna (
  id_etiqueta_interna numeric(12) PRIMARY KEY DEFAULT nextval('voran_pcp.sq_etiqueta_interna'),
  codigo_barras       varchar(60),
  sequencial_produto  numeric(10) REFERENCES voran_ven.produto,
  quantidade          numeric(10),
  id_lote_entrada     numeric(12) REFERENCES voran_pcp.lote_entrada ON DELETE SET NULL,
  usuario_criacao     varchar(30) NOT NULL DEFAULT session_user,
  data_criacao        timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX etiqueta_interna_lote_entrada_ix ON voran_pcp.etiqueta_interna (id_lote_entrada);
CREATE INDEX etiqueta_interna_produto_ix ON voran_pcp.etiqueta_interna (sequencial_produto);
COMMENT ON TABLE voran_pcp.etiqueta_interna IS 'Etiqueta Interna';

-- Events of boxes produced from pre-labels read by the line's PLC (ORIGEM_AUTOMATICA 0: written
-- by the label engine). A history: no foreign key to the entry.
CREATE TABLE voran_pcp.producao_automatica (
  id_producao_automatica numeric(12) PRIMARY KEY,
  id_linha_producao      numeric(10),
  id_pre_etiqueta        numeric(12),
  id_lote_entrada        numeric(12),
  data_producao          timestamp(0),
  data_criacao           timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario_criacao        varchar(30),
  string_plc             varchar(4000),
  mensagem_erro          varchar(4000),
  id_tabela_pcp          numeric(10),
  origem_automatica      numeric(1)
);
CREATE INDEX producao_automatica_lote_entrada_ix ON voran_pcp.producao_automatica (id_lote_entrada);
CREATE INDEX producao_automatica_linha_ix ON voran_pcp.producao_automatica (id_linha_producao, data_producao);
COMMENT ON TABLE voran_pcp.producao_automatica IS 'Produção Automática';

-- Lot entries deleted while their label's printing was being cancelled, with the reason
-- (written by a trigger of lote_entrada; the application only reads it).
CREATE TABLE voran_pcp.lote_entrada_cancelamento (
  id_lote_entrada_cancelamento bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id_lote_entrada              numeric(12) NOT NULL,
  numero_caixa                 varchar(30),
  sequencial_produto           numeric(10),
  id_tabela_pcp                numeric(10),
  id_item_tabela_pcp           numeric(10),
  id_linha_producao            numeric(10),
  peso                         numeric(15, 3),
  quantidade                   numeric(10),
  nome_terminal                varchar(60),
  motivo                       varchar(4000),
  usuario                      varchar(63) NOT NULL DEFAULT session_user,
  data_cancelamento            timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX lote_entrada_cancelamento_caixa_ix ON voran_pcp.lote_entrada_cancelamento (numero_caixa);
CREATE INDEX lote_entrada_cancelamento_lote_ix ON voran_pcp.lote_entrada_cancelamento (id_lote_entrada);
CREATE INDEX lote_entrada_cancelamento_data_ix ON voran_pcp.lote_entrada_cancelamento (data_cancelamento);
COMMENT ON TABLE voran_pcp.lote_entrada_cancelamento IS 'Cancelamento de Impressão de Etiqueta';

REVOKE INSERT, UPDATE, DELETE ON voran_pcp.lote_entrada_cancelamento FROM voran_user;
