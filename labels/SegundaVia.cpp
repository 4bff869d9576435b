/*
 * Marks all entries of a box as second copies, records the copy with its reason and station, and
 * can put the marks back afterwards. registrarSegundaVia works inside the label's transaction and
 * hands the earlier marks to anotar, so they travel with the step's notes; desfazerSegundaVia
 * reads them from such notes, under the same keys.
 */
#include <QJsonArray>

#include "labels/PassoEtiqueta.h"
#include "labels/Parametros.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/db/Query.h"

namespace {

// Marks the box as a second copy and gives back the mark each of its entries had.
const QStringList kMarcaSegundaVia{
    QStringLiteral(" with antes as (select id_lote_entrada, segunda_via from voran_pcp.lote_entrada "),
    QStringLiteral("                 where numero_caixa = :numero_caixa for update) "),
    QStringLiteral(" update /*PRG #8214*/ voran_pcp.lote_entrada l "),
    QStringLiteral("    set segunda_via = 1 "),
    QStringLiteral("   from antes a where l.id_lote_entrada = a.id_lote_entrada "),
    QStringLiteral(" returning l.id_lote_entrada, a.segunda_via "),
};

const QStringList kRegistraSegundaVia{
    QStringLiteral(" insert into /*PRG #8214*/ voran_pcp.segunda_via "),
    QStringLiteral("   (id_lote_entrada, id_motivo_segunda_via, estacao) "),
    QStringLiteral(" values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO) "),
    QStringLiteral(" returning id_segunda_via "),
};

// Works entry by entry, since the entries of one box may have had different marks: with 0 and 1
// before, both become 1, and the undo must give back 0 and 1.
const QStringList kRestauraMarca{
    QStringLiteral(" update /*PRG #8214*/ voran_pcp.lote_entrada "),
    QStringLiteral("    set segunda_via = :segunda_via "),
    QStringLiteral("  where id_lote_entrada = :id_lote_entrada "),
};

} // namespace

// Marks the box and records the second copy, noting the marks its entries had.
ResultadoEtiqueta TGeraEtiquetaTesteira::registrarSegundaVia()
{
    QJsonArray marcas;
    {
        db::Query q(dataBaseNameThread);
        q.setSql(kMarcaSegundaVia);
        q.paramByName(QStringLiteral("numero_caixa")).setAsString(etiqueta.numeroCaixa);
        q.open();
        // A box number that matches no entry leaves the list empty: the copy is still recorded,
        // and an undo has no mark to restore.
        for (q.first(); !q.eof(); q.next())
            marcas.append(QJsonObject{{QStringLiteral("id_lote_entrada"), q.fieldByName(QStringLiteral("id_lote_entrada")).asFloat()},
                                      {QStringLiteral("segunda_via"), q.fieldByName(QStringLiteral("segunda_via")).asFloat()}});
    }
    db::Query q(dataBaseNameThread);
    q.setSql(kRegistraSegundaVia);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")), etiqueta.idLoteEntrada);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA")), etiqueta.idMotivoSegundaVia);
    q.paramByName(QStringLiteral("ESTACAO")).setAsString(etiqueta.nomeTerminal);
    // Opened as a query, not just executed, because the insert returns the new record's id.
    q.open();
    // Noted only once both statements have worked; an error before this point rolls the marks back
    // with the transaction, so no undo needs them.
    anotar({{QStringLiteral("marcas"), marcas},
            {QStringLiteral("id_segunda_via"), q.fieldByName(QStringLiteral("id_segunda_via")).asFloat()}});
    return ResultadoEtiqueta::seguir();
}

// A copy that did not print gives the box its earlier mark back; its record of the copy stays.
void desfazerSegundaVia(const QString &alias, const QJsonObject &feito, const QString &)
{
    // Notes without marks give an empty array, and nothing is updated.
    for (const QJsonValue &v : feito.value(QStringLiteral("marcas")).toArray()) {
        const QJsonObject marca = v.toObject();
        db::Query q(alias);
        q.setSql(kRestauraMarca);
        q.paramByName(QStringLiteral("segunda_via")).setAsFloat(marca.value(QStringLiteral("segunda_via")).toDouble());
        // The id went through JSON as a double, which is exact for whole numbers up to 2^53.
        q.paramByName(QStringLiteral("id_lote_entrada")).setAsFloat(marca.value(QStringLiteral("id_lote_entrada")).toDouble());
        q.execSql();
    }
}
