<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SharedRoutines</name>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="76"/>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="85"/>
        <source>Nome de tabela ou campo inválido: %1.%2 (%3)</source>
        <translation>Nombre de tabla o campo no válido: %1.%2 (%3)</translation>
    </message>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="135"/>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato no válido!</translation>
    </message>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="187"/>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
</TS>
