<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EstacaoProducao</name>
    <message>
        <location filename="../host/producao/EstacaoProducao.cpp" line="+268"/>
        <source>Produção - Etiquetas de Caixa</source>
        <translation>Production - Box Labels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ordem / item</source>
        <translation>Order / item</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <location line="+12"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+62"/>
        <location line="+4"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Peso líquido (kg)</source>
        <translation>Net weight (kg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tara embalagem (kg)</source>
        <translation>Packaging tare (kg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tara caixa (kg)</source>
        <translation>Box tare (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso bruto (kg)</source>
        <translation>Gross weight (kg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data de produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data de validade</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Português</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espanhol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inglês</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinês</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prateleiras do produto</source>
        <translation>Product shelves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prateleiras avulsas</source>
        <translation>Loose shelves</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validar etiqueta</source>
        <translation>Validate label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lançar lote de entrada</source>
        <translation>Record lot entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guardar em prateleira</source>
        <translation>Put on a shelf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lote de abate</source>
        <translation>Slaughter lot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segunda via da caixa</source>
        <translation>Reprint a box</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número da caixa</source>
        <translation>Box number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir pelo spooler</source>
        <translation>Print through the spooler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visualizar</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Parar</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta confirmada!</source>
        <translation>Label confirmed!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saldo da ordem</source>
        <translation>Order balance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hoje na linha</source>
        <translation>Today on the line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rastreabilidade - caixas de hoje</source>
        <translation>Traceability - today&apos;s boxes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Produzido (kg)</source>
        <translation>Produced (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prateleira</source>
        <translation>Shelf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lotes de abate</source>
        <translation>Slaughter lots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2ª vias</source>
        <translation>Reprints</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Em pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concluído</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Lote %1 de %2</source>
        <translation>Lot %1 of %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OP %1 item %2: %3 %4 (%5)</source>
        <translation>Prod. order %1 item %2: %3 %4 (%5)</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Escolha a linha de produção.</source>
        <translation>Choose the production line.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escolha o layout da etiqueta.</source>
        <translation>Choose the label layout.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Não há lote de abate nos últimos sete dias desta unidade.</source>
        <translation>This unit has no slaughter lot in the last seven days.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informe o número da caixa da segunda via.</source>
        <translation>Enter the number of the box to reprint.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Caixa %1 não encontrada.</source>
        <translation>Box %1 not found.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Segunda via da caixa %1</source>
        <translation>Reprint of box %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima etiqueta (o número da caixa é dado na impressão)</source>
        <translation>Next label (the box number is given when it prints)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Informe a porta da impressora.</source>
        <translation>Enter the printer port.</translation>
    </message>
    <message>
        <location filename="../host/producao/EstacaoProducao.cpp" line="0"/>
        <source>Etiquetas rejeitadas: %1</source>
        <translation>Labels rejected: %1</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <location filename="../host/HostWindow.cpp" line="+73"/>
        <source>Etiquetas recebidas</source>
        <translation>Labels received</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>A impressora de visualização não tem pasta: informe previewFolder na seção [print] das configurações.</source>
        <translation>The preview printer has no folder: set previewFolder in the [print] section of the settings.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>ERP — Suprimentos</source>
        <translation>ERP — Supplies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Physical Check of Supplies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferência Física de Suprimentos (não modal)</source>
        <translation>Physical Check of Supplies (modeless)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suprimentos</source>
        <translation>&amp;Supplies</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Produção</source>
        <translation>&amp;Production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de etiquetas de caixa</source>
        <translation>Box label station</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>LookupDemos</name>
    <message>
        <location filename="../host/LookupDemos.cpp" line="+86"/>
        <source>P&amp;esquisas</source>
        <translation>&amp;Lookups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedores (busca por palavra)</source>
        <translation>Suppliers (word search)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordens de compra</source>
        <translation>Purchase orders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedores (ordenados por código)</source>
        <translation>Suppliers (sorted by code)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Materiais (ativos: comprados em ordem aprovada)</source>
        <translation>Materials (active: bought on an approved order)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nada escolhido.</source>
        <translation>Nothing chosen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Escolhido: %1</source>
        <translation>Chosen: %1</translation>
    </message>
</context>
<context>
    <name>ReceivedLabels</name>
    <message>
        <location filename="../host/ReceivedLabels.cpp" line="+20"/>
        <source>Etiquetas recebidas</source>
        <translation>Labels received</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Nenhuma etiqueta recebida em %1</source>
        <translation>No label received in %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Etiqueta sem imagem</source>
        <translation>Label without a picture</translation>
    </message>
</context>
<context>
    <name>RecuperacaoEstacao</name>
    <message>
        <source>Etiquetas não confirmadas pela impressora</source>
        <translation>Labels the printer did not confirm</translation>
    </message>
    <message>
        <source>Estas etiquetas foram gravadas, mas a impressora não confirmou que as recebeu. Se a caixa está aqui, reimprima a etiqueta; se a caixa não existe, desfaça a etiqueta.</source>
        <translation>These labels were recorded, but the printer did not confirm it received them. If the box is here, reprint its label; if the box does not exist, undo the label.</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Reimprimir</source>
        <translation>Reprint</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A etiqueta da caixa %1 não foi reimpressa e continua pendente.<byte value="xd"/>%2</source>
        <translation>The label of box %1 was not reprinted and is still pending.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Reimpressa</source>
        <translation>Reprinted</translation>
    </message>
    <message>
        <source>Desfeita</source>
        <translation>Undone</translation>
    </message>
</context>
</TS>
