#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "check/LeiturasConferencia.h"

namespace db {
class Query;
}
namespace forms {
class DataGrid;
}

namespace check {

// The review before a check is closed. Counting is blind (the ordered quantity is not shown while
// counting); once the checks of Fechar have passed, the items whose counted quantity differs from
// what was expected are listed with the expected and counted quantities and the difference, and
// the checker decides whether to close anyway. The lots and expiries of the cartons scanned are
// listed by material beside them, so a check with scans is always reviewed before it closes. Expected is the quantity still open on the order
// (ordered less received), so a partial receipt is compared with what is still to come; an order
// already received in full (counted again from scratch) is compared with the ordered quantity.
class RevisaoFechamento : public QDialog
{
    Q_OBJECT
public:
    struct Diferenca
    {
        QString material;
        QString nome;
        QString unidade;
        double esperada = 0;
        double conferida = 0;
    };

    // Nothing differs and no carton was scanned: true at once, without a question. Otherwise the list, and whether the
    // user chose to close anyway.
    static bool confirmarCompra(double idConferencia, double ano, double numero, QWidget *parent);
    static bool confirmarRedespacho(double ano, double numero, QWidget *parent);

    RevisaoFechamento(const QList<Diferenca> &diferencas, const QList<LoteConferido> &lotes, bool recebimentoParcial,
                      QWidget *parent);

    const QList<Diferenca> &diferencas() const { return m_diferencas; }
    const QList<LoteConferido> &lotes() const { return m_lotes; }
    // The answers, for the facade's callers (and tests).
    void fecharMesmoAssim() { accept(); }
    void voltar() { reject(); }

private:
    static bool confirmar(db::Query &query, const ChaveConferencia &chave, QWidget *parent);
    static forms::DataGrid *gradeLotes(const QList<LoteConferido> &lotes, QWidget *parent);

    QList<Diferenca> m_diferencas;
    QList<LoteConferido> m_lotes;
};

} // namespace check
