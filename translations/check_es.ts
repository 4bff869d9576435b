<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ConsisteChaveAcessoNFe</name>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="69"/>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>La clave de acceso debe tener 44 dígitos</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="74"/>
        <source>Chave de Acesso Inválida!</source>
        <translation>¡Clave de acceso no válida!</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="84"/>
        <source>Estado inválido</source>
        <translation>Estado no válido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="86"/>
        <source>Mês Inválido</source>
        <translation>Mes no válido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="88"/>
        <source>Ano Inválido</source>
        <translation>Año no válido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="94"/>
        <source>CNPJ/CPF inválido</source>
        <translation>CNPJ/CPF no válido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="97"/>
        <source>Modelo inválido</source>
        <translation>Modelo no válido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="99"/>
        <source>Série inválida</source>
        <translation>Serie no válida</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="101"/>
        <source>Número inválido</source>
        <translation>Número no válido</translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="105"/>
        <source>Divergencia entre Chave de Acesso e Informação Digitada na Nota: </source>
        <translation>Discrepancia entre la clave de acceso y los datos introducidos de la factura: </translation>
    </message>
    <message>
        <location filename="../check/NFeChaveAcesso.cpp" line="108"/>
        <source>Por Favor Corrija a Informação e Tente Novamente!</source>
        <translation>¡Corrija los datos e inténtelo de nuevo!</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespacho</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="227"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Verificación Física de Suministros</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="239"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="239"/>
        <source>Localiza um registro</source>
        <translation>Buscar un registro</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="241"/>
        <source>&amp;Conferir</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="243"/>
        <source>&amp;Imprimir Etiqueta</source>
        <translation>&amp;Imprimir Etiqueta</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="274"/>
        <source>Local de Entrega</source>
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="280"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="345"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="366"/>
        <source>Previsão Entrega</source>
        <translation>Previsión de Entrega</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="305"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="346"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="367"/>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="314"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="323"/>
        <source>Aguardando</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="315"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="324"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="337"/>
        <source>Conferência Física</source>
        <translation>Verificación Física</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="316"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="327"/>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="325"/>
        <source>Aceito</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="326"/>
        <source>Recusado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="333"/>
        <source>Compras</source>
        <translation>Compras</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="334"/>
        <source>Redespachos</source>
        <translation>Redespachos</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="336"/>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="340"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="361"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="341"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="362"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="342"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="363"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="343"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="364"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="344"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="365"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="347"/>
        <source>Usuário Criação</source>
        <translation>Usuario de Creación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="348"/>
        <source>Data Criação</source>
        <translation>Fecha de Creación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="349"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="369"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="350"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="351"/>
        <source>Situação Nota</source>
        <translation>Estado de la Factura</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="352"/>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="353"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="353"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="356"/>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="359"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="360"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="368"/>
        <source>Chegada</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="482"/>
        <source>Data Final deve ser maior que a Data Inicial!</source>
        <translation>¡La fecha final debe ser posterior a la fecha inicial!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespacho.cpp" line="589"/>
        <source>A impressão de etiquetas ainda não está disponível nesta versão.</source>
        <translation>La impresión de etiquetas aún no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>TF_ConferenciaFisicaRedespachoComprasDetalhe</name>
    <message>
        <source>%1 alterou os dados da nota desta conferência depois que esta tela os leu; nada foi gravado. Os dados foram lidos de novo e os que você digitou continuam na tela: confira e grave novamente.</source>
        <translation>%1 cambió los datos de la factura de esta verificación después de que esta pantalla los leyó; no se guardó nada. Los datos se leyeron de nuevo y los que usted escribió siguen en la pantalla: revíselos y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Outro usuário</source>
        <translation>Otro usuario</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="249"/>
        <source>&amp;Gravar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="249"/>
        <source>Gravar e fechar a tela</source>
        <translation>Guardar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="251"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="445"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar verificación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="286"/>
        <source>Fornecedor Compra</source>
        <translation>Proveedor de la Compra</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="295"/>
        <source>Chave de Acesso NFe</source>
        <translation>Clave de Acceso NF-e</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="300"/>
        <source>Fornecedor Nota</source>
        <translation>Proveedor de la Factura</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="314"/>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="322"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="316"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="447"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="511"/>
        <source>Atenção! %1. Por favor, verifique!</source>
        <translation>¡Atención! %1. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="545"/>
        <source>Atenção! Não localizado uma entidade para o CNPJ/CPF da Chave de Acesso NFe (%1). Por favor, verifique!</source>
        <translation>¡Atención! No se encontró ninguna entidad registrada con el CNPJ/CPF de la clave de acceso NF-e (%1). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="580"/>
        <source>Atenção! Não foi possível Fechar a Conferência porque a Chave de Acesso não foi informada!</source>
        <translation>¡Atención! No se pudo cerrar la verificación porque falta la clave de acceso.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="583"/>
        <source>Atenção! O Número do Documento deve ser informado!</source>
        <translation>¡Atención! ¡Indique el número del documento!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="585"/>
        <source>Atenção! A Série deve ser informada!</source>
        <translation>¡Atención! ¡Indique la serie!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="594"/>
        <source>Não foi possível Fechar porque o Fornecedor da Nota não é o mesmo da Ordem de Compra ou não pertence a mesma Rede!</source>
        <translation>¡No se pudo cerrar: el proveedor de la factura no es el de la orden de compra ni pertenece a la misma red!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="614"/>
        <source>Operação não permitida! O Redespacho desta Ordem de Compra foi Recusado! </source>
        <translation>¡Operación no permitida! ¡El redespacho de esta orden de compra fue rechazado! </translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="616"/>
        <source>Operação não permitida! Esta Ordem de Compra é de Redespacho e não passou pela Tela de Controle para o Aceite!</source>
        <translation>¡Operación no permitida! ¡Esta orden de compra es de redespacho y no pasó por la pantalla de control de aceptación!</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoComprasDetalhe.cpp" line="634"/>
        <source>Atenção! Nenhuma &quot;Quantidade Conferida&quot; foi informada!</source>
        <translation>¡Atención! ¡No se indicó ninguna &quot;Cantidad Verificada&quot;!</translation>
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
        <translation>&amp;Cerrar verificación</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoDetalhe.cpp" line="164"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
