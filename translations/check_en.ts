<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ConsisteChaveAcessoNFe</name>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="69"/>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>The Access Key must have 44 digits</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="74"/>
        <source>Chave de Acesso Inválida!</source>
        <translation>Invalid Access Key!</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="84"/>
        <source>Estado inválido</source>
        <translation>Invalid state</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="86"/>
        <source>Mês Inválido</source>
        <translation>Invalid Month</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="88"/>
        <source>Ano Inválido</source>
        <translation>Invalid Year</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="94"/>
        <source>CNPJ/CPF inválido</source>
        <translation>Invalid CNPJ/CPF</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="97"/>
        <source>Modelo inválido</source>
        <translation>Invalid model</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="99"/>
        <source>Série inválida</source>
        <translation>Invalid series</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="101"/>
        <source>Número inválido</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="105"/>
        <source>Divergencia entre Chave de Acesso e Informação Digitada na Nota: </source>
        <translation>Mismatch between the Access Key and the Information Typed on the Invoice: </translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="108"/>
        <source>Por Favor Corrija a Informação e Tente Novamente!</source>
        <translation>Please Correct the Information and Try Again!</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespacho</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="227"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Physical Check of Supplies</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="239"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="239"/>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="241"/>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="243"/>
        <source>&amp;Imprimir Etiqueta</source>
        <translation>&amp;Print Label</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="274"/>
        <source>Local de Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="280"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="345"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="366"/>
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="305"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="346"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="367"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="314"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="323"/>
        <source>Aguardando</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="315"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="324"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="337"/>
        <source>Conferência Física</source>
        <translation>Physical Check</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="316"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="327"/>
        <source>Concluído</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="325"/>
        <source>Aceito</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="326"/>
        <source>Recusado</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="333"/>
        <source>Compras</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="334"/>
        <source>Redespachos</source>
        <translation>Redispatches</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="336"/>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="340"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="361"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="341"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="362"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="342"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="363"/>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="343"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="364"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="344"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="365"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="347"/>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="348"/>
        <source>Data Criação</source>
        <translation>Created On</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="349"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="369"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="350"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="351"/>
        <source>Situação Nota</source>
        <translation>Invoice Status</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="353"/>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="353"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="356"/>
        <source>Redespacho</source>
        <translation>Redispatch</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="359"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="360"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="368"/>
        <source>Chegada</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="482"/>
        <source>Data Final deve ser maior que a Data Inicial!</source>
        <translation>The end date must be later than the start date!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="589"/>
        <source>A impressão de etiquetas ainda não está disponível nesta versão.</source>
        <translation>Label printing is not available in this version yet.</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespachoComprasDetalhe</name>
    <message>
        <source>%1 alterou os dados da nota desta conferência depois que esta tela os leu; nada foi gravado. Os dados foram lidos de novo e os que você digitou continuam na tela: confira e grave novamente.</source>
        <translation>%1 changed the invoice data of this check after this screen read it; nothing was saved. The data was read again and what you typed is still on the screen: check it and save again.</translation>
    </message>
    <message>
        <source>Outro usuário</source>
        <translation>Another user</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="249"/>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="249"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="251"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="445"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close check</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="286"/>
        <source>Fornecedor Compra</source>
        <translation>Order Supplier</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="295"/>
        <source>Chave de Acesso NFe</source>
        <translation>NF-e Access Key</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="300"/>
        <source>Fornecedor Nota</source>
        <translation>Invoice Supplier</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="314"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="322"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="316"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="447"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="511"/>
        <source>Atenção! %1. Por favor, verifique!</source>
        <translation>Attention! %1. Please check!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="545"/>
        <source>Atenção! Não localizado uma entidade para o CNPJ/CPF da Chave de Acesso NFe (%1). Por favor, verifique!</source>
        <translation>Attention! No registered company or person has the CNPJ/CPF of the NF-e access key (%1). Please check!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="580"/>
        <source>Atenção! Não foi possível Fechar a Conferência porque a Chave de Acesso não foi informada!</source>
        <translation>Attention! The check could not be closed because the access key is missing!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="583"/>
        <source>Atenção! O Número do Documento deve ser informado!</source>
        <translation>Attention! Enter the document number!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="585"/>
        <source>Atenção! A Série deve ser informada!</source>
        <translation>Attention! Enter the series!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="594"/>
        <source>Não foi possível Fechar porque o Fornecedor da Nota não é o mesmo da Ordem de Compra ou não pertence a mesma Rede!</source>
        <translation>Could not close: the invoice supplier is neither the purchase order&apos;s supplier nor part of the same network!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="614"/>
        <source>Operação não permitida! O Redespacho desta Ordem de Compra foi Recusado! </source>
        <translation>Operation not allowed! The redispatch of this purchase order was rejected! </translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="616"/>
        <source>Operação não permitida! Esta Ordem de Compra é de Redespacho e não passou pela Tela de Controle para o Aceite!</source>
        <translation>Operation not allowed! This purchase order is a redispatch that has not been through the acceptance control screen!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="634"/>
        <source>Atenção! Nenhuma &quot;Quantidade Conferida&quot; foi informada!</source>
        <translation>Attention! No &quot;Counted Quantity&quot; was entered!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="669"/>
        <source>Erro:%1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespachoDetalhe</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="93"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="162"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close check</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="164"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
