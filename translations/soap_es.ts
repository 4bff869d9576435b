<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>soap</name>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="64"/>
        <source>Resposta SOAP com aninhamento excessivo.</source>
        <translation>Respuesta SOAP con anidamiento excesivo.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="68"/>
        <source>Referência %1 não encontrada na resposta.</source>
        <translation>Referencia %1 no encontrada en la respuesta.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="91"/>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="132"/>
        <source>Tipo %1 (%2) não registrado.</source>
        <translation>Tipo %1 (%2) no registrado.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="98"/>
        <source>Valor &quot;%1&quot; inválido para a enumeração %2.</source>
        <translation>Valor &quot;%1&quot; inválido para la enumeración %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="136"/>
        <source>Referência não encontrada na resposta.</source>
        <translation>Referencia no encontrada en la respuesta.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="168"/>
        <source>A resposta não é um envelope SOAP.</source>
        <translation>La respuesta no es un sobre SOAP.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="171"/>
        <source>A resposta SOAP está vazia.</source>
        <translation>La respuesta SOAP está vacía.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="175"/>
        <source>Resposta inesperada %1 para a operação %2.</source>
        <translation>Respuesta inesperada %1 para la operación %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="207"/>
        <source>A resposta da operação %1 não traz o resultado.</source>
        <translation>La respuesta de la operación %1 no trae el resultado.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="36"/>
        <source>A operação %1 não recebe o parâmetro %2.</source>
        <translation>La operación %1 no recibe el parámetro %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="64"/>
        <source>Falta o parâmetro %1 da operação %2.</source>
        <translation>Falta el parámetro %1 de la operación %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="104"/>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="195"/>
        <source>O elemento %1 não aceita valor nulo.</source>
        <translation>El elemento %1 no acepta valor nulo.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="109"/>
        <source>Falta o valor do elemento %1.</source>
        <translation>Falta el valor del elemento %1.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="148"/>
        <source>O elemento %1 espera um objeto do tipo %2.</source>
        <translation>El elemento %1 espera un objeto del tipo %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="156"/>
        <source>O elemento %1 espera uma lista.</source>
        <translation>El elemento %1 espera una lista.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="164"/>
        <source>O elemento %1 espera um texto XML.</source>
        <translation>El elemento %1 espera un texto XML.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="174"/>
        <source>Objeto aninhado demais para ser enviado.</source>
        <translation>Objeto demasiado anidado para ser enviado.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="185"/>
        <source>Falta o membro %1 do tipo %2.</source>
        <translation>Falta el miembro %1 del tipo %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="231"/>
        <source>Valor inválido para a enumeração %1.</source>
        <translation>Valor inválido para la enumeración %1.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="249"/>
        <source>Conteúdo XML inválido: %1</source>
        <translation>Contenido XML inválido: %1</translation>
    </message>
    <message>
        <location filename="../platform/soap/Remotable.cpp" line="49"/>
        <source>O tipo %1 não tem o membro %2.</source>
        <translation>El tipo %1 no tiene el miembro %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/Remotable.cpp" line="58"/>
        <location filename="../platform/soap/Remotable.cpp" line="67"/>
        <source>Valor incompatível com o membro %1 do tipo %2.</source>
        <translation>Valor incompatible con el miembro %1 del tipo %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/SoapError.cpp" line="8"/>
        <source>O serviço retornou uma falha (%1): %2</source>
        <translation>El servicio devolvió una falla (%1): %2</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlText.cpp" line="24"/>
        <source>O texto contém um caractere que o XML não admite (U+%1).</source>
        <translation>El texto contiene un carácter que XML no admite (U+%1).</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlText.cpp" line="56"/>
        <source>Codificação %1 não suportada.</source>
        <translation>Codificación %1 no soportada.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlTree.cpp" line="75"/>
        <source>Mensagem SOAP com declaração de tipo de documento.</source>
        <translation>Mensaje SOAP con declaración de tipo de documento.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlTree.cpp" line="78"/>
        <source>Mensagem SOAP com aninhamento excessivo.</source>
        <translation>Mensaje SOAP con anidamiento excesivo.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlTree.cpp" line="118"/>
        <source>Mensagem SOAP inválida (linha %1): %2</source>
        <translation>Mensaje SOAP inválido (línea %1): %2</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsdSimple.cpp" line="54"/>
        <source>Tipo XML %1 não suportado.</source>
        <translation>Tipo XML %1 no soportado.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsdSimple.cpp" line="78"/>
        <source>Valor incompatível com o tipo XML %1.</source>
        <translation>Valor incompatible con el tipo XML %1.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsdSimple.cpp" line="83"/>
        <location filename="../platform/soap/XsValues.cpp" line="16"/>
        <source>Valor &quot;%1&quot; inválido para o tipo %2.</source>
        <translation>Valor &quot;%1&quot; inválido para el tipo %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsValues.cpp" line="98"/>
        <source>Data e hora inválida.</source>
        <translation>Fecha y hora inválida.</translation>
    </message>
</context>
</TS>
