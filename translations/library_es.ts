<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ModuleApplication</name>
    <message>
        <location filename="../library/ModuleApplication.cpp" line="113"/>
        <location filename="../library/ModuleApplication.cpp" line="129"/>
        <source>O módulo não está carregado.</source>
        <translation>El módulo no está cargado.</translation>
    </message>
    <message>
        <location filename="../library/ModuleApplication.cpp" line="142"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
    <message>
        <location filename="../library/Exports.cpp" line="27"/>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
</TS>