</context>
<context>
    <name>check::CabecalhoOrdem</name>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Previsão de Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <source>   Ordem Compra   </source>
        <translation>   Purchase Order   </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>check::DetalheConferencia</name>
    <message>
        <source>O registro está sendo alterado por outro usuário. Tente novamente.</source>
        <translation>The record is being changed by another user. Try again.</translation>
    </message>
    <message>
        <source>Outro usuário alterou a situação desta conferência para &quot;%1&quot; depois que esta tela foi aberta. Nada foi gravado.</source>
        <translation>Another user changed the status of this check to &quot;%1&quot; after this screen was opened. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 alterou a situação desta conferência para &quot;%2&quot; depois que esta tela foi aberta. Nada foi gravado.</source>
        <translation>%1 changed the status of this check to &quot;%2&quot; after this screen was opened. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 - %2: %3, gravado por %4</source>
        <translation>%1 - %2: %3, saved by %4</translation>
    </message>
    <message>
        <source>outro usuário</source>
        <translation>another user</translation>
    </message>
    <message>
        <source>Outro usuário gravou quantidades desta conferência depois que esta tela as leu; nada foi gravado.

%1

As quantidades foram lidas de novo e as que você digitou continuam na tela: confira e grave novamente.</source>
        <translation>Another user saved quantities of this check after this screen read them; nothing was saved.

%1

The quantities were read again and the ones you typed are still on the screen: check them and save again.</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="36"/>
        <source>Detalhes Conferência Física de Suprimentos</source>
        <translation>Physical Check Details</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="51"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="52"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="53"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="54"/>
        <source>Quantidade Conferida</source>
        <translation>Counted Quantity</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="183"/>
        <source>Descartar as quantidades não gravadas?</source>
        <translation>Discard the unsaved quantities?</translation>
    </message>
</context>
<context>
    <name>check::InvalidInteger</name>
    <message>
        <location filename="../check/InvalidInteger.cpp" line="10"/>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>check::Labels</name>
    <message>
        <location filename="../check/QueryGrid.cpp" line="17"/>
        <source>Aguardando</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="18"/>
        <source>Conferência Física</source>
        <translation>Physical Check</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="19"/>
        <source>Aceito</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="20"/>
        <source>Recusado</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="21"/>
        <source>Concluído</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="22"/>
        <source>Aberta</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="23"/>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="24"/>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="25"/>
        <source>Divergência</source>
        <translation>Discrepancy</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="26"/>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="27"/>
        <source>Denegada</source>
        <translation>Denied</translation>
    </message>
</context>
<context>
    <name>check::QuantidadeDelegate</name>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="104"/>
        <source>Quantidade inválida: informe um número.</source>
        <translation>Invalid quantity: enter a number.</translation>
    </message>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="54"/>
        <source>Quantidade inválida: a quantidade não pode ser negativa.</source>
        <translation>Invalid quantity: the quantity cannot be negative.</translation>
    </message>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="56"/>
        <source>Quantidade inválida: o maior valor aceito é %1.</source>
        <translation>Invalid quantity: the largest value accepted is %1.</translation>
    </message>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="59"/>
        <source>Quantidade inválida: informe no máximo %1 casas decimais.</source>
        <translation>Invalid quantity: enter at most %1 decimal places.</translation>
    </message>
