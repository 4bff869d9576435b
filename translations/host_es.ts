<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EstacaoProducao</name>
    <message>
        <location filename="../host/producao/EstacaoProducao.cpp" line="+268"/>
        <source>Produção - Etiquetas de Caixa</source>
        <translation>Producción - Etiquetas de Caja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ordem / item</source>
        <translation>Orden / ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <location line="+12"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+62"/>
        <location line="+4"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Peso líquido (kg)</source>
        <translation>Peso neto (kg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tara embalagem (kg)</source>
        <translation>Tara del envase (kg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tara caixa (kg)</source>
        <translation>Tara de la caja (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso bruto (kg)</source>
        <translation>Peso bruto (kg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data de produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data de validade</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Português</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espanhol</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inglês</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinês</source>
        <translation>Chino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prateleiras do produto</source>
        <translation>Estantes del producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prateleiras avulsas</source>
        <translation>Estantes sueltas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validar etiqueta</source>
        <translation>Validar etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lançar lote de entrada</source>
        <translation>Registrar lote de entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guardar em prateleira</source>
        <translation>Guardar en estante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lote de abate</source>
        <translation>Lote de faena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segunda via da caixa</source>
        <translation>Duplicado de una caja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número da caixa</source>
        <translation>Número de la caja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir pelo spooler</source>
        <translation>Imprimir por el spooler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visualizar</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Parar</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta confirmada!</source>
        <translation>¡Etiqueta confirmada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saldo da ordem</source>
        <translation>Saldo de la orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hoje na linha</source>
        <translation>Hoy en la línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rastreabilidade - caixas de hoje</source>
        <translation>Trazabilidad - cajas de hoy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Produzido (kg)</source>
        <translation>Producido (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prateleira</source>
        <translation>Estante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lotes de abate</source>
        <translation>Lotes de faena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2ª vias</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Em pausa</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Lote %1 de %2</source>
        <translation>Lote %1 del %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OP %1 item %2: %3 %4 (%5)</source>
        <translation>OP %1 ítem %2: %3 %4 (%5)</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Escolha a linha de produção.</source>
        <translation>Elija la línea de producción.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escolha o layout da etiqueta.</source>
        <translation>Elija el diseño de la etiqueta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Não há lote de abate nos últimos sete dias desta unidade.</source>
        <translation>No hay lote de faena en los últimos siete días de esta unidad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informe o número da caixa da segunda via.</source>
        <translation>Indique el número de la caja que se duplica.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Caixa %1 não encontrada.</source>
        <translation>Caja %1 no encontrada.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Segunda via da caixa %1</source>
        <translation>Duplicado de la caja %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima etiqueta (o número da caixa é dado na impressão)</source>
        <translation>Próxima etiqueta (el número de la caja se asigna al imprimir)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Informe a porta da impressora.</source>
        <translation>Indique el puerto de la impresora.</translation>
    </message>
    <message>
        <location filename="../host/producao/EstacaoProducao.cpp" line="0"/>
        <source>Etiquetas rejeitadas: %1</source>
        <translation>Etiquetas rechazadas: %1</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <location filename="../host/HostWindow.cpp" line="+73"/>
        <source>Etiquetas recebidas</source>
        <translation>Etiquetas recibidas</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>A impressora de visualização não tem pasta: informe previewFolder na seção [print] das configurações.</source>
        <translation>La impresora de vista previa no tiene carpeta: indique previewFolder en la sección [print] de la configuración.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>ERP — Suprimentos</source>
        <translation>ERP — Suministros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Verificación Física de Suministros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferência Física de Suprimentos (não modal)</source>
        <translation>Verificación Física de Suministros (no modal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suprimentos</source>
        <translation>&amp;Suministros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Produção</source>
        <translation>&amp;Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de etiquetas de caixa</source>
        <translation>Estación de etiquetas de caja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>LookupDemos</name>
    <message>
        <location filename="../host/LookupDemos.cpp" line="+86"/>
        <source>P&amp;esquisas</source>
        <translation>&amp;Búsquedas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedores (busca por palavra)</source>
        <translation>Proveedores (búsqueda por palabra)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordens de compra</source>
        <translation>Órdenes de compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedores (ordenados por código)</source>
        <translation>Proveedores (ordenados por código)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Materiais (ativos: comprados em ordem aprovada)</source>
        <translation>Materiales (activos: comprados en orden aprobada)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nada escolhido.</source>
        <translation>Nada elegido.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Escolhido: %1</source>
        <translation>Elegido: %1</translation>
    </message>
</context>
<context>
    <name>ReceivedLabels</name>
    <message>
        <location filename="../host/ReceivedLabels.cpp" line="+20"/>
        <source>Etiquetas recebidas</source>
        <translation>Etiquetas recibidas</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Nenhuma etiqueta recebida em %1</source>
        <translation>Ninguna etiqueta recibida en %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Etiqueta sem imagem</source>
        <translation>Etiqueta sin imagen</translation>
    </message>
</context>
<context>
    <name>RecuperacaoEstacao</name>
    <message>
        <source>Etiquetas não confirmadas pela impressora</source>
        <translation>Etiquetas no confirmadas por la impresora</translation>
    </message>
    <message>
        <source>Estas etiquetas foram gravadas, mas a impressora não confirmou que as recebeu. Se a caixa está aqui, reimprima a etiqueta; se a caixa não existe, desfaça a etiqueta.</source>
        <translation>Estas etiquetas fueron grabadas, pero la impresora no confirmó que las recibió. Si la caja está aquí, reimprima la etiqueta; si la caja no existe, deshaga la etiqueta.</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Reimprimir</source>
        <translation>Reimprimir</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A etiqueta da caixa %1 não foi reimpressa e continua pendente.<byte value="xd"/>%2</source>
        <translation>La etiqueta de la caja %1 no fue reimpresa y sigue pendiente.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Reimpressa</source>
        <translation>Reimpresa</translation>
    </message>
    <message>
        <source>Desfeita</source>
        <translation>Deshecha</translation>
    </message>
</context>
</TS>