</context>
<context>
    <name>check::CabecalhoOrdem</name>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Previsão de Entrega</source>
        <translation>Previsión de Entrega</translation>
    </message>
    <message>
        <source>   Ordem Compra   </source>
        <translation>   Orden de Compra   </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>check::DetalheConferencia</name>
    <message>
        <source>O registro está sendo alterado por outro usuário. Tente novamente.</source>
        <translation>Otro usuario está modificando el registro. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Outro usuário alterou a situação desta conferência para &quot;%1&quot; depois que esta tela foi aberta. Nada foi gravado.</source>
        <translation>Otro usuario cambió el estado de esta verificación a &quot;%1&quot; después de que se abrió esta pantalla. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 alterou a situação desta conferência para &quot;%2&quot; depois que esta tela foi aberta. Nada foi gravado.</source>
        <translation>%1 cambió el estado de esta verificación a &quot;%2&quot; después de que se abrió esta pantalla. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 - %2: %3, gravado por %4</source>
        <translation>%1 - %2: %3, guardado por %4</translation>
    </message>
    <message>
        <source>outro usuário</source>
        <translation>otro usuario</translation>
    </message>
    <message>
        <source>Outro usuário gravou quantidades desta conferência depois que esta tela as leu; nada foi gravado.

%1

As quantidades foram lidas de novo e as que você digitou continuam na tela: confira e grave novamente.</source>
        <translation>Otro usuario guardó cantidades de esta verificación después de que esta pantalla las leyó; no se guardó nada.

%1

Las cantidades se leyeron de nuevo y las que usted escribió siguen en la pantalla: revíselas y guarde de nuevo.</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="36"/>
        <source>Detalhes Conferência Física de Suprimentos</source>
        <translation>Detalles de la Verificación Física de Suministros</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="51"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="52"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="53"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="54"/>
        <source>Quantidade Conferida</source>
        <translation>Cantidad Verificada</translation>
    </message>
    <message>
        <location filename="../check/DetalheConferencia.cpp" line="183"/>
        <source>Descartar as quantidades não gravadas?</source>
        <translation>¿Descartar las cantidades no guardadas?</translation>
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
        <translation>Verificación Física</translation>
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
        <translation>Cantidad no válida: escriba un número.</translation>
    </message>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="54"/>
        <source>Quantidade inválida: a quantidade não pode ser negativa.</source>
        <translation>Cantidad no válida: la cantidad no puede ser negativa.</translation>
    </message>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="56"/>
        <source>Quantidade inválida: o maior valor aceito é %1.</source>
        <translation>Cantidad no válida: el valor máximo admitido es %1.</translation>
    </message>
    <message>
        <location filename="../check/QuantidadeDelegate.cpp" line="59"/>
        <source>Quantidade inválida: informe no máximo %1 casas decimais.</source>
        <translation>Cantidad no válida: use como máximo %1 decimales.</translation>
    </message>
