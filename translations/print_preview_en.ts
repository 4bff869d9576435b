<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LabelPreview</name>
    <message>
        <source>Campo sem ^FS no fim da etiqueta</source>
        <translation>Field without ^FS at the end of the label</translation>
    </message>
    <message>
        <source>Campos fora da etiqueta não foram desenhados</source>
        <translation>Fields outside the label were not drawn</translation>
    </message>
    <message>
        <source>Comando incompleto no fim do texto (posição %1)</source>
        <translation>Incomplete command at the end of the text (position %1)</translation>
    </message>
    <message>
        <source>Comando não mostrado: %1</source>
        <translation>Command not shown: %1</translation>
    </message>
    <message>
        <source>Comprimento da etiqueta %1 pontos reduzido a %2</source>
        <translation>Label length of %1 dots reduced to %2</translation>
    </message>
    <message>
        <source>Conjunto de caracteres ^CI%1 mostrado como ^CI0</source>
        <translation>Character set ^CI%1 shown as ^CI0</translation>
    </message>
    <message>
        <source>Texto em %1: bytes que não são UTF-8, mas a etiqueta diz ^CI28</source>
        <translation>Text at %1: bytes that are not UTF-8, but the label says ^CI28</translation>
    </message>
    <message>
        <source>Texto em %1: &quot;%2&quot; em UTF-8, mas a etiqueta não diz ^CI28</source>
        <translation>Text at %1: &quot;%2&quot; in UTF-8, but the label does not say ^CI28</translation>
    </message>
    <message>
        <source>Texto em %1: a fonte da impressora não desenha %2</source>
        <translation>Text at %1: the printer's font cannot draw %2</translation>
    </message>
    <message>
        <source>Código de barras ^%1 não gerado: %2</source>
        <translation>Barcode ^%1 not generated: %2</translation>
    </message>
    <message>
        <source>Dados do campo cortados em %1 bytes</source>
        <translation>Field data cut at %1 bytes</translation>
    </message>
    <message>
        <source>Etiqueta sem ^XA</source>
        <translation>Label without ^XA</translation>
    </message>
    <message>
        <source>Etiqueta sem ^XZ</source>
        <translation>Label without ^XZ</translation>
    </message>
    <message>
        <source>Fonte %1 desconhecida, mostrada como a fonte 0</source>
        <translation>Unknown font %1, shown as font 0</translation>
    </message>
    <message>
        <source>Largura da etiqueta %1 pontos reduzida a %2</source>
        <translation>Label width of %1 dots reduced to %2</translation>
    </message>
    <message>
        <source>Mais de %1 códigos de barras: o restante não foi desenhado</source>
        <translation>More than %1 barcodes: the rest was not drawn</translation>
    </message>
    <message>
        <source>Mais de %1 elementos: o restante não foi desenhado</source>
        <translation>More than %1 elements: the rest was not drawn</translation>
    </message>
    <message>
        <source>Mais de %1 etiquetas: as demais não foram desenhadas</source>
        <translation>More than %1 labels: the others were not drawn</translation>
    </message>
    <message>
        <source>Resolução %1 dpi não suportada; usada %2</source>
        <translation>Resolution of %1 dpi not supported; %2 used</translation>
    </message>
    <message>
        <source>Tamanho %1 reduzido a %2 pontos (%3)</source>
        <translation>Size %1 reduced to %2 dots (%3)</translation>
    </message>
    <message>
        <source>Texto com mais de %1 comandos: o restante não foi lido</source>
        <translation>Text with more than %1 commands: the rest was not read</translation>
    </message>
    <message>
        <source>Texto sem etiqueta (^XA ... ^XZ)</source>
        <translation>Text without a label (^XA ... ^XZ)</translation>
    </message>
    <message>
        <source>caractere não numérico '%1'</source>
        <translation>non-numeric character '%1'</translation>
    </message>
    <message>
        <source>caractere '%1' não permitido</source>
        <translation>character '%1' not allowed</translation>
    </message>
    <message>
        <source>dígito verificador '%1' errado, o certo é '%2'</source>
        <translation>wrong check digit '%1', it should be '%2'</translation>
    </message>
    <message>
        <source>mês '%1' inválido</source>
        <translation>invalid month '%1'</translation>
    </message>
    <message>
        <source>dia '%1' inválido</source>
        <translation>invalid day '%1'</translation>
    </message>
    <message>
        <source>hora '%1' inválida</source>
        <translation>invalid hour '%1'</translation>
    </message>
    <message>
        <source>minutos '%1' inválidos</source>
        <translation>invalid minutes '%1'</translation>
    </message>
    <message>
        <source>segundos '%1' inválidos</source>
        <translation>invalid seconds '%1'</translation>
    </message>
    <message>
        <source>código de país '%1' desconhecido</source>
        <translation>unknown country code '%1'</translation>
    </message>
    <message>
        <source>código de moeda '%1' desconhecido</source>
        <translation>unknown currency code '%1'</translation>
    </message>
    <message>
        <source>comprimento %1 não permitido</source>
        <translation>length %1 not allowed</translation>
    </message>
    <message>
        <source>AI desconhecido</source>
        <translation>unknown AI</translation>
    </message>
    <message>
        <source>sem dados</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>os dados não começam com um AI entre parênteses</source>
        <translation>the data does not start with an AI in parentheses</translation>
    </message>
    <message>
        <source>parênteses sem par</source>
        <translation>unmatched parentheses</translation>
    </message>
    <message>
        <source>AI inválido entre os parênteses</source>
        <translation>invalid AI in the parentheses</translation>
    </message>
    <message>
        <source>caracteres que o GS1 não permite</source>
        <translation>characters GS1 does not allow</translation>
    </message>
    <message>
        <source>posição %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
    <message>
        <source>dados GS1 &quot;%1&quot;: %2</source>
        <translation>GS1 data &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>AI (%1) &quot;%2&quot;: %3</source>
        <translation>AI (%1) &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Código GS1 ^%1 em %2,%3: %4</source>
        <translation>GS1 code ^%1 at %2,%3: %4</translation>
    </message>
</context>
</TS>
