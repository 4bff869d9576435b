<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HostWindow</name>
    <message>
        <source>Etiquetas recebidas</source>
        <translation>Labels received</translation>
    </message>
    <message>
        <source>A impressora de visualização não tem pasta: informe previewFolder na seção [print] das configurações.</source>
        <translation>The preview printer has no folder: set previewFolder in the [print] section of the settings.</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="52"/>
        <source>ERP — Suprimentos</source>
        <translation>ERP — Supplies</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="53"/>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="54"/>
        <source>Conferência Física de Suprimentos</source>
        <translation>Physical Check of Supplies</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="55"/>
        <source>Conferência Física de Suprimentos (não modal)</source>
        <translation>Physical Check of Supplies (modeless)</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="56"/>
        <source>&amp;Suprimentos</source>
        <translation>&amp;Supplies</translation>
    </message>
    <message>
        <location filename="../host/HostWindow.cpp" line="59"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>LookupDemos</name>
    <message>
        <location filename="../host/LookupDemos.cpp" line="89"/>
        <source>&amp;Pesquisas</source>
        <translation>&amp;Lookups</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="90"/>
        <source>Fornecedores (busca por palavra)</source>
        <translation>Suppliers (word search)</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="91"/>
        <source>Ordens de compra</source>
        <translation>Purchase orders</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="92"/>
        <source>Fornecedores (ordenados por código)</source>
        <translation>Suppliers (sorted by code)</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="93"/>
        <source>Materiais (ativos: comprados em ordem aprovada)</source>
        <translation>Materials (active: bought on an approved order)</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="101"/>
        <source>Nada escolhido.</source>
        <translation>Nothing chosen.</translation>
    </message>
    <message>
        <location filename="../host/LookupDemos.cpp" line="101"/>
        <source>Escolhido: %1</source>
        <translation>Chosen: %1</translation>
    </message>
</context>
<context>
    <name>ReceivedLabels</name>
    <message>
        <source>Etiquetas recebidas</source>
        <translation>Labels received</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta recebida em %1</source>
        <translation>No label received in %1</translation>
    </message>
    <message>
        <source>Etiqueta sem imagem</source>
        <translation>Label without a picture</translation>
    </message>
</context>
</TS>