</context>
<context>
    <name>check::LeituraCodigo</name>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="66"/>
        <source>Código de &amp;Barras</source>
        <translation>Código de &amp;Barras</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="67"/>
        <source>quantidade*código</source>
        <translation>cantidad*código</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="68"/>
        <source>Leia o código de barras do material: cada leitura soma uma unidade; &quot;12*código&quot; soma 12.</source>
        <translation>Lea el código de barras del material: cada lectura suma una unidad; &quot;12*código&quot; suma 12.</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="97"/>
        <source>Quantidade inválida antes do &quot;*&quot;: %1</source>
        <translation>Cantidad no válida antes del &quot;*&quot;: %1</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="117"/>
        <source>%1 %2: +%3, conferida %4</source>
        <translation>%1 %2: +%3, verificada %4</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="136"/>
        <source>Código não cadastrado para nenhum material: %1</source>
        <translation>Código no registrado para ningún material: %1</translation>
    </message>
    <message>
        <location filename="../check/LeituraCodigo.cpp" line="144"/>
        <source>O material %1 não faz parte desta conferência (código lido: %2).</source>
        <translation>El material %1 no forma parte de esta verificación (código leído: %2).</translation>
    </message>
</context>
<context>
    <name>check::RevisaoFechamento</name>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="116"/>
        <source>Revisão antes de Fechar</source>
        <translation>Revisión antes de Cerrar</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="119"/>
        <source>A quantidade conferida destes itens difere da quantidade ainda em aberto no pedido (recebimento parcial).</source>
        <translation>La cantidad verificada de estos ítems difiere de la cantidad aún pendiente en el pedido (recepción parcial).</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="121"/>
        <source>A quantidade conferida destes itens difere da quantidade pedida.</source>
        <translation>La cantidad verificada de estos ítems difiere de la cantidad pedida.</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="20"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="127"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="127"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="128"/>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="128"/>
        <source>Pedida</source>
        <translation>Pedida</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="128"/>
        <source>Conferida</source>
        <translation>Verificada</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="129"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="138"/>
        <source>Fechar a conferência mesmo assim?</source>
        <translation>¿Cerrar la verificación de todos modos?</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="140"/>
        <source>&amp;Fechar mesmo assim</source>
        <translation>&amp;Cerrar de todos modos</translation>
    </message>
    <message>
        <location filename="../check/RevisaoFechamento.cpp" line="142"/>
        <source>&amp;Voltar à contagem</source>
        <translation>&amp;Volver al conteo</translation>
    </message>
