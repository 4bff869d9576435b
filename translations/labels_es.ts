<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TGeraEtiquetaTesteira</name>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="0"/>
        <source>Impressão parada: %1 de %2 etiquetas impressas</source>
        <translation>Impresión detenida: %1 de %2 etiquetas impresas</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="0"/>
        <source>rejeitadas: %1, desfeitas: %2</source>
        <translation>rechazadas: %1, deshechas: %2</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="0"/>
        <source>A etiqueta da caixa %1 foi desfeita e as seguintes não foram impressas; se ela saiu, inutilize-a.</source>
        <translation>La etiqueta de la caja %1 fue deshecha y las siguientes no se imprimieron; si salió, inutilícela.</translation>
    </message>
    <message>
        <location filename="../labels/ImprimirEtiqueta.cpp" line="13"/>
        <source>Impressora Padrão não localizada !<byte value="xd"/>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta &quot;LPT1&quot;!</source>
        <translation>¡Impresora predeterminada no encontrada!<byte value="xd"/>Si no hay una impresora predeterminada, instale una o imprima directamente en el puerto de la impresora eligiendo, por ejemplo, el puerto &quot;LPT1&quot;.</translation>
    </message>
    <message>
        <location filename="../labels/ImprimirEtiqueta.cpp" line="17"/>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡No se pudo abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <location filename="../labels/LoteAbate.cpp" line="50"/>
        <location filename="../labels/LoteEntrada.cpp" line="303"/>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/></source>
        <translation>¡No se pudo generar la etiqueta de caja! <byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="35"/>
        <source>Etiquetas : 1 de %1</source>
        <translation>Etiquetas: 1 de %1</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="62"/>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Etiquetas impresas: %1 de %2</translation>
    </message>
    <message>
        <location filename="../labels/PassosSincronizados.cpp" line="88"/>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡No se pudo imprimir la etiqueta de palé!</translation>
    </message>
    <message>
        <location filename="../labels/ValidarEtiqueta.cpp" line="17"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Hay que configurar el código de fábrica en el registro de líneas de producción! Código de línea =&gt; %1</translation>
    </message>
    <message>
        <location filename="../labels/ValidarEtiqueta.cpp" line="23"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡Fecha de vencimiento (%1) no válida!</translation>
    </message>
    <message>
        <location filename="../labels/ImprimirEtiqueta.cpp" line="30"/>
        <source>Etiqueta não impressa: falha na impressão!</source>
        <translation>Etiqueta no impresa: ¡falló la impresión!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa: não foi possível gerar o número da caixa!<byte value="xd"/></source>
        <translation>Etiqueta no impresa: ¡no fue posible generar el número de la caja!<byte value="xd"/></translation>
    </message>
    <message>
        <source>a impressora não confirmou a etiqueta da caixa %1: ela foi desfeita; se a etiqueta saiu, inutilize-a</source>
        <translation>la impresora no confirmó la etiqueta de la caja %1: fue deshecha; si la etiqueta salió, inutilícela</translation>
    </message>
    <message>
        <source>O código de fábrica da linha (%1) não é um número.</source>
        <translation>El código de fábrica de la línea (%1) no es un número.</translation>
    </message>
</context>
</TS>