</context>
<context>
    <name>check::LeituraCodigo</name>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="66"/>
        <source>Código de &amp;Barras</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="67"/>
        <source>quantidade*código</source>
        <translation>quantity*code</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="68"/>
        <source>Leia o código de barras do material: cada leitura soma uma unidade; &quot;12*código&quot; soma 12.</source>
        <translation>Scan the material&apos;s barcode: each scan adds one unit; &quot;12*code&quot; adds 12.</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="97"/>
        <source>Quantidade inválida antes do &quot;*&quot;: %1</source>
        <translation>Invalid quantity before the &quot;*&quot;: %1</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="117"/>
        <source>%1 %2: +%3, conferida %4</source>
        <translation>%1 %2: +%3, counted %4</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="136"/>
        <source>Código não cadastrado para nenhum material: %1</source>
        <translation>Code not registered for any material: %1</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="144"/>
        <source>O material %1 não faz parte desta conferência (código lido: %2).</source>
        <translation>Material %1 is not part of this check (code read: %2).</translation>
    </message>
</context>
<context>
    <name>check::RevisaoFechamento</name>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="116"/>
        <source>Revisão antes de Fechar</source>
        <translation>Review before Closing</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="119"/>
        <source>A quantidade conferida destes itens difere da quantidade ainda em aberto no pedido (recebimento parcial).</source>
        <translation>The counted quantity of these items differs from the quantity still open on the order (partial receipt).</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="121"/>
        <source>A quantidade conferida destes itens difere da quantidade pedida.</source>
        <translation>The counted quantity of these items differs from the quantity ordered.</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="20"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="127"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="127"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="128"/>
        <source>Em Aberto</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="128"/>
        <source>Pedida</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="128"/>
        <source>Conferida</source>
        <translation>Counted</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="129"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="138"/>
        <source>Fechar a conferência mesmo assim?</source>
        <translation>Close the check anyway?</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="140"/>
        <source>&amp;Fechar mesmo assim</source>
        <translation>&amp;Close anyway</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="142"/>
        <source>&amp;Voltar à contagem</source>
        <translation>&amp;Back to counting</translation>
    </message>
