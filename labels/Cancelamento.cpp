#include "labels/PassoEtiqueta.h"
#include "labels/RegistroImpressao.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

const QString kZeraMarca = QStringLiteral("SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false)");

} // namespace

// Undoes what the label's journal says ran and marks its record undone, together: in the label's
// own transaction while it is open, else in one of its own. On failure nothing of it is kept and
// the cancellation mark reads 0.
void TGeraEtiquetaTesteira::CancelarImpressao(const QString &motivo)
{
    db::Database &conexao = db::aliases::resolve(dataBaseNameThread);
    const bool propria = !conexao.inTransaction();
    try {
        db::TransactionGuard transacao(conexao);
        desfazerPassos(dataBaseNameThread, m_registro.passos, motivo);
        if (m_registro.gravado())
            marcarEtiquetaDesfeita(dataBaseNameThread, m_registro.id, motivo);
        transacao.commit();
    } catch (...) {
        if (propria) {
            try {
                conexao.executeDirect(kZeraMarca);
            } catch (...) {
            }
        }
        throw;
    }
    m_registro.passos = QJsonArray();
}
