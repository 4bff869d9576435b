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
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="226"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Physical Check of Supplies</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="238"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="238"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="240"/>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="242"/>
        <source>&amp;Imprimir Etiqueta</source>
        <translation>&amp;Print Label</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="273"/>
        <source>Local de Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="279"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="344"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="365"/>
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="304"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="345"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="366"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="313"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="322"/>
        <source>Aguardando</source>
        <translation>Awaiting</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="314"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="323"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="336"/>
        <source>Conferência Física</source>
        <translation>Physical Check</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="315"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="326"/>
        <source>Concluído</source>
        <translation>Concluded</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="324"/>
        <source>Aceito</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="325"/>
        <source>Recusado</source>
        <translation>Refused</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="332"/>
        <source>Compras</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="333"/>
        <source>Redespachos</source>
        <translation>Redispatches</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="335"/>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="339"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="360"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="340"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="361"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="341"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="362"/>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="342"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="363"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="343"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="364"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="346"/>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="347"/>
        <source>Data Criação</source>
        <translation>Created On</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="348"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="368"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="349"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="350"/>
        <source>Situação Nota</source>
        <translation>Invoice Status</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="351"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="351"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="355"/>
        <source>Redespacho</source>
        <translation>Redispatch</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="358"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="359"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="367"/>
        <source>Chegada</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="481"/>
        <source>Data Final deve ser maior que a Data Inicial!</source>
        <translation>Final Date must be later than Initial Date!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="557"/>
        <source>O detalhe da conferência de compras ainda não está disponível nesta versão.</source>
        <translation>The purchase check detail is not available in this version yet.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="584"/>
        <source>A impressão de etiquetas ainda não está disponível nesta versão.</source>
        <translation>Label printing is not available in this version yet.</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespachoDetalhe</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="107"/>
        <source>Detalhes Conferência Física de Suprimentos</source>
        <translation>Physical Check of Supplies Details</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="126"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="242"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="134"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="135"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="136"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="137"/>
        <source>Quantidade Conferida</source>
        <translation>Counted Quantity</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="181"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="183"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="185"/>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="187"/>
        <source>Previsão de Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="190"/>
        <source>   Ordem Compra   </source>
        <translation>   Purchase Order   </translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="193"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="195"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="244"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="345"/>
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
        <translation>Awaiting</translation>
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
        <translation>Refused</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="21"/>
        <source>Concluído</source>
        <translation>Concluded</translation>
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
        <translation>Divergence</translation>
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
</context>
</TS>
