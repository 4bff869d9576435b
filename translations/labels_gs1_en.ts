<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>VerificacaoGs1</name>
    <message>
        <source>Etiqueta não impressa: código GS1 com erro!<byte value="xd"/>%1</source>
        <translation>Label not printed: GS1 code with errors!<byte value="xd"/>%1</translation>
    </message>
</context>
</TS>
