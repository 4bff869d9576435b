<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PainelVisualizacaoEtiqueta</name>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="86"/>
        <source>Não mostrado na imagem:</source>
        <translation>Not shown in the picture:</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="90"/>
        <source>Nada: todos os comandos foram mostrados.</source>
        <translation>Nothing: every command was shown.</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="117"/>
        <source>Nenhuma etiqueta para visualizar.</source>
        <translation>No label to preview.</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="149"/>
        <source>Etiqueta sem imagem</source>
        <translation>Label without a picture</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="151"/>
        <source>%1 dpi, %2 × %3 mm</source>
        <translation>%1 dpi, %2 × %3 mm</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="153"/>
        <source>%1 cópias</source>
        <translation>%1 copies</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="88"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="89"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="90"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="91"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="201"/>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message Shown ******</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="202"/>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical Message ******</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../forms/TF_Global_Form5.cpp" line="37"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="78"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="79"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="80"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="81"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="0"/>
        <source>&amp;Parar as etiquetas restantes</source>
        <translation>&amp;Stop the remaining labels</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="0"/>
        <source>Etiquetas com esta mensagem: %1 de %2</source>
        <translation>Labels with this message: %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="32"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="43"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="48"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="48"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="101"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="130"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="133"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="134"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../forms/TF_Single_Form5.cpp" line="54"/>
        <location filename="../forms/TF_Single_Form5.cpp" line="70"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../forms/TF_Single_Form5.cpp" line="55"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_VisualizarEtiqueta</name>
    <message>
        <location filename="../forms/TF_VisualizarEtiqueta.cpp" line="13"/>
        <source>Visualizar Etiqueta</source>
        <translation>Label Preview</translation>
    </message>
    <message>
        <location filename="../forms/TF_VisualizarEtiqueta.cpp" line="18"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>forms::Dialogs</name>
    <message>
        <location filename="../forms/Dialogs.cpp" line="56"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../forms/Dialogs.cpp" line="57"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../forms/Dialogs.cpp" line="58"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../forms/Dialogs.cpp" line="59"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>forms::EventGuard</name>
    <message>
        <location filename="../forms/EventGuard.cpp" line="65"/>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>forms::CampoNumero</name>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>&quot;%1&quot; não é um número. Digite o valor como %2.</source>
        <translation>&quot;%1&quot; is not a number. Type the value as %2.</translation>
    </message>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>Informe um número inteiro.</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>Informe no máximo %1 casas decimais.</source>
        <translation>Enter at most %1 decimal places.</translation>
    </message>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>Informe um valor entre %1 e %2.</source>
        <translation>Enter a value between %1 and %2.</translation>
    </message>
</context>
</TS>
