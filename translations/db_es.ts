<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>db</name>
    <message>
        <source>O banco de dados recusou a operação.</source>
        <translation>La base de datos rechazó la operación.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Ela será restabelecida na próxima operação; o que foi digitado continua na tela.</source>
        <translation>Se perdió la conexión con la base de datos. Se restablecerá en la próxima operación; lo que se escribió sigue en la pantalla.</translation>
    </message>
    <message>
        <source>O registro está sendo alterado por outro usuário. Tente novamente.</source>
        <translation>Otro usuario está modificando el registro. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A codificação de caracteres da conexão (%1) não é suportada pelo módulo.</source>
        <translation>La codificación de caracteres de la conexión (%1) no es compatible con el módulo.</translation>
    </message>
    <message>
        <source>O texto &quot;%1&quot; tem caracteres que a codificação da conexão (%2) não representa.</source>
        <translation>El texto &quot;%1&quot; tiene caracteres que la codificación de la conexión (%2) no representa.</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 s.</source>
        <translation>El servidor no respondió en %1 s.</translation>
    </message>
    <message>
        <source>A espera pela resposta do servidor foi interrompida.</source>
        <translation>La espera por la respuesta del servidor fue interrumpida.</translation>
    </message>
    <message>
        <source>Não foi possível restabelecer a conexão com o banco de dados.</source>
        <translation>No fue posible restablecer la conexión con la base de datos.</translation>
    </message>
    <message>
        <source>O valor %1 não é um número que o banco de dados possa gravar.</source>
        <translation>El valor %1 no es un número que la base de datos pueda guardar.</translation>
    </message>
    <message>
        <source>O valor de &apos;%1&apos; não é um número válido (%2).</source>
        <translation>El valor de &apos;%1&apos; no es un número válido (%2).</translation>
    </message>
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
    <message>
        <source>%1: escreva %2 ou %3 (não se sabe se o separador marca milhares ou decimais).</source>
        <translation>%1: escriba %2 o %3 (el separador podría marcar miles o decimales).</translation>
    </message>
    <message>
        <source>%1: escreva %2 (separador de milhar não é lido).</source>
        <translation>%1: escriba %2 (el separador de miles no se lee).</translation>
    </message>
    <message>
        <source>%1: escreva %2 (o separador decimal é &quot;%3&quot;).</source>
        <translation>%1: escriba %2 (el separador decimal es &quot;%3&quot;).</translation>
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
        <source>O valor informado em %1 não é um número válido.</source>
        <translation>El valor indicado en %1 no es un número válido.</translation>
    </message>
    <message>
        <source>O valor %1 é grande demais para %2: são aceitos até %3 dígitos antes da vírgula e %4 casas decimais.</source>
        <translation>El valor %1 es demasiado grande para %2: se aceptan hasta %3 dígitos antes de la coma y %4 decimales.</translation>
    </message>
    <message>
        <source>O texto informado em %1 é longo demais: são aceitos até %2 caracteres.</source>
        <translation>El texto indicado en %1 es demasiado largo: se admiten hasta %2 caracteres.</translation>
    </message>
    <message>
        <source>Outro usuário alterou os registros depois que eles foram lidos; nada foi gravado.</source>
        <translation>Otro usuario modificó los registros después de que se leyeron; no se guardó nada.</translation>
    </message>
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