</context>
<context>
    <name>check::LeituraCaixa</name>
    <message>
        <source>dígito verificador &apos;%1&apos; errado, o certo é &apos;%2&apos;</source>
        <translation>dígito verificador &apos;%1&apos; erróneo, el correcto es &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 caracteres, fora do tamanho do AI</source>
        <translation>%1 caracteres, fuera del tamaño del AI</translation>
    </message>
    <message>
        <source>só dígitos são permitidos</source>
        <translation>solo se permiten dígitos</translation>
    </message>
    <message>
        <source>caractere não permitido</source>
        <translation>carácter no permitido</translation>
    </message>
    <message>
        <source>data inválida</source>
        <translation>fecha no válida</translation>
    </message>
    <message>
        <source>Leitura GS1 sem dados.</source>
        <translation>Lectura GS1 sin datos.</translation>
    </message>
    <message>
        <source>AI (%1) desconhecido ignorado</source>
        <translation>AI (%1) desconocido, ignorado</translation>
    </message>
    <message>
        <source>dados sem AI conhecido ignorados: %1</source>
        <translation>datos sin AI conocido, ignorados: %1</translation>
    </message>
    <message>
        <source>Leitura incorreta: AI (%1) &quot;%2&quot;: %3. Nada foi contado; leia a etiqueta de novo.</source>
        <translation>Lectura incorrecta: AI (%1) &quot;%2&quot;: %3. No se contó nada; lea la etiqueta de nuevo.</translation>
    </message>
    <message>
        <source>Etiqueta GS1 com erro: AI (%1) &quot;%2&quot;: %3. Nada foi contado.</source>
        <translation>Etiqueta GS1 con error: AI (%1) &quot;%2&quot;: %3. No se contó nada.</translation>
    </message>
    <message>
        <source>Etiquetas GS1 de caixa (GS1-128, DataMatrix) somam o peso ou a quantidade da caixa; Ctrl+Z desfaz a última leitura.</source>
        <translation>Las etiquetas GS1 de caja (GS1-128, DataMatrix) suman el peso o la cantidad de la caja; Ctrl+Z deshace la última lectura.</translation>
    </message>
    <message>
        <source>Desfazer leitura</source>
        <translation>Deshacer lectura</translation>
    </message>
    <message>
        <source>Desfaz a última leitura ainda não gravada (Ctrl+Z)</source>
        <translation>Deshace la última lectura aún no grabada (Ctrl+Z)</translation>
    </message>
    <message>
        <source>A etiqueta não traz o GTIN do material (AI 01 ou 02): %1</source>
        <translation>La etiqueta no trae el GTIN del material (AI 01 o 02): %1</translation>
    </message>
    <message>
        <source>A etiqueta da caixa SSCC %1 não traz o GTIN do material (AI 01 ou 02).</source>
        <translation>La etiqueta de la caja SSCC %1 no trae el GTIN del material (AI 01 o 02).</translation>
    </message>
    <message>
        <source>GTIN %1 não cadastrado para nenhum material.</source>
        <translation>GTIN %1 no registrado para ningún material.</translation>
    </message>
    <message>
        <source>O material %1 (GTIN %2) não faz parte desta conferência.</source>
        <translation>El material %1 (GTIN %2) no forma parte de esta verificación.</translation>
    </message>
    <message>
        <source>O material %1 é conferido em KG, mas a etiqueta (GTIN %2) não traz o peso líquido (AI 310n). Nada foi contado.</source>
        <translation>El material %1 se verifica en KG, pero la etiqueta (GTIN %2) no trae el peso neto (AI 310n). No se contó nada.</translation>
    </message>
    <message>
        <source>O material %1 é conferido em %2, não em peso, mas a etiqueta (GTIN %3) traz o peso líquido %4 kg. Nada foi contado.</source>
        <translation>El material %1 se verifica en %2, no por peso, pero la etiqueta (GTIN %3) trae el peso neto %4 kg. No se contó nada.</translation>
    </message>
    <message>
        <source>A etiqueta (GTIN %1) traz quantidade zero. Nada foi contado.</source>
        <translation>La etiqueta (GTIN %1) trae cantidad cero. No se contó nada.</translation>
    </message>
    <message>
        <source>Caixa vencida em %1 (lote %2): não foi contada.</source>
        <translation>Caja vencida el %1 (lote %2): no se contó.</translation>
    </message>
    <message>
        <source>caixa VENCIDA em %1 (lote %2)</source>
        <translation>caja VENCIDA el %1 (lote %2)</translation>
    </message>
    <message>
        <source>vence em %1 (lote %2, faltam %3 dias)</source>
        <translation>vence el %1 (lote %2, faltan %3 días)</translation>
    </message>
    <message>
        <source>, lote %1</source>
        <translation>, lote %1</translation>
    </message>
    <message>
        <source>Nenhuma leitura a desfazer: as leituras gravadas não são desfeitas aqui.</source>
        <translation>Ninguna lectura que deshacer: las lecturas grabadas no se deshacen aquí.</translation>
    </message>
    <message>
        <source>A quantidade conferida do material %1 (%2) é menor que a da última leitura (%3): corrija-a na grade.</source>
        <translation>La cantidad verificada del material %1 (%2) es menor que la de la última lectura (%3): corríjala en la grilla.</translation>
    </message>
    <message>
        <source>Leitura desfeita: %1 %2: -%3, conferida %4</source>
        <translation>Lectura deshecha: %1 %2: -%3, verificada %4</translation>
    </message>
</context>
<context>
    <name>check::LeiturasConferencia</name>
    <message>
        <source>A caixa SSCC %1</source>
        <translation>La caja SSCC %1</translation>
    </message>
    <message>
        <source>A caixa GTIN %1 série %2</source>
        <translation>La caja GTIN %1 serie %2</translation>
    </message>
    <message>
        <source>%1 já foi conferida nesta conferência por %2 em %3. Nada foi contado.</source>
        <translation>%1 ya fue verificada en esta verificación por %2 el %3. No se contó nada.</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>SSCC</source>
        <translation>SSCC</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Caixas lidas nesta conferência (em itálico, as ainda não gravadas)</source>
        <translation>Cajas leídas en esta verificación (en cursiva, las aún no grabadas)</translation>
    </message>
    <message>
        <source>%1

A leitura foi desfeita e nada foi gravado: grave novamente.</source>
        <translation>%1

La lectura se deshizo y no se grabó nada: grabe de nuevo.</translation>
    </message>
</context>
<context>
    <name>check::RevisaoLotes</name>
    <message>
        <source>As quantidades conferidas são as esperadas.</source>
        <translation>Las cantidades verificadas son las esperadas.</translation>
    </message>
    <message>
        <source>Fechar a conferência?</source>
        <translation>¿Cerrar la verificación?</translation>
    </message>
    <message>
        <source>Lotes e validades das caixas lidas, por material:</source>
        <translation>Lotes y vencimientos de las cajas leídas, por material:</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
</context>
</TS>
