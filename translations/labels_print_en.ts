<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>U_EtiquetaZPL</name>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of label layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 field of label layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of label layout (%2) is not provided by the printing routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Attention: problems with parameter %1 with value %2 and data type %3</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Could not connect to printer port %1!</translation>
    </message>
</context>
<context>
    <name>ImpressaoEtiqueta</name>
    <message>
        <source>O Layout (%1 - %2) não gerou nenhuma etiqueta.</source>
        <translation>Layout (%1 - %2) produced no label.</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given layout (%1) exists!</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given layout (%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: %2Total parametros: %3</source>
        <translation>Label not printed, weigh again. Layout (%1) ! Parameters: %2Total parameters: %3</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !&#xd;%1 - %2!&#xd;&#xd;%3</source>
        <translation>Error printing the label. Check the print layout!&#xd;%1 - %2!&#xd;&#xd;%3</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de etiqueta %1: %2</source>
        <translation>Could not create the label file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta de etiquetas %1</source>
        <translation>Could not create the label folder %1</translation>
    </message>
    <message>
        <source>A pasta de etiquetas %1 não é só deste usuário; ela não será usada.</source>
        <translation>The label folder %1 is not this user's alone; it will not be used.</translation>
    </message>
    <message>
        <source>O valor do parâmetro %1 está vazio e não pode ser convertido em número</source>
        <translation>The value of parameter %1 is empty and cannot be converted to a number</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>Could not read the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Could not open printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Could not connect to printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Could not send the data to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Could not close the connection to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao adicionar a impressão na fila de Impressão!&#xd;&#xd;Código Técnico do Erro =&gt; %1</source>
        <translation>Problems adding the print job to the print queue!&#xd;&#xd;Technical error code =&gt; %1</translation>
    </message>
    <message>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!&#xd;&#xd;Código Técnico do Erro =&gt; %1</source>
        <translation>Problems transferring the print data to the print queue!&#xd;&#xd;Technical error code =&gt; %1</translation>
    </message>
    <message>
        <source>Problemas ao escalonar impressão na fila de Impressão!&#xd;&#xd;Código Técnico do Erro =&gt; %1</source>
        <translation>Problems scheduling the print job in the print queue!&#xd;&#xd;Technical error code =&gt; %1</translation>
    </message>
    <message>
        <source>Impressora Padrão não localizada !&#xd;Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta "LPT1"!</source>
        <translation>Default printer not found!&#xd;If there is no default printer, install one or print straight to the printer's port by selecting, for example, port "LPT1"!</translation>
    </message>
</context>
<context>
    <name>ImpressoraEtiqueta</name>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>ela não está ligada a nenhuma impressora nas configurações (ports/%1)</source>
        <translation>it is not mapped to any printer in the settings (ports/%1)</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>o endereço não é válido (%1)</source>
        <translation>the address is not valid (%1)</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>A porta %1 não pode ser usada: %2. Nenhuma etiqueta foi enviada.</source>
        <translation>Port %1 cannot be used: %2. No label was sent.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora pronta</source>
        <translation>Printer ready</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora sem papel</source>
        <translation>Printer out of paper</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora em pausa</source>
        <translation>Printer paused</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Cabeça da impressora aberta</source>
        <translation>Printer head open</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora sem ribbon</source>
        <translation>Printer out of ribbon</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora parada</source>
        <translation>Printer stopped</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Impressora não responde</source>
        <translation>Printer not answering</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Estado da impressora desconhecido</source>
        <translation>Printer state unknown</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>coloque etiquetas na impressora e imprima de novo.</source>
        <translation>load labels into the printer and print again.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>tire a impressora da pausa e imprima de novo.</source>
        <translation>take the printer out of pause and print again.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>feche a cabeça da impressora e imprima de novo.</source>
        <translation>close the printer head and print again.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>troque o ribbon da impressora e imprima de novo.</source>
        <translation>replace the printer's ribbon and print again.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>veja a fila da impressora no spooler e imprima de novo.</source>
        <translation>check the printer's queue in the spooler and print again.</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../labels/ImpressoraEtiqueta.cpp" line="0"/>
        <source>Nenhuma etiqueta foi impressa.</source>
        <translation>No label was printed.</translation>
    </message>
</context>
<context>
    <name>PaginaCodigo</name>
    <message>
        <source>O layout tem caracteres que o código de página da etiqueta não imprime: %1. Um layout em UTF-8 (^CI28) os imprime.</source>
        <translation>The layout has characters the label's code page cannot print: %1. A UTF-8 layout (^CI28) prints them.</translation>
    </message>
    <message>
        <source>O campo %1 tem caracteres que o código de página da etiqueta não imprime: %2. Um layout em UTF-8 (^CI28) os imprime.</source>
        <translation>Field %1 has characters the label's code page cannot print: %2. A UTF-8 layout (^CI28) prints them.</translation>
    </message>
</context>
</TS>
