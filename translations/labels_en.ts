<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TGeraEtiquetaTesteira</name>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="0"/>
        <source>Impressão parada: %1 de %2 etiquetas impressas</source>
        <translation>Printing stopped: %1 of %2 labels printed</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="0"/>
        <source>rejeitadas: %1, desfeitas: %2</source>
        <translation>rejected: %1, undone: %2</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="0"/>
        <source>A etiqueta da caixa %1 foi desfeita e as seguintes não foram impressas; se ela saiu, inutilize-a.</source>
        <translation>The label of box %1 was undone and the following ones were not printed; if it came out, destroy it.</translation>
    </message>
    <message>
        <location filename="../labels/ImprimirEtiqueta.cpp" line="13"/>
        <source>Impressora Padrão não localizada !<byte value="xd"/>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta &quot;LPT1&quot;!</source>
        <translation>Default printer not found!<byte value="xd"/>If there is no default printer, install one or print directly to the printer port by selecting, for example, the port &quot;LPT1&quot;!</translation>
    </message>
    <message>
        <location filename="../labels/ImprimirEtiqueta.cpp" line="17"/>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Could not open printer port %1!</translation>
    </message>
    <message>
        <location filename="../labels/LoteAbate.cpp" line="50"/>
        <location filename="../labels/LoteEntrada.cpp" line="303"/>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/></source>
        <translation>Could not generate the box label! <byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="35"/>
        <source>Etiquetas : 1 de %1</source>
        <translation>Labels: 1 of %1</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="62"/>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Labels printed: %1 of %2</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="88"/>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Could not print the pallet label!</translation>
    </message>
    <message>
        <location filename="../labels/ValidarEtiqueta.cpp" line="17"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The factory code must be set in the production line register! Line code =&gt; %1</translation>
    </message>
    <message>
        <location filename="../labels/ValidarEtiqueta.cpp" line="23"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Invalid expiry date (%1)!</translation>
    </message>
    <message>
        <location filename="../labels/ImprimirEtiqueta.cpp" line="30"/>
        <source>Etiqueta não impressa: falha na impressão!</source>
        <translation>Label not printed: printing failed!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa: não foi possível gerar o número da caixa!<byte value="xd"/></source>
        <translation>Label not printed: the box number could not be generated!<byte value="xd"/></translation>
    </message>
    <message>
        <source>a impressora não confirmou a etiqueta da caixa %1: ela foi desfeita; se a etiqueta saiu, inutilize-a</source>
        <translation>the printer did not confirm the label of box %1: it was undone; if the label came out, destroy it</translation>
    </message>
    <message>
        <source>O código de fábrica da linha (%1) não é um número.</source>
        <translation>The factory code of the line (%1) is not a number.</translation>
    </message>
</context>
</TS>
