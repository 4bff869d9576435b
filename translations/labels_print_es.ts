<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>U_EtiquetaZPL</name>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Diseño de etiqueta (%1) no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del diseño de etiqueta (%1) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 del diseño de etiqueta (%2) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>El parámetro (%1) del SQL del diseño de etiqueta (%2) no está previsto en la rutina de impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención: problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡No se pudo conectar con el puerto %1 de la impresora!</translation>
    </message>
</context>
<context>
    <name>ImpressaoEtiqueta</name>
    <message>
        <source>O Layout (%1 - %2) não gerou nenhuma etiqueta.</source>
        <translation>El diseño (%1 - %2) no generó ninguna etiqueta.</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique que exista el diseño indicado (%1)!</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El diseño indicado (%1) está inactivo! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: %2Total parametros: %3</source>
        <translation>Etiqueta no impresa, vuelva a pesar. Diseño (%1)! Parámetros: %2Total de parámetros: %3</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !&#xd;%1 - %2!&#xd;&#xd;%3</source>
        <translation>Error al imprimir la etiqueta. ¡Verifique el diseño de impresión!&#xd;%1 - %2!&#xd;&#xd;%3</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de etiqueta %1: %2</source>
        <translation>No fue posible crear el archivo de etiqueta %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta de etiquetas %1</source>
        <translation>No fue posible crear la carpeta de etiquetas %1</translation>
    </message>
    <message>
        <source>A pasta de etiquetas %1 não é só deste usuário; ela não será usada.</source>
        <translation>La carpeta de etiquetas %1 no es solo de este usuario; no se utilizará.</translation>
    </message>
    <message>
        <source>O valor do parâmetro %1 está vazio e não pode ser convertido em número</source>
        <translation>El valor del parámetro %1 está vacío y no se puede convertir en número</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>¡No se pudo leer el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡No se pudo abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡No se pudo conectar con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡No se pudieron enviar los datos a la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡No se pudo cerrar la conexión con la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao adicionar a impressão na fila de Impressão!&#xd;&#xd;Código Técnico do Erro =&gt; %1</source>
        <translation>¡Problemas al agregar la impresión a la cola de impresión!&#xd;&#xd;Código técnico del error =&gt; %1</translation>
    </message>
    <message>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!&#xd;&#xd;Código Técnico do Erro =&gt; %1</source>
        <translation>¡Problemas al transferir los datos de impresión a la cola de impresión!&#xd;&#xd;Código técnico del error =&gt; %1</translation>
    </message>
    <message>
        <source>Problemas ao escalonar impressão na fila de Impressão!&#xd;&#xd;Código Técnico do Erro =&gt; %1</source>
        <translation>¡Problemas al programar la impresión en la cola de impresión!&#xd;&#xd;Código técnico del error =&gt; %1</translation>
    </message>
    <message>
        <source>Impressora Padrão não localizada !&#xd;Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta "LPT1"!</source>
        <translation>¡Impresora predeterminada no encontrada!&#xd;Si no existe una impresora predeterminada, instale una o imprima directamente en el puerto de la impresora seleccionando, por ejemplo, el puerto "LPT1".</translation>
    </message>
</context>
<context>
    <name>ImpressoraEtiqueta</name>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>ela não está ligada a nenhuma impressora nas configurações (ports/%1)</source>
        <translation>no está asignado a ninguna impresora en la configuración (ports/%1)</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>o endereço não é válido (%1)</source>
        <translation>la dirección no es válida (%1)</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>A porta %1 não pode ser usada: %2. Nenhuma etiqueta foi enviada.</source>
        <translation>El puerto %1 no se puede usar: %2. No se envió ninguna etiqueta.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora pronta</source>
        <translation>Impresora lista</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora sem papel</source>
        <translation>Impresora sin papel</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora em pausa</source>
        <translation>Impresora en pausa</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Cabeça da impressora aberta</source>
        <translation>Cabezal de la impresora abierto</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora sem ribbon</source>
        <translation>Impresora sin ribbon</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora parada</source>
        <translation>Impresora detenida</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora não responde</source>
        <translation>La impresora no responde</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Estado da impressora desconhecido</source>
        <translation>Estado de la impresora desconocido</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>coloque etiquetas na impressora e imprima de novo.</source>
        <translation>coloque etiquetas en la impresora e imprima de nuevo.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>tire a impressora da pausa e imprima de novo.</source>
        <translation>quite la pausa de la impresora e imprima de nuevo.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>feche a cabeça da impressora e imprima de novo.</source>
        <translation>cierre el cabezal de la impresora e imprima de nuevo.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>troque o ribbon da impressora e imprima de novo.</source>
        <translation>cambie el ribbon de la impresora e imprima de nuevo.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>veja a fila da impressora no spooler e imprima de novo.</source>
        <translation>revise la cola de la impresora en el spooler e imprima de nuevo.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Nenhuma etiqueta foi impressa.</source>
        <translation>No se imprimió ninguna etiqueta.</translation>
    </message>
</context>
<context>
    <name>PaginaCodigo</name>
    <message>
        <source>O layout tem caracteres que o código de página da etiqueta não imprime: %1. Um layout em UTF-8 (^CI28) os imprime.</source>
        <translation>El diseño tiene caracteres que la página de códigos de la etiqueta no imprime: %1. Un diseño en UTF-8 (^CI28) los imprime.</translation>
    </message>
    <message>
        <source>O campo %1 tem caracteres que o código de página da etiqueta não imprime: %2. Um layout em UTF-8 (^CI28) os imprime.</source>
        <translation>El campo %1 tiene caracteres que la página de códigos de la etiqueta no imprime: %2. Un diseño en UTF-8 (^CI28) los imprime.</translation>
    </message>
</context>
</TS>