</context>
<context>
    <name>check::LeituraCaixa</name>
    <message>
        <source>dígito verificador &apos;%1&apos; errado, o certo é &apos;%2&apos;</source>
        <translation>check digit &apos;%1&apos; is wrong, it should be &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 caracteres, fora do tamanho do AI</source>
        <translation>%1 characters, outside the AI&apos;s length</translation>
    </message>
    <message>
        <source>só dígitos são permitidos</source>
        <translation>only digits are allowed</translation>
    </message>
    <message>
        <source>caractere não permitido</source>
        <translation>character not allowed</translation>
    </message>
    <message>
        <source>data inválida</source>
        <translation>invalid date</translation>
    </message>
    <message>
        <source>Leitura GS1 sem dados.</source>
        <translation>GS1 scan without data.</translation>
    </message>
    <message>
        <source>AI (%1) desconhecido ignorado</source>
        <translation>unknown AI (%1) skipped</translation>
    </message>
    <message>
        <source>dados sem AI conhecido ignorados: %1</source>
        <translation>data without a known AI skipped: %1</translation>
    </message>
    <message>
        <source>Leitura incorreta: AI (%1) &quot;%2&quot;: %3. Nada foi contado; leia a etiqueta de novo.</source>
        <translation>Misread: AI (%1) &quot;%2&quot;: %3. Nothing was counted; scan the label again.</translation>
    </message>
    <message>
        <source>Etiqueta GS1 com erro: AI (%1) &quot;%2&quot;: %3. Nada foi contado.</source>
        <translation>GS1 label with an error: AI (%1) &quot;%2&quot;: %3. Nothing was counted.</translation>
    </message>
    <message>
        <source>Etiquetas GS1 de caixa (GS1-128, DataMatrix) somam o peso ou a quantidade da caixa; Ctrl+Z desfaz a última leitura.</source>
        <translation>GS1 carton labels (GS1-128, DataMatrix) add the carton&apos;s weight or count; Ctrl+Z undoes the last scan.</translation>
    </message>
    <message>
        <source>Desfazer leitura</source>
        <translation>Undo scan</translation>
    </message>
    <message>
        <source>Desfaz a última leitura ainda não gravada (Ctrl+Z)</source>
        <translation>Undoes the last scan not saved yet (Ctrl+Z)</translation>
    </message>
    <message>
        <source>A etiqueta não traz o GTIN do material (AI 01 ou 02): %1</source>
        <translation>The label does not carry the material&apos;s GTIN (AI 01 or 02): %1</translation>
    </message>
    <message>
        <source>A etiqueta da caixa SSCC %1 não traz o GTIN do material (AI 01 ou 02).</source>
        <translation>The label of carton SSCC %1 does not carry the material&apos;s GTIN (AI 01 or 02).</translation>
    </message>
    <message>
        <source>GTIN %1 não cadastrado para nenhum material.</source>
        <translation>GTIN %1 is not registered for any material.</translation>
    </message>
    <message>
        <source>O material %1 (GTIN %2) não faz parte desta conferência.</source>
        <translation>Material %1 (GTIN %2) is not part of this check.</translation>
    </message>
    <message>
        <source>O material %1 é conferido em KG, mas a etiqueta (GTIN %2) não traz o peso líquido (AI 310n). Nada foi contado.</source>
        <translation>Material %1 is counted in KG, but the label (GTIN %2) carries no net weight (AI 310n). Nothing was counted.</translation>
    </message>
    <message>
        <source>O material %1 é conferido em %2, não em peso, mas a etiqueta (GTIN %3) traz o peso líquido %4 kg. Nada foi contado.</source>
        <translation>Material %1 is counted in %2, not by weight, but the label (GTIN %3) carries a net weight of %4 kg. Nothing was counted.</translation>
    </message>
    <message>
        <source>A etiqueta (GTIN %1) traz quantidade zero. Nada foi contado.</source>
        <translation>The label (GTIN %1) carries a quantity of zero. Nothing was counted.</translation>
    </message>
    <message>
        <source>Caixa vencida em %1 (lote %2): não foi contada.</source>
        <translation>Carton expired on %1 (lot %2): not counted.</translation>
    </message>
    <message>
        <source>caixa VENCIDA em %1 (lote %2)</source>
        <translation>carton EXPIRED on %1 (lot %2)</translation>
    </message>
    <message>
        <source>vence em %1 (lote %2, faltam %3 dias)</source>
        <translation>expires on %1 (lot %2, in %3 days)</translation>
    </message>
    <message>
        <source>, lote %1</source>
        <translation>, lot %1</translation>
    </message>
    <message>
        <source>Nenhuma leitura a desfazer: as leituras gravadas não são desfeitas aqui.</source>
        <translation>No scan to undo: saved scans are not undone here.</translation>
    </message>
    <message>
        <source>A quantidade conferida do material %1 (%2) é menor que a da última leitura (%3): corrija-a na grade.</source>
        <translation>The counted quantity of material %1 (%2) is less than the last scan&apos;s (%3): correct it in the grid.</translation>
    </message>
    <message>
        <source>Leitura desfeita: %1 %2: -%3, conferida %4</source>
        <translation>Scan undone: %1 %2: -%3, counted %4</translation>
    </message>
</context>
<context>
    <name>check::LeiturasConferencia</name>
    <message>
        <source>A caixa SSCC %1</source>
        <translation>Carton SSCC %1</translation>
    </message>
    <message>
        <source>A caixa GTIN %1 série %2</source>
        <translation>Carton GTIN %1 serial %2</translation>
    </message>
    <message>
        <source>%1 já foi conferida nesta conferência por %2 em %3. Nada foi contado.</source>
        <translation>%1 was already counted on this check by %2 on %3. Nothing was counted.</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>SSCC</source>
        <translation>SSCC</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Caixas lidas nesta conferência (em itálico, as ainda não gravadas)</source>
        <translation>Cartons scanned on this check (in italics, those not saved yet)</translation>
    </message>
    <message>
        <source>%1

A leitura foi desfeita e nada foi gravado: grave novamente.</source>
        <translation>%1

The scan was undone and nothing was saved: save again.</translation>
    </message>
</context>
<context>
    <name>check::RevisaoLotes</name>
    <message>
        <source>As quantidades conferidas são as esperadas.</source>
        <translation>The counted quantities are the expected ones.</translation>
    </message>
    <message>
        <source>Fechar a conferência?</source>
        <translation>Close the check?</translation>
    </message>
    <message>
        <source>Lotes e validades das caixas lidas, por material:</source>
        <translation>Lots and expiry dates of the scanned cartons, by material:</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cartons</translation>
    </message>
</context>
</TS>
