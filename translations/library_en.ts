<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ModuleApplication</name>
    <message>
        <location filename="../library/ModuleApplication.cpp" line="113"/>
        <location filename="../library/ModuleApplication.cpp" line="129"/>
        <source>O módulo não está carregado.</source>
        <translation>The module is not loaded.</translation>
    </message>
    <message>
        <location filename="../library/ModuleApplication.cpp" line="142"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
    <message>
        <location filename="../library/Exports.cpp" line="27"/>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
