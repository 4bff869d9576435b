<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ConsisteChaveAcessoNFe</name>
    <message>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>La Clave de Acceso debe tener 44 dígitos</translation>
    </message>
    <message>
        <source>Chave de Acesso Inválida!</source>
        <translation>¡Clave de Acceso Inválida!</translation>
    </message>
    <message>
        <source>Estado inválido</source>
        <translation>Estado inválido</translation>
    </message>
    <message>
        <source>Mês Inválido</source>
        <translation>Mes Inválido</translation>
    </message>
    <message>
        <source>Ano Inválido</source>
        <translation>Año Inválido</translation>
    </message>
    <message>
        <source>CNPJ/CPF inválido</source>
        <translation>CNPJ/CPF inválido</translation>
    </message>
    <message>
        <source>Modelo inválido</source>
        <translation>Modelo inválido</translation>
    </message>
    <message>
        <source>Série inválida</source>
        <translation>Serie inválida</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Divergencia entre Chave de Acesso e Informação Digitada na Nota: </source>
        <translation>Divergencia entre la Clave de Acceso y la Información Digitada en la Nota: </translation>
    </message>
    <message>
        <source>Por Favor Corrija a Informação e Tente Novamente!</source>
        <translation>¡Por Favor Corrija la Información e Intente Nuevamente!</translation>
    </message>
</context>
<context>
    <name>check::InvalidInteger</name>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
</TS>
