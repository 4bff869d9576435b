<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ConsisteChaveAcessoNFe</name>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="69"/>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>La Clave de Acceso debe tener 44 dígitos</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="74"/>
        <source>Chave de Acesso Inválida!</source>
        <translation>¡Clave de Acceso Inválida!</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="84"/>
        <source>Estado inválido</source>
        <translation>Estado inválido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="86"/>
        <source>Mês Inválido</source>
        <translation>Mes Inválido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="88"/>
        <source>Ano Inválido</source>
        <translation>Año Inválido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="94"/>
        <source>CNPJ/CPF inválido</source>
        <translation>CNPJ/CPF inválido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="97"/>
        <source>Modelo inválido</source>
        <translation>Modelo inválido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="99"/>
        <source>Série inválida</source>
        <translation>Serie inválida</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="101"/>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="105"/>
        <source>Divergencia entre Chave de Acesso e Informação Digitada na Nota: </source>
        <translation>Divergencia entre la Clave de Acceso y la Información Digitada en la Nota: </translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="108"/>
        <source>Por Favor Corrija a Informação e Tente Novamente!</source>
        <translation>¡Por Favor Corrija la Información e Intente Nuevamente!</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespacho</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="226"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Conferencia Física de Suministros</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="238"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="238"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="240"/>
        <source>&amp;Conferir</source>
        <translation>&amp;Conferir</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="242"/>
        <source>&amp;Imprimir Etiqueta</source>
        <translation>&amp;Imprimir Etiqueta</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="273"/>
        <source>Local de Entrega</source>
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="279"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="344"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="365"/>
        <source>Previsão Entrega</source>
        <translation>Previsión Entrega</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="304"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="345"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="366"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="313"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="322"/>
        <source>Aguardando</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="314"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="323"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="336"/>
        <source>Conferência Física</source>
        <translation>Conferencia Física</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="315"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="326"/>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="324"/>
        <source>Aceito</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="325"/>
        <source>Recusado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="332"/>
        <source>Compras</source>
        <translation>Compras</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="333"/>
        <source>Redespachos</source>
        <translation>Redespachos</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="335"/>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="339"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="360"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="340"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="361"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="341"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="362"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="342"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="363"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="343"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="364"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="346"/>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="347"/>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="348"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="368"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="349"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="350"/>
        <source>Situação Nota</source>
        <translation>Situación Factura</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="351"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="351"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="355"/>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="358"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="359"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="367"/>
        <source>Chegada</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="481"/>
        <source>Data Final deve ser maior que a Data Inicial!</source>
        <translation>¡La Fecha Final debe ser mayor que la Fecha Inicial!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="557"/>
        <source>O detalhe da conferência de compras ainda não está disponível nesta versão.</source>
        <translation>El detalle de la conferencia de compras aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="584"/>
        <source>A impressão de etiquetas ainda não está disponível nesta versão.</source>
        <translation>La impresión de etiquetas aún no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespachoDetalhe</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="107"/>
        <source>Detalhes Conferência Física de Suprimentos</source>
        <translation>Detalles Conferencia Física de Suministros</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="126"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="242"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="134"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="135"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="136"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="137"/>
        <source>Quantidade Conferida</source>
        <translation>Cantidad Conferida</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="181"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="183"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="185"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="187"/>
        <source>Previsão de Entrega</source>
        <translation>Previsión de Entrega</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="190"/>
        <source>   Ordem Compra   </source>
        <translation>   Orden Compra   </translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="193"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="195"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="244"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="345"/>
        <source>Descartar as quantidades não gravadas?</source>
        <translation>¿Descartar las cantidades no grabadas?</translation>
    </message>
</context>
<context>
    <name>check::InvalidInteger</name>
    <message>
        <location filename="../check/InvalidInteger.cpp" line="10"/>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>check::Labels</name>
    <message>
        <location filename="../check/QueryGrid.cpp" line="17"/>
        <source>Aguardando</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="18"/>
        <source>Conferência Física</source>
        <translation>Conferencia Física</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="19"/>
        <source>Aceito</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="20"/>
        <source>Recusado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="21"/>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="22"/>
        <source>Aberta</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="23"/>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="24"/>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="25"/>
        <source>Divergência</source>
        <translation>Divergencia</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="26"/>
        <source>Advertência</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location filename="../check/QueryGrid.cpp" line="27"/>
        <source>Denegada</source>
        <translation>Denegada</translation>
    </message>
</context>
<context>
    <name>check::QuantidadeDelegate</name>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="104"/>
        <source>Quantidade inválida: informe um número.</source>
        <translation>Cantidad inválida: informe un número.</translation>
    </message>
</context>
</TS>
