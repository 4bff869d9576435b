<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>soap</name>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="64"/>
        <source>Resposta SOAP com aninhamento excessivo.</source>
        <translation>SOAP response nested too deeply.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="68"/>
        <source>Referência %1 não encontrada na resposta.</source>
        <translation>Reference %1 not found in the response.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="91"/>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="132"/>
        <source>Tipo %1 (%2) não registrado.</source>
        <translation>Type %1 (%2) is not registered.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="98"/>
        <source>Valor &quot;%1&quot; inválido para a enumeração %2.</source>
        <translation>Invalid value &quot;%1&quot; for enumeration %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="136"/>
        <source>Referência não encontrada na resposta.</source>
        <translation>Reference not found in the response.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="168"/>
        <source>A resposta não é um envelope SOAP.</source>
        <translation>The response is not a SOAP envelope.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="171"/>
        <source>A resposta SOAP está vazia.</source>
        <translation>The SOAP response is empty.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="175"/>
        <source>Resposta inesperada %1 para a operação %2.</source>
        <translation>Unexpected response %1 to operation %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeReader.cpp" line="207"/>
        <source>A resposta da operação %1 não traz o resultado.</source>
        <translation>The response to operation %1 carries no result.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="36"/>
        <source>A operação %1 não recebe o parâmetro %2.</source>
        <translation>Operation %1 takes no parameter %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="64"/>
        <source>Falta o parâmetro %1 da operação %2.</source>
        <translation>Parameter %1 of operation %2 is missing.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="104"/>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="195"/>
        <source>O elemento %1 não aceita valor nulo.</source>
        <translation>Element %1 does not accept a null value.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="109"/>
        <source>Falta o valor do elemento %1.</source>
        <translation>The value of element %1 is missing.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="148"/>
        <source>O elemento %1 espera um objeto do tipo %2.</source>
        <translation>Element %1 expects an object of type %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="156"/>
        <source>O elemento %1 espera uma lista.</source>
        <translation>Element %1 expects a list.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="164"/>
        <source>O elemento %1 espera um texto XML.</source>
        <translation>Element %1 expects XML text.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="174"/>
        <source>Objeto aninhado demais para ser enviado.</source>
        <translation>Object nested too deeply to be sent.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="185"/>
        <source>Falta o membro %1 do tipo %2.</source>
        <translation>Member %1 of type %2 is missing.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="231"/>
        <source>Valor inválido para a enumeração %1.</source>
        <translation>Invalid value for enumeration %1.</translation>
    </message>
    <message>
        <location filename="../platform/soap/EnvelopeWriter.cpp" line="249"/>
        <source>Conteúdo XML inválido: %1</source>
        <translation>Invalid XML content: %1</translation>
    </message>
    <message>
        <location filename="../platform/soap/Remotable.cpp" line="49"/>
        <source>O tipo %1 não tem o membro %2.</source>
        <translation>Type %1 has no member %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/Remotable.cpp" line="58"/>
        <location filename="../platform/soap/Remotable.cpp" line="67"/>
        <source>Valor incompatível com o membro %1 do tipo %2.</source>
        <translation>Value does not fit member %1 of type %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/SoapError.cpp" line="8"/>
        <source>O serviço retornou uma falha (%1): %2</source>
        <translation>The service returned a fault (%1): %2</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlText.cpp" line="24"/>
        <source>O texto contém um caractere que o XML não admite (U+%1).</source>
        <translation>The text contains a character XML does not allow (U+%1).</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlText.cpp" line="56"/>
        <source>Codificação %1 não suportada.</source>
        <translation>Encoding %1 is not supported.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlTree.cpp" line="75"/>
        <source>Mensagem SOAP com declaração de tipo de documento.</source>
        <translation>SOAP message with a document type declaration.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlTree.cpp" line="78"/>
        <source>Mensagem SOAP com aninhamento excessivo.</source>
        <translation>SOAP message nested too deeply.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XmlTree.cpp" line="118"/>
        <source>Mensagem SOAP inválida (linha %1): %2</source>
        <translation>Invalid SOAP message (line %1): %2</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsdSimple.cpp" line="54"/>
        <source>Tipo XML %1 não suportado.</source>
        <translation>XML type %1 is not supported.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsdSimple.cpp" line="78"/>
        <source>Valor incompatível com o tipo XML %1.</source>
        <translation>Value does not fit XML type %1.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsdSimple.cpp" line="83"/>
        <location filename="../platform/soap/XsValues.cpp" line="16"/>
        <source>Valor &quot;%1&quot; inválido para o tipo %2.</source>
        <translation>Invalid value &quot;%1&quot; for type %2.</translation>
    </message>
    <message>
        <location filename="../platform/soap/XsValues.cpp" line="98"/>
        <source>Data e hora inválida.</source>
        <translation>Invalid date and time.</translation>
    </message>
</context>
</TS>
