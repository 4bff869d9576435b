<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>db</name>
    <message>
        <location filename="../platform/db/AliasRegistry.cpp" line="62"/>
        <source>Banco de dados &apos;%1&apos; não encontrado</source>
        <translation>Database &apos;%1&apos; not found</translation>
    </message>
    <message>
        <location filename="../platform/db/AliasRegistry.cpp" line="64"/>
        <source>A conexão &apos;%1&apos; pertence a outra thread</source>
        <translation>Connection &apos;%1&apos; belongs to another thread</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="41"/>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>Could not connect to the database: %1</translation>
    </message>
    <message>
        <location filename="../platform/db/Param.cpp" line="85"/>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parameter &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <location filename="../platform/db/Database.cpp" line="67"/>
        <source>Não é possível alterar os parâmetros de uma conexão aberta</source>
        <translation>The parameters of an open connection cannot be changed</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="151"/>
        <source>A conexão &apos;%1&apos; pertence a outra thread</source>
        <translation>Connection &apos;%1&apos; belongs to another thread</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="180"/>
        <source>Já existe uma transação ativa na conexão &apos;%1&apos;</source>
        <translation>A transaction is already active on connection &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="197"/>
        <source>A conexão &apos;%1&apos; não está aberta</source>
        <translation>Connection &apos;%1&apos; is not open</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <location filename="../platform/db/Query.cpp" line="112"/>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid numeric value</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="134"/>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <location filename="../platform/db/Query.cpp" line="264"/>
        <location filename="../platform/db/Query.cpp" line="339"/>
        <location filename="../platform/db/Query.cpp" line="477"/>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Field &apos;%1&apos; not found</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="360"/>
        <location filename="../platform/db/Query.cpp" line="372"/>
        <source>Operação não permitida em um conjunto de dados fechado</source>
        <translation>Operation not allowed on a closed dataset</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="386"/>
        <source>O conjunto de dados não está em modo de edição ou inserção</source>
        <translation>The dataset is not in edit or insert mode</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="409"/>
        <source>O conjunto de dados é somente leitura</source>
        <translation>The dataset is read-only</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="460"/>
        <source>Não há instrução de atualização para as alterações pendentes</source>
        <translation>There is no update statement for the pending changes</translation>
    </message>
</context>
</TS>
