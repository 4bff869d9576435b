<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HostWindow</name>
    <message>
        <source>Etiquetas recebidas</source>
        <translation>Etiquetas recibidas</translation>
    </message>
    <message>
        <source>A impressora de visualização não tem pasta: informe previewFolder na seção [print] das configurações.</source>
        <translation>La impresora de vista previa no tiene carpeta: indique previewFolder en la sección [print] de la configuración.</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="52"/>
        <source>ERP — Suprimentos</source>
        <translation>ERP — Suministros</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="53"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="54"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Conferencia Física de Suministros</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="55"/>
        <source>Conferência Física de Suprimentos (não modal)</source>
        <translation>Conferencia Física de Suministros (no modal)</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="56"/>
        <source>&amp;Suprimentos</source>
        <translation>&amp;Suministros</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="59"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>LookupDemos</name>
    <message>
        <location filename="../host/LookupDemos.cpp" line="89"/>
        <source>&amp;Pesquisas</source>
        <translation>&amp;Búsquedas</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="90"/>
        <source>Fornecedores (busca por palavra)</source>
        <translation>Proveedores (búsqueda por palabra)</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="91"/>
        <source>Ordens de compra</source>
        <translation>Órdenes de compra</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="92"/>
        <source>Fornecedores (ordenados por código)</source>
        <translation>Proveedores (ordenados por código)</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="93"/>
        <source>Materiais (ativos: comprados em ordem aprovada)</source>
        <translation>Materiales (activos: comprados en orden aprobada)</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="101"/>
        <source>Nada escolhido.</source>
        <translation>Nada elegido.</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="101"/>
        <source>Escolhido: %1</source>
        <translation>Elegido: %1</translation>
    </message>
</context>
<context>
    <name>ReceivedLabels</name>
    <message>
        <source>Etiquetas recebidas</source>
        <translation>Etiquetas recibidas</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta recebida em %1</source>
        <translation>Ninguna etiqueta recibida en %1</translation>
    </message>
    <message>
        <source>Etiqueta sem imagem</source>
        <translation>Etiqueta sin imagen</translation>
    </message>
</context>
</TS>
