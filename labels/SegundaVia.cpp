#include "labels/Parametros.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/db/Query.h"

namespace {

const QStringList kMarcaSegundaVia{
    QStringLiteral(" update /*PRG #8214*/ voran_pcp.lote_entrada "),
    QStringLiteral("    set segunda_via = :segunda_via "),
    QStringLiteral("  where numero_caixa = :numero_caixa "),
};

const QStringList kRegistraSegundaVia{
    QStringLiteral(" insert into /*PRG #8214*/ voran_pcp.segunda_via "),
    QStringLiteral("   (id_lote_entrada, id_motivo_segunda_via, estacao) "),
    QStringLiteral(" values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO) "),
    QStringLiteral(" returning id_segunda_via "),
};

} // namespace

// Marks the box as a second copy (1) or takes the mark back after a failed print (0).
void TGeraEtiquetaTesteira::marcarSegundaVia(int segundaVia)
{
    db::Query q(dataBaseNameThread);
    q.setSql(kMarcaSegundaVia);
    q.paramByName(QStringLiteral("segunda_via")).setAsInteger(segundaVia);
    q.paramByName(QStringLiteral("numero_caixa")).setAsString(etiqueta.numeroCaixa);
    q.execSql();
}

// Marks the box and records the second copy; undoing the label takes both back.
ResultadoEtiqueta TGeraEtiquetaTesteira::registrarSegundaVia()
{
    m_emCurso.segundaVia = true;
    marcarSegundaVia(1);
    db::Query q(dataBaseNameThread);
    q.setSql(kRegistraSegundaVia);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")), etiqueta.idLoteEntrada);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA")), etiqueta.idMotivoSegundaVia);
    q.paramByName(QStringLiteral("ESTACAO")).setAsString(etiqueta.nomeTerminal);
    q.open();
    m_emCurso.idSegundaVia = q.fieldByName(QStringLiteral("id_segunda_via")).value();
    return ResultadoEtiqueta::seguir();
}
