<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>db</name>
    <message>
        <source>O banco de dados recusou a operação.</source>
        <translation>The database refused the operation.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Ela será restabelecida na próxima operação; o que foi digitado continua na tela.</source>
        <translation>The connection to the database was lost. It will be re-established on the next action; what was typed is still on the screen.</translation>
    </message>
    <message>
        <source>O registro está sendo alterado por outro usuário. Tente novamente.</source>
        <translation>The record is being changed by another user. Try again.</translation>
    </message>
    <message>
        <source>A codificação de caracteres da conexão (%1) não é suportada pelo módulo.</source>
        <translation>The connection&apos;s character encoding (%1) is not supported by the module.</translation>
    </message>
    <message>
        <source>O texto &quot;%1&quot; tem caracteres que a codificação da conexão (%2) não representa.</source>
        <translation>The text &quot;%1&quot; has characters that the connection&apos;s encoding (%2) cannot represent.</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 s.</source>
        <translation>The server did not answer within %1 s.</translation>
    </message>
    <message>
        <source>A espera pela resposta do servidor foi interrompida.</source>
        <translation>The wait for the server&apos;s answer was interrupted.</translation>
    </message>
    <message>
        <source>Não foi possível restabelecer a conexão com o banco de dados.</source>
        <translation>The connection to the database could not be re-established.</translation>
    </message>
    <message>
        <source>O valor %1 não é um número que o banco de dados possa gravar.</source>
        <translation>The value %1 is not a number the database can store.</translation>
    </message>
    <message>
        <source>O valor de &apos;%1&apos; não é um número válido (%2).</source>
        <translation>The value of &apos;%1&apos; is not a valid number (%2).</translation>
    </message>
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
    <message>
        <source>%1: escreva %2 ou %3 (não se sabe se o separador marca milhares ou decimais).</source>
        <translation>%1: write %2 or %3 (the separator could mark thousands or decimals).</translation>
    </message>
    <message>
        <source>%1: escreva %2 (separador de milhar não é lido).</source>
        <translation>%1: write %2 (thousands separators are not read).</translation>
    </message>
    <message>
        <source>%1: escreva %2 (o separador decimal é &quot;%3&quot;).</source>
        <translation>%1: write %2 (the decimal separator is &quot;%3&quot;).</translation>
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
        <source>O valor informado em %1 não é um número válido.</source>
        <translation>The value entered in %1 is not a valid number.</translation>
    </message>
    <message>
        <source>O valor %1 é grande demais para %2: são aceitos até %3 dígitos antes da vírgula e %4 casas decimais.</source>
        <translation>The value %1 is too large for %2: up to %3 digits before the decimal separator and %4 decimal places are accepted.</translation>
    </message>
    <message>
        <source>O texto informado em %1 é longo demais: são aceitos até %2 caracteres.</source>
        <translation>The text entered in %1 is too long: up to %2 characters are accepted.</translation>
    </message>
    <message>
        <source>Outro usuário alterou os registros depois que eles foram lidos; nada foi gravado.</source>
        <translation>Another user changed the records after they were read; nothing was saved.</translation>
    </message>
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
