<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TGeraEtiquetaTesteira</name>
    <message>
        <location filename="../labels/ValidarEtiqueta.cpp" line="+218"/>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡Trazabilidad activada para esta OP!<byte value="xd"/><byte value="xd"/>¡La cantidad de piezas indicada (%1) supera la que aún permite (%2) la materia prima que entró en producción!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Hay que configurar el código de fábrica en el registro de líneas de producción! Código de línea =&gt; %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>¡Fecha de producción (%1) no válida!<byte value="xd"/>La fecha más lejana que permiten los parámetros de materiales (parámetro &quot;Días Futuro Stock&quot;) es %2.<byte value="xd"/>Cambie el parámetro o la fecha de producción de la orden de producción.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡Fecha de vencimiento (%1) no válida!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de producción no iniciada por el control de producción!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>¡Rendimiento activado!<byte value="xd"/>El producto %1 no tiene registrado el &quot;parámetro de rendimiento&quot;.<byte value="xd"/>¡Proceso cancelado!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>¡Atención! ¡Saldo por producir insuficiente! Cantidad recibida: %1 kg, cantidad producida: %2 kg. Orden de recepción %3 de %4, ID de rastreo: %5</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos %1Kg lançados na Entrada da Produção !</source>
        <translation>¡Atención! No hay saldo para el retorno de stock. Esta operación necesita al menos %1 kg registrados en la entrada de producción.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ordem de Produção não informada!<byte value="xd"/>É necessário Informar!</source>
        <translation>¡Falta la orden de producción!<byte value="xd"/>¡Debe indicarla!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Lote!</source>
        <translation>¡Indique el lote!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Produto!</source>
        <translation>¡Indique el producto!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe a Quantidade de Peças!</source>
        <translation>¡Indique la cantidad de piezas!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>¡Tara inválida, no puede ser negativa!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peso inválido!<byte value="xd"/>Peso 0(zerado)!</source>
        <translation>¡Peso no válido!<byte value="xd"/>¡Peso 0 (cero)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!<byte value="xd"/>( Mínimo: %1 )</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>¡Cantidad superior a la cantidad máxima permitida para cada caja! ( Máximo: %1 )</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Item em Pausa!</source>
        <translation>¡Ítem en pausa!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>¡Operación no permitida! ¡Ya existe un registro de producción manual para este producto %1 y OP %2!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>¡Peso no válido!<byte value="xd"/>Debe estar entre %1 y %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>¡El peso del retorno de materia prima superó el ítem programado en la OP!</translation>
    </message>
</context>
</TS>
