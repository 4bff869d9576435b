<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>VerificacaoGs1</name>
    <message>
        <source>Etiqueta não impressa: código GS1 com erro!<byte value="xd"/>%1</source>
        <translation>Etiqueta no impresa: ¡código GS1 con error!<byte value="xd"/>%1</translation>
    </message>
</context>
</TS>
