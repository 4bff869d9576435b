<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ConsisteChaveAcessoNFe</name>
    <message>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>The Access Key must have 44 digits</translation>
    </message>
    <message>
        <source>Chave de Acesso Inválida!</source>
        <translation>Invalid Access Key!</translation>
    </message>
    <message>
        <source>Estado inválido</source>
        <translation>Invalid state</translation>
    </message>
    <message>
        <source>Mês Inválido</source>
        <translation>Invalid Month</translation>
    </message>
    <message>
        <source>Ano Inválido</source>
        <translation>Invalid Year</translation>
    </message>
    <message>
        <source>CNPJ/CPF inválido</source>
        <translation>Invalid CNPJ/CPF</translation>
    </message>
    <message>
        <source>Modelo inválido</source>
        <translation>Invalid model</translation>
    </message>
    <message>
        <source>Série inválida</source>
        <translation>Invalid series</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Divergencia entre Chave de Acesso e Informação Digitada na Nota: </source>
        <translation>Mismatch between the Access Key and the Information Typed on the Invoice: </translation>
    </message>
    <message>
        <source>Por Favor Corrija a Informação e Tente Novamente!</source>
        <translation>Please Correct the Information and Try Again!</translation>
    </message>
</context>
<context>
    <name>check::InvalidInteger</name>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
</TS>
