<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>PainelVisualizacaoEtiqueta</name>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="86"/>
        <source>Não mostrado na imagem:</source>
        <translation>No se muestra en la imagen:</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="90"/>
        <source>Nada: todos os comandos foram mostrados.</source>
        <translation>Nada: se mostraron todos los comandos.</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="117"/>
        <source>Nenhuma etiqueta para visualizar.</source>
        <translation>Ninguna etiqueta para visualizar.</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="149"/>
        <source>Etiqueta sem imagem</source>
        <translation>Etiqueta sin imagen</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="151"/>
        <source>%1 dpi, %2 × %3 mm</source>
        <translation>%1 ppp, %2 × %3 mm</translation>
    </message>
    <message>
        <location filename="../forms/PainelVisualizacaoEtiqueta.cpp" line="153"/>
        <source>%1 cópias</source>
        <translation>%1 copias</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="88"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="89"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="90"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="91"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="201"/>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje Mostrado ******</translation>
    </message>
    <message>
        <location filename="../forms/TF_Erro.cpp" line="202"/>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje Técnico ******</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../forms/TF_Global_Form5.cpp" line="37"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="78"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="79"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="80"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="81"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="0"/>
        <source>&amp;Parar as etiquetas restantes</source>
        <translation>&amp;Detener las etiquetas restantes</translation>
    </message>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="0"/>
        <source>Etiquetas com esta mensagem: %1 de %2</source>
        <translation>Etiquetas con este mensaje: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="32"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="43"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="48"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="48"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="101"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="130"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="133"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../forms/TF_ProcessarContabilizacaoInconsistencia.cpp" line="134"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../forms/TF_Single_Form5.cpp" line="54"/>
        <location filename="../forms/TF_Single_Form5.cpp" line="70"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../forms/TF_Single_Form5.cpp" line="55"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_VisualizarEtiqueta</name>
    <message>
        <location filename="../forms/TF_VisualizarEtiqueta.cpp" line="13"/>
        <source>Visualizar Etiqueta</source>
        <translation>Visualizar Etiqueta</translation>
    </message>
    <message>
        <location filename="../forms/TF_VisualizarEtiqueta.cpp" line="18"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>forms::Dialogs</name>
    <message>
        <location filename="../forms/Dialogs.cpp" line="56"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../forms/Dialogs.cpp" line="57"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../forms/Dialogs.cpp" line="58"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../forms/Dialogs.cpp" line="59"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>forms::EventGuard</name>
    <message>
        <location filename="../forms/EventGuard.cpp" line="65"/>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>forms::CampoNumero</name>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>&quot;%1&quot; não é um número. Digite o valor como %2.</source>
        <translation>&quot;%1&quot; no es un número. Escriba el valor como %2.</translation>
    </message>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>Informe um número inteiro.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>Informe no máximo %1 casas decimais.</source>
        <translation>Use como máximo %1 decimales.</translation>
    </message>
    <message>
        <location filename="../forms/CampoNumero.cpp" line="0"/>
        <source>Informe um valor entre %1 e %2.</source>
        <translation>Escriba un valor entre %1 y %2.</translation>
    </message>
</context>
</TS>
