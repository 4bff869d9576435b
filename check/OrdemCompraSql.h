#pragma once

#include <QString>
#include <QStringList>

// Pieces of the purchase-order statements that the console and the detail screens share, so the
// joins and the display expressions read the same everywhere. Each screen still assembles its
// own statements, as named constants near the top of its unit.
namespace check::sql {

// "(01) Name" of the order's unit (TO_CHAR(..., '09') without the sign's leading space).
inline const QString kEmpresaDestino =
    QStringLiteral("'(' || to_char(OC.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL");

// Year "/" number.
inline const QString kDocumentoOc =
    QStringLiteral("OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA");

// Supplier code " - " name.
inline const QString kFornecedor =
    QStringLiteral("OC.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL");

// Label of the redispatch situation; NULL and unknown codes read "Aguardando".
inline const QString kRotuloSituacaoRedespacho = QStringLiteral(
    "CASE COALESCE(OC.SITUACAO_REDESPACHO, 'P') WHEN 'F' THEN 'Conferência Física' WHEN 'A' THEN 'Aceito'"
    " WHEN 'R' THEN 'Recusado' WHEN 'C' THEN 'Concluído' ELSE 'Aguardando' END");

// The order with its supplier, its unit and, when it has one, its delivery place.
inline const QStringList kOrigemOrdemCompra = {
    QStringLiteral("  FROM VORAN_MAT.ORDEM_COMPRA OC"),
    QStringLiteral("  JOIN VORAN_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR"),
    QStringLiteral("  JOIN VORAN_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
    QStringLiteral("  LEFT JOIN VORAN_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = OC.SEQUENCIAL_LOCAL_ENTREGA"),
};

// The order's unit, document, dates and supplier, as the console's lists and the check screens'
// headers show them; each line ends with a comma.
inline const QStringList kIdentificacaoOrdem = {
    QStringLiteral("       ") + kEmpresaDestino + QStringLiteral(" AS EMPRESA_DESTINO,"),
    QStringLiteral("       OC.ANO_ORDEM_COMPRA,"),
    QStringLiteral("       OC.NUMERO_ORDEM_COMPRA,"),
    QStringLiteral("       ") + kDocumentoOc + QStringLiteral(" AS DOCUMENTO_OC,"),
    QStringLiteral("       OC.DATA_EMISSAO,"),
    QStringLiteral("       OC.CODIGO_FORNECEDOR,"),
    QStringLiteral("       F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,"),
    QStringLiteral("       ") + kFornecedor + QStringLiteral(" AS FORNECEDOR,"),
    QStringLiteral("       OC.PREVISAO_ENTREGA,"),
};

// Columns of the order that every list of the console carries; ends with a comma, the list's
// own columns follow.
inline const QStringList kColunasOrdemCompra = QStringList{
    QStringLiteral("       OC.CODIGO_EMPRESA,"),
    QStringLiteral("       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,"),
} + kIdentificacaoOrdem + QStringList{
    QStringLiteral("       OC.NUMERO_ORDEM,"),
    QStringLiteral("       OC.DATA_FATURAMENTO,"),
    QStringLiteral("       OC.DIRETA,"),
    QStringLiteral("       OC.OBSERVACAO,"),
    QStringLiteral("       OC.SEQUENCIAL_LOCAL_ENTREGA,"),
    QStringLiteral("       OC.SEQUENCIAL_TRANSPORTADORA,"),
    QStringLiteral("       LE.DESCRICAO_LOCAL AS LOCAL_ENTREGA,"),
};

// The order as the check screens' headers show it. Opens the SELECT and ends with a comma; the
// screen's own columns follow.
inline const QStringList kColunasCabecalho = QStringList{
    QStringLiteral("SELECT OC.CODIGO_EMPRESA,"),
    QStringLiteral("       E.RAZAO_SOCIAL,"),
} + kIdentificacaoOrdem;

// The counted items of an order's checks: what every items list starts with. Opens the SELECT
// and ends with a comma; the screen's own columns follow, then kOrigemItens.
inline const QStringList kColunasItens = {
    QStringLiteral("SELECT I.CODIGO_MATERIAL,"),
    QStringLiteral("       M.NOME AS MATERIAL,"),
    QStringLiteral("       M.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       I.QUANTIDADE_CONFERIDA,"),
    QStringLiteral("       I.ID_ITEM_CONFERENCIA_FISICA_OC,"),
};

// The check items with their material, as I and M.
inline const QStringList kOrigemItens = {
    QStringLiteral("  FROM VORAN_MAT.ITEM_CONFERENCIA_FISICA_OC I"),
    QStringLiteral("  JOIN VORAN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"),
};

// Label of a check's situation; no check yet reads "Aguardando".
inline const QString kRotuloSituacaoConferencia = QStringLiteral(
    "CASE CFOC.SITUACAO WHEN 'F' THEN 'Conferência Física' WHEN 'C' THEN 'Concluído' ELSE 'Aguardando' END");

// An order whose existing checks may be worked on: not a redispatch, or a redispatch accepted
// or concluded.
inline const QString kConferenciaPermitida = QStringLiteral(
    "   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO IN ('A', 'C')))");

// The order's check a detail screen was opened for, joined as CFOC; follows the screen's WHERE.
// With check ID 0 (a console row without a check) it is the order's check that scratch list 1
// does not name: the one the console has just generated.
inline const QStringList kFiltroConferenciaDaOrdem = {
    QStringLiteral("   AND ((COALESCE(CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC), 0) = 0"),
    QStringLiteral("         AND NOT EXISTS (SELECT 1 FROM VORAN.CLAUSULA_IN CI"),
    QStringLiteral("                          WHERE CI.CHAVE = 1 AND CI.NUMERO = CFOC.ID_CONFERENCIA_FISICA_OC))"),
    QStringLiteral("        OR CFOC.ID_CONFERENCIA_FISICA_OC = CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC))"),
    kConferenciaPermitida,
    QStringLiteral("   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
    QStringLiteral("   AND OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"),
};

// Approved orders of one unit due in the console's range. Both ends are midnight: an expected
// delivery with a time of day on the final date falls outside, as the checkers know it.
inline const QStringList kFiltroConsole = {
    QStringLiteral(" WHERE OC.APROVADO = 'S'"),
    QStringLiteral("   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral("   AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM"),
};

} // namespace check::sql
