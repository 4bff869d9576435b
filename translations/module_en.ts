<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SharedRoutines</name>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="76"/>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="85"/>
        <source>Nome de tabela ou campo inválido: %1.%2 (%3)</source>
        <translation>Invalid table or field name: %1.%2 (%3)</translation>
    </message>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="135"/>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
    <message>
        <location filename="../module/SharedRoutines.cpp" line="187"/>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
</TS>
