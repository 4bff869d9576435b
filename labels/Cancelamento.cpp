#include "labels/Cancelamento.h"

#include <optional>

#include "labels/Parametros.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

const QStringList kLiberaPrateleira{
    QStringLiteral(" UPDATE /*PRG #8214*/ voran_pcp.item_prateleira "),
    QStringLiteral("    SET id_lote_entrada = null "),
    QStringLiteral("  WHERE id_lote_entrada = :id_lote_entrada "),
};

const QStringList kExcluiLoteEntrada{
    QStringLiteral("DO $$ /*PRG #8214*/"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '1', false);"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_motivo_nao_impressao', :motivo, false);"),
    QStringLiteral("  DELETE FROM voran_pcp.lote_entrada WHERE id_lote_entrada = :id_lote_entrada;"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);"),
    QStringLiteral("EXCEPTION WHEN OTHERS THEN"),
    QStringLiteral("  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);"),
    QStringLiteral("  RAISE;"),
    QStringLiteral("END $$"),
};

const QStringList kRestauraReprocessado{
    QStringLiteral("DO $$ /*PRG #8214*/"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  UPDATE voran_pcp.lote_entrada"),
    QStringLiteral("     SET reprocessamento = 0, cancelado = 0"),
    QStringLiteral("   WHERE id_lote_entrada = :id_lote_entrada;"),
    QStringLiteral("  DELETE FROM voran_pcp.conta_corrente_lote"),
    QStringLiteral("   WHERE id_conta_corrente_lote = (SELECT max(c.id_conta_corrente_lote)"),
    QStringLiteral("                                     FROM voran_pcp.conta_corrente_lote c"),
    QStringLiteral("                                    WHERE c.id_lote_entrada = :id_lote_entrada"),
    QStringLiteral("                                      AND c.data_criacao BETWEEN date_trunc('day', LOCALTIMESTAMP(0))"),
    QStringLiteral("                                                             AND date_trunc('day', LOCALTIMESTAMP(0)) + interval '0.99999 day');"),
    QStringLiteral("END $$"),
};

const QStringList kDesfazSegundaVia{
    QStringLiteral("DO $$ /*PRG #8214*/"),
    QStringLiteral("BEGIN"),
    QStringLiteral("  UPDATE voran_pcp.lote_entrada SET segunda_via = 0 WHERE numero_caixa = :numero_caixa;"),
    QStringLiteral("  DELETE FROM voran_pcp.segunda_via WHERE id_segunda_via = :id_segunda_via;"),
    QStringLiteral("END $$"),
};

const QString kZeraMarca = QStringLiteral("SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false)");

void executar(const QString &alias, const QStringList &sql, const QVariant &idLoteEntrada, const QString *motivo = nullptr)
{
    db::Query q(alias);
    q.setSql(sql);
    atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_lote_entrada")), idLoteEntrada);
    if (motivo)
        q.paramByName(QStringLiteral("motivo")).setAsString(*motivo);
    q.execSql();
}

} // namespace

bool executarCancelamento(const QString &alias, const DesfazerEtiqueta &d)
{
    if (!d.liberarPrateleira && !d.excluirLoteEntrada && !d.restaurarReprocessado && !d.desfazerSegundaVia)
        return false;
    db::Database &conexao = db::aliases::resolve(alias);
    std::optional<db::TransactionGuard> transacao;
    if (!conexao.inTransaction())
        transacao.emplace(conexao);
    try {
        if (d.liberarPrateleira)
            executar(alias, kLiberaPrateleira, d.idLoteEntradaGerado);
        if (d.excluirLoteEntrada)
            executar(alias, kExcluiLoteEntrada, d.idLoteEntradaGerado, &d.motivo);
        if (d.restaurarReprocessado)
            executar(alias, kRestauraReprocessado, d.idLoteAnteriorRep);
        if (d.desfazerSegundaVia) {
            db::Query q(alias);
            q.setSql(kDesfazSegundaVia);
            q.paramByName(QStringLiteral("numero_caixa")).setAsString(d.numeroCaixa);
            atribuirNumeroOuNulo(q.paramByName(QStringLiteral("id_segunda_via")), d.idSegundaVia);
            q.execSql();
        }
        if (transacao)
            transacao->commit();
    } catch (...) {
        if (transacao && d.excluirLoteEntrada) {
            // The rollback restores the mark's value from before; the mark must read 0.
            transacao.reset();
            try {
                conexao.executeDirect(kZeraMarca);
            } catch (...) {
            }
        }
        throw;
    }
    return true;
}

void TGeraEtiquetaTesteira::CancelarImpressao(const QString &motivo)
{
    DesfazerEtiqueta d;
    d.liberarPrateleira = etiqueta.atualizaPrateleira;
    d.excluirLoteEntrada = etiqueta.geraLoteEntrada;
    d.restaurarReprocessado = etiqueta.reprocessamento == 1;
    d.idLoteEntradaGerado = etiqueta.idLoteEntradaGerado;
    d.idLoteAnteriorRep = etiqueta.idLoteAnteriorRep;
    d.desfazerSegundaVia = m_emCurso.segundaVia;
    d.numeroCaixa = etiqueta.numeroCaixa;
    d.idSegundaVia = m_emCurso.idSegundaVia;
    d.motivo = motivo;
    executarCancelamento(dataBaseNameThread, d);
}
