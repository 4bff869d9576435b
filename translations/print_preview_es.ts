<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LabelPreview</name>
    <message>
        <source>Campo sem ^FS no fim da etiqueta</source>
        <translation>Campo sin ^FS al final de la etiqueta</translation>
    </message>
    <message>
        <source>Campos fora da etiqueta não foram desenhados</source>
        <translation>Los campos fuera de la etiqueta no se dibujaron</translation>
    </message>
    <message>
        <source>Comando incompleto no fim do texto (posição %1)</source>
        <translation>Comando incompleto al final del texto (posición %1)</translation>
    </message>
    <message>
        <source>Comando não mostrado: %1</source>
        <translation>Comando no mostrado: %1</translation>
    </message>
    <message>
        <source>Comprimento da etiqueta %1 pontos reduzido a %2</source>
        <translation>Largo de la etiqueta de %1 puntos reducido a %2</translation>
    </message>
    <message>
        <source>Conjunto de caracteres ^CI%1 mostrado como ^CI0</source>
        <translation>Juego de caracteres ^CI%1 mostrado como ^CI0</translation>
    </message>
    <message>
        <source>Texto em %1: bytes que não são UTF-8, mas a etiqueta diz ^CI28</source>
        <translation>Texto en %1: bytes que no son UTF-8, pero la etiqueta dice ^CI28</translation>
    </message>
    <message>
        <source>Texto em %1: &quot;%2&quot; em UTF-8, mas a etiqueta não diz ^CI28</source>
        <translation>Texto en %1: &quot;%2&quot; en UTF-8, pero la etiqueta no dice ^CI28</translation>
    </message>
    <message>
        <source>Texto em %1: a fonte da impressora não desenha %2</source>
        <translation>Texto en %1: la fuente de la impresora no dibuja %2</translation>
    </message>
    <message>
        <source>Código de barras ^%1 não gerado: %2</source>
        <translation>Código de barras ^%1 no generado: %2</translation>
    </message>
    <message>
        <source>Dados do campo cortados em %1 bytes</source>
        <translation>Datos del campo cortados en %1 bytes</translation>
    </message>
    <message>
        <source>Etiqueta sem ^XA</source>
        <translation>Etiqueta sin ^XA</translation>
    </message>
    <message>
        <source>Etiqueta sem ^XZ</source>
        <translation>Etiqueta sin ^XZ</translation>
    </message>
    <message>
        <source>Fonte %1 desconhecida, mostrada como a fonte 0</source>
        <translation>Fuente %1 desconocida, mostrada como la fuente 0</translation>
    </message>
    <message>
        <source>Largura da etiqueta %1 pontos reduzida a %2</source>
        <translation>Ancho de la etiqueta de %1 puntos reducido a %2</translation>
    </message>
    <message>
        <source>Mais de %1 códigos de barras: o restante não foi desenhado</source>
        <translation>Más de %1 códigos de barras: el resto no se dibujó</translation>
    </message>
    <message>
        <source>Mais de %1 elementos: o restante não foi desenhado</source>
        <translation>Más de %1 elementos: el resto no se dibujó</translation>
    </message>
    <message>
        <source>Mais de %1 etiquetas: as demais não foram desenhadas</source>
        <translation>Más de %1 etiquetas: las demás no se dibujaron</translation>
    </message>
    <message>
        <source>Resolução %1 dpi não suportada; usada %2</source>
        <translation>Resolución de %1 dpi no admitida; se usó %2</translation>
    </message>
    <message>
        <source>Tamanho %1 reduzido a %2 pontos (%3)</source>
        <translation>Tamaño %1 reducido a %2 puntos (%3)</translation>
    </message>
    <message>
        <source>Texto com mais de %1 comandos: o restante não foi lido</source>
        <translation>Texto con más de %1 comandos: el resto no se leyó</translation>
    </message>
    <message>
        <source>Texto sem etiqueta (^XA ... ^XZ)</source>
        <translation>Texto sin etiqueta (^XA ... ^XZ)</translation>
    </message>
    <message>
        <source>caractere não numérico '%1'</source>
        <translation>carácter no numérico '%1'</translation>
    </message>
    <message>
        <source>caractere '%1' não permitido</source>
        <translation>carácter '%1' no permitido</translation>
    </message>
    <message>
        <source>dígito verificador '%1' errado, o certo é '%2'</source>
        <translation>dígito verificador '%1' erróneo, el correcto es '%2'</translation>
    </message>
    <message>
        <source>mês '%1' inválido</source>
        <translation>mes '%1' inválido</translation>
    </message>
    <message>
        <source>dia '%1' inválido</source>
        <translation>día '%1' inválido</translation>
    </message>
    <message>
        <source>hora '%1' inválida</source>
        <translation>hora '%1' inválida</translation>
    </message>
    <message>
        <source>minutos '%1' inválidos</source>
        <translation>minutos '%1' inválidos</translation>
    </message>
    <message>
        <source>segundos '%1' inválidos</source>
        <translation>segundos '%1' inválidos</translation>
    </message>
    <message>
        <source>código de país '%1' desconhecido</source>
        <translation>código de país '%1' desconocido</translation>
    </message>
    <message>
        <source>código de moeda '%1' desconhecido</source>
        <translation>código de moneda '%1' desconocido</translation>
    </message>
    <message>
        <source>comprimento %1 não permitido</source>
        <translation>longitud %1 no permitida</translation>
    </message>
    <message>
        <source>AI desconhecido</source>
        <translation>AI desconocido</translation>
    </message>
    <message>
        <source>sem dados</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>os dados não começam com um AI entre parênteses</source>
        <translation>los datos no empiezan con un AI entre paréntesis</translation>
    </message>
    <message>
        <source>parênteses sem par</source>
        <translation>paréntesis sin pareja</translation>
    </message>
    <message>
        <source>AI inválido entre os parênteses</source>
        <translation>AI inválido entre los paréntesis</translation>
    </message>
    <message>
        <source>caracteres que o GS1 não permite</source>
        <translation>caracteres que GS1 no permite</translation>
    </message>
    <message>
        <source>posição %1: %2</source>
        <translation>posición %1: %2</translation>
    </message>
    <message>
        <source>dados GS1 &quot;%1&quot;: %2</source>
        <translation>datos GS1 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>AI (%1) &quot;%2&quot;: %3</source>
        <translation>AI (%1) &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Código GS1 ^%1 em %2,%3: %4</source>
        <translation>Código GS1 ^%1 en %2,%3: %4</translation>
    </message>
</context>
</TS>
