<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_ConferenciaFisicaRedespachoImprimeEtiqueta</name>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="+194"/>
        <source> informado nos &quot;Parâmetros de Materiais -&gt; aba Geral -&gt; Layout Etiqueta Material&quot;</source>
        <translation> set in &quot;Material Parameters -&gt; General tab -&gt; Material Label Layout&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Impressão de Etiquetas</source>
        <translation>Label Printing</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visualizar</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a primeira etiqueta de cada material marcado, sem imprimir</source>
        <translation>Shows the first label of each ticked material, without printing</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Recepção Física de Material</source>
        <translation>Physical Receipt of Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferido</source>
        <translation>Counted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prefixo 2</source>
        <translation>Prefix 2</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples.</source>
        <translation>Attention! Simple labels cannot take more than one piece.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Informe uma quantidade de peças maior que zero!</source>
        <translation>Enter a number of pieces greater than zero!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not selected!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nenhum Material foi selecionado para impressão!</source>
        <translation>No material was selected for printing!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deseja enviar os dados para impressora?</source>
        <translation>Send the data to the printer?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Impressão enviada!</source>
        <translation>Sent to the printer!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Nenhum Material foi selecionado para visualização!</source>
        <translation>No material was selected for preview!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - %2 | %3 etiqueta(s), %4 peça(s) por etiqueta</source>
        <translation>%1 - %2 | %3 label(s), %4 piece(s) per label</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Não foi possível visualizar a etiqueta deste material:</source>
        <translation>The label of this material could not be previewed:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Atenção! Verifique o Layout %1 - %2</source>
        <translation>Attention! Check layout %1 - %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, ele não foi encontrado.</source>
        <translation>: it was not found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layout (%1 - %2) encontra-se inativo!!</source>
        <translation>Layout (%1 - %2) is inactive!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, ele não possui o parâmetro &quot;QUANTIDADE&quot;.</source>
        <translation>: it has no parameter &quot;QUANTIDADE&quot;.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>O Layout (%1 - %2) encontra-se inválido!</source>
        <translation>Layout (%1 - %2) is invalid!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, ele não possui o campo &quot;codigo_barras&quot;.</source>
        <translation>: it has no field &quot;codigo_barras&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, ele no campo codigo_barras não possui os campos &quot;(2)&quot; e &quot;(Q)&quot;.</source>
        <translation>: its field codigo_barras lacks the parts &quot;(2)&quot; and &quot;(Q)&quot;.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Etiquetas iniciadas: %1.</source>
        <translation>Labels started: %1.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>%v de %m etiquetas</source>
        <translation>%v of %m labels</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>O pedido %1 ainda não tem conferência física: não há quantidades conferidas para etiquetar.</source>
        <translation>Order %1 has no physical check yet: there are no counted quantities to label.</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Nenhum material conferido do pedido %1 tem etiqueta configurada para esta unidade (&quot;Parâmetros de Materiais&quot;: código de barras do material).</source>
        <translation>No counted material of order %1 has a label set up for this unit (&quot;Material Parameters&quot;: the material&apos;s barcode).</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Etiquetas rejeitadas: %1</source>
        <translation>Labels rejected: %1</translation>
    </message>
    <message>
        <location filename="../check/U_ConferenciaFisicaRedespachoImprimeEtiqueta.cpp" line="0"/>
        <source>Impressão concluída: %1 impressa(s), %2 não impressa(s).</source>
        <translation>Printing finished: %1 printed, %2 not printed.</translation>
    </message>
    <message>
        <source>Informe um número inteiro de peças.</source>
        <translation>Enter a whole number of pieces.</translation>
    </message>
    <message>
        <source>Etiquetas a imprimir: %1.</source>
        <translation>Labels to print: %1.</translation>
    </message>
    <message>
        <source>A solicitação passa de %1 etiquetas por causa de:</source>
        <translation>The request is over %1 labels because of:</translation>
    </message>
    <message>
        <source>%1 - %2: %3 etiquetas (%4 %5 conferidos, %6 peça(s) por etiqueta)</source>
        <translation>%1 - %2: %3 labels (%4 %5 counted, %6 piece(s) per label)</translation>
    </message>
</context>
</TS>
