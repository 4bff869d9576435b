<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TGeraEtiquetaTesteira</name>
    <message>
        <location filename="../labels/ValidarEtiqueta.cpp" line="+218"/>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Traceability enabled for this production order!<byte value="xd"/><byte value="xd"/>The number of pieces entered (%1) exceeds the remaining possible quantity (%2) for the raw material that entered production!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The factory code must be set in the production line register! Line code =&gt; %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Invalid production date (%1)!<byte value="xd"/>The latest date allowed by the material parameters (parameter &quot;Future Stock Days&quot;) is %2.<byte value="xd"/>Change the parameter or the production date of the production order.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Invalid expiry date (%1)!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production order not started by production control!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>Yield enabled!<byte value="xd"/>Product %1 has no &quot;yield parameter&quot; registered.<byte value="xd"/>Process aborted!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>Attention! Not enough balance left to produce! Quantity received: %1 Kg, Quantity produced %2 Kg. Receiving order %3 of %4 Trace ID: %5</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos %1Kg lançados na Entrada da Produção !</source>
        <translation>Attention! There is no balance for the stock return. This operation needs at least %1Kg entered in the Production Input!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ordem de Produção não informada!<byte value="xd"/>É necessário Informar!</source>
        <translation>Production order not entered!<byte value="xd"/>It must be entered!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Lote!</source>
        <translation>Enter the lot!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Produto!</source>
        <translation>Enter the product!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe a Quantidade de Peças!</source>
        <translation>Enter the number of pieces!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>Invalid tare, it cannot be negative!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peso inválido!<byte value="xd"/>Peso 0(zerado)!</source>
        <translation>Invalid weight!<byte value="xd"/>Weight 0 (zero)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>Quantity below the minimum required for each box!<byte value="xd"/>( Minimum: %1 )</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>Quantity above the maximum allowed for each box! ( Maximum: %1 )</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Item em Pausa!</source>
        <translation>Item paused!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item já concluído!</source>
        <translation>Item already finished!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>Operation not allowed! There is already manual production entered for product %1 and production order %2!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>Invalid weight!<byte value="xd"/>It must be between %1 and %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>The raw-material return weight exceeded the item planned in the production order!</translation>
    </message>
</context>
</TS>
