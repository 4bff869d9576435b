<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>db</name>
    <message>
        <location filename="../platform/db/AliasRegistry.cpp" line="62"/>
        <source>Banco de dados &apos;%1&apos; não encontrado</source>
        <translation>Base de datos &apos;%1&apos; no encontrada</translation>
    </message>
    <message>
        <location filename="../platform/db/AliasRegistry.cpp" line="64"/>
        <source>A conexão &apos;%1&apos; pertence a outra thread</source>
        <translation>La conexión &apos;%1&apos; pertenece a otro hilo</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="41"/>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>No fue posible conectar a la base de datos: %1</translation>
    </message>
    <message>
        <location filename="../platform/db/Param.cpp" line="85"/>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parámetro &apos;%1&apos; no encontrado</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <location filename="../platform/db/Database.cpp" line="67"/>
        <source>Não é possível alterar os parâmetros de uma conexão aberta</source>
        <translation>No es posible cambiar los parámetros de una conexión abierta</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="151"/>
        <source>A conexão &apos;%1&apos; pertence a outra thread</source>
        <translation>La conexión &apos;%1&apos; pertenece a otro hilo</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="180"/>
        <source>Já existe uma transação ativa na conexão &apos;%1&apos;</source>
        <translation>Ya existe una transacción activa en la conexión &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="197"/>
        <source>A conexão &apos;%1&apos; não está aberta</source>
        <translation>La conexión &apos;%1&apos; no está abierta</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <location filename="../platform/db/Query.cpp" line="112"/>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="134"/>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <location filename="../platform/db/Query.cpp" line="264"/>
        <location filename="../platform/db/Query.cpp" line="339"/>
        <location filename="../platform/db/Query.cpp" line="477"/>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Campo &apos;%1&apos; no encontrado</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="360"/>
        <location filename="../platform/db/Query.cpp" line="372"/>
        <source>Operação não permitida em um conjunto de dados fechado</source>
        <translation>Operación no permitida en un conjunto de datos cerrado</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="386"/>
        <source>O conjunto de dados não está em modo de edição ou inserção</source>
        <translation>El conjunto de datos no está en modo de edición o inserción</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="409"/>
        <source>O conjunto de dados é somente leitura</source>
        <translation>El conjunto de datos es de solo lectura</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="460"/>
        <source>Não há instrução de atualização para as alterações pendentes</source>
        <translation>No hay instrucción de actualización para los cambios pendientes</translation>
    </message>
</context>
</TS>
