<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_ConferenciaFisicaRedespachoImprimeEtiqueta</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="+194"/>
        <source> informado nos &quot;Parâmetros de Materiais -&gt; aba Geral -&gt; Layout Etiqueta Material&quot;</source>
        <translation> indicado en &quot;Parámetros de Materiales -&gt; pestaña General -&gt; Diseño de Etiqueta de Material&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Impressão de Etiquetas</source>
        <translation>Impresión de Etiquetas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visualizar</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a primeira etiqueta de cada material marcado, sem imprimir</source>
        <translation>Muestra la primera etiqueta de cada material marcado, sin imprimir</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Recepção Física de Material</source>
        <translation>Recepción Física de Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferido</source>
        <translation>Verificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefixo 2</source>
        <translation>Prefijo 2</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples.</source>
        <translation>¡Atención! Las etiquetas simples no admiten más de una pieza.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Informe uma quantidade de peças maior que zero!</source>
        <translation>¡Indique una cantidad de piezas mayor que cero!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nenhum Material foi selecionado para impressão!</source>
        <translation>¡No se seleccionó ningún material para imprimir!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deseja enviar os dados para impressora?</source>
        <translation>¿Desea enviar los datos a la impresora?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Impressão enviada!</source>
        <translation>¡Impresión enviada!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Nenhum Material foi selecionado para visualização!</source>
        <translation>¡No se seleccionó ningún material para visualizar!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - %2 | %3 etiqueta(s), %4 peça(s) por etiqueta</source>
        <translation>%1 - %2 | %3 etiqueta(s), %4 pieza(s) por etiqueta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Não foi possível visualizar a etiqueta deste material:</source>
        <translation>No fue posible visualizar la etiqueta de este material:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Atenção! Verifique o Layout %1 - %2</source>
        <translation>¡Atención! Verifique el diseño %1 - %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, ele não foi encontrado.</source>
        <translation>: no se encontró.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layout (%1 - %2) encontra-se inativo!!</source>
        <translation>¡El diseño (%1 - %2) está inactivo!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, ele não possui o parâmetro &quot;QUANTIDADE&quot;.</source>
        <translation>: no tiene el parámetro &quot;QUANTIDADE&quot;.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>O Layout (%1 - %2) encontra-se inválido!</source>
        <translation>¡El diseño (%1 - %2) no es válido!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, ele não possui o campo &quot;codigo_barras&quot;.</source>
        <translation>: no tiene el campo &quot;codigo_barras&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, ele no campo codigo_barras não possui os campos &quot;(2)&quot; e &quot;(Q)&quot;.</source>
        <translation>: su campo codigo_barras no tiene las partes &quot;(2)&quot; y &quot;(Q)&quot;.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Etiquetas iniciadas: %1.</source>
        <translation>Etiquetas iniciadas: %1.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>%v de %m etiquetas</source>
        <translation>%v de %m etiquetas</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>O pedido %1 ainda não tem conferência física: não há quantidades conferidas para etiquetar.</source>
        <translation>El pedido %1 todavía no tiene verificación física: no hay cantidades verificadas para etiquetar.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Nenhum material conferido do pedido %1 tem etiqueta configurada para esta unidade (&quot;Parâmetros de Materiais&quot;: código de barras do material).</source>
        <translation>Ningún material verificado del pedido %1 tiene etiqueta configurada para esta unidad (&quot;Parámetros de Materiales&quot;: código de barras del material).</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Etiquetas rejeitadas: %1</source>
        <translation>Etiquetas rechazadas: %1</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Impressão concluída: %1 impressa(s), %2 não impressa(s).</source>
        <translation>Impresión concluida: %1 impresa(s), %2 no impresa(s).</translation>
    </message>
    <message>
        <source>Informe um número inteiro de peças.</source>
        <translation>Escriba un número entero de piezas.</translation>
    </message>
    <message>
        <source>Etiquetas a imprimir: %1.</source>
        <translation>Etiquetas por imprimir: %1.</translation>
    </message>
    <message>
        <source>A solicitação passa de %1 etiquetas por causa de:</source>
        <translation>La solicitud supera las %1 etiquetas por:</translation>
    </message>
    <message>
        <source>%1 - %2: %3 etiquetas (%4 %5 conferidos, %6 peça(s) por etiqueta)</source>
        <translation>%1 - %2: %3 etiquetas (%4 %5 verificados, %6 pieza(s) por etiqueta)</translation>
    </message>
</context>
</TS>
