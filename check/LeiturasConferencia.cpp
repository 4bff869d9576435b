/*
 * Holds the reads of one check in two lists, saved and pending, and shows their cartons in one
 * table model. New reads are appended to the pending list, can be taken back from it, and are
 * inserted in the database by gravarPendentes within a transaction. They move to the saved list
 * when that work ends, not when the insert runs. The member queries bind m_chave, so it must
 * identify the right check before loading, testing for repeats or saving. The model keeps pending
 * cartons above saved ones, newest first, and retirar computes row numbers from that order.
 */
#include "check/LeiturasConferencia.h"

#include "module/AliasModulo.h"
#include "platform/DateTime.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueText.h"

#include <QPointer>
#include <QStandardItemModel>

namespace check {

namespace {

// The check's own scans: a purchase check by its ID, a redispatch by its order without one.
const QString kFiltroConferencia = QStringLiteral(
    " WHERE L.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA"
    "   AND L.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"
    "   AND ((CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC) IS NULL AND L.ID_CONFERENCIA_FISICA_OC IS NULL)"
    "        OR L.ID_CONFERENCIA_FISICA_OC = CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC))");

// Oldest first, with the ID settling equal times; mostrar inserts each row at the top, which turns
// this into newest first. The list copies kFiltroConferencia while it is being initialised, so the
// filter has to stay defined above it.
const QStringList kSqlLeituras = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT L.CODIGO_MATERIAL, M.NOME, L.QUANTIDADE, L.GTIN, L.LOTE, L.DATA_VALIDADE, L.DATA_PRODUCAO,"),
    QStringLiteral("       L.SSCC, L.SERIAL, L.CODIGO_LIDO, L.USUARIO, L.DATA_LEITURA"),
    QStringLiteral("  FROM VORAN_MAT.LEITURA_CONFERENCIA_FISICA L"),
    QStringLiteral("  JOIN VORAN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = L.CODIGO_MATERIAL"),
    kFiltroConferencia,
    QStringLiteral(" ORDER BY L.DATA_LEITURA, L.ID_LEITURA_CONFERENCIA_FISICA"),
};

// The same carton on the same check: by its SSCC, or by GTIN and serial.
const QStringList kSqlCaixaConferida = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT L.USUARIO, L.DATA_LEITURA"),
    QStringLiteral("  FROM VORAN_MAT.LEITURA_CONFERENCIA_FISICA L"),
    kFiltroConferencia,
    QStringLiteral("   AND (L.SSCC = :SSCC OR (L.GTIN = :GTIN AND L.SERIAL = :SERIAL))"),
    QStringLiteral(" ORDER BY L.DATA_LEITURA"),
    QStringLiteral(" LIMIT 1"),
};

// A carton counted by someone else's save meanwhile inserts nothing (the unique indexes).
const QStringList kSqlGravaLeitura = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("INSERT INTO VORAN_MAT.LEITURA_CONFERENCIA_FISICA"),
    QStringLiteral("  (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, ID_CONFERENCIA_FISICA_OC, CODIGO_MATERIAL, QUANTIDADE,"),
    QStringLiteral("   GTIN, LOTE, DATA_VALIDADE, DATA_PRODUCAO, SSCC, SERIAL, CODIGO_LIDO, USUARIO, DATA_LEITURA)"),
    QStringLiteral("VALUES (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, CAST(:ID_CONFERENCIA_FISICA_OC AS NUMERIC),"),
    QStringLiteral("        :CODIGO_MATERIAL, :QUANTIDADE, :GTIN, :LOTE, :DATA_VALIDADE, :DATA_PRODUCAO, :SSCC, :SERIAL,"),
    QStringLiteral("        :CODIGO_LIDO, :USUARIO, :DATA_LEITURA)"),
    QStringLiteral("ON CONFLICT DO NOTHING"),
    QStringLiteral("RETURNING ID_LEITURA_CONFERENCIA_FISICA"),
};

// One row per material, lot and expiry, so a lot read with two different dates gives two rows.
// Cartons of 10 and 12.5 with the same lot and date give CAIXAS 2 and QUANTIDADE 22.5.
const QStringList kSqlLotes = {
    QStringLiteral("/*PRG# 0000*/"),
    QStringLiteral("SELECT L.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, L.LOTE, L.DATA_VALIDADE,"),
    QStringLiteral("       COUNT(*) AS CAIXAS, SUM(L.QUANTIDADE) AS QUANTIDADE"),
    QStringLiteral("  FROM VORAN_MAT.LEITURA_CONFERENCIA_FISICA L"),
    QStringLiteral("  JOIN VORAN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = L.CODIGO_MATERIAL"),
    kFiltroConferencia,
    QStringLiteral(" GROUP BY L.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, L.LOTE, L.DATA_VALIDADE"),
    QStringLiteral(" ORDER BY L.CODIGO_MATERIAL, L.DATA_VALIDADE NULLS LAST, L.LOTE NULLS LAST"),
};

// Binds an empty text as NULL. The repeat query relies on this: a comparison with NULL is not true
// in SQL, so a carton without SSCC does not match the other cartons that lack one. The type is set
// first because a null has no value to take it from.
void texto(db::Query &q, const char *nome, const QString &valor)
{
    db::Param &p = q.paramByName(QLatin1String(nome));
    p.setDataType(db::DataType::String);
    if (valor.isEmpty())
        p.clear();
    else
        p.setAsString(valor);
}

// Binds an invalid date as a typed NULL, which is how a label without that date is stored.
void data(db::Query &q, const char *nome, const QDate &valor)
{
    db::Param &p = q.paramByName(QLatin1String(nome));
    p.setDataType(db::DataType::Date);
    if (valor.isValid())
        p.setAsDate(valor);
    else
        p.clear();
}

// Binds the three key parameters that kFiltroConferencia and the insert share, so it is called
// after setSql. A missing check ID goes in as NULL and selects the filter's first branch, the rows
// that have no ID either; a plain equality would match none of them.
void chave(db::Query &q, const ChaveConferencia &c)
{
    q.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setAsFloat(c.ano);
    q.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsFloat(c.numero);
    db::Param &id = q.paramByName(QStringLiteral("ID_CONFERENCIA_FISICA_OC"));
    id.setDataType(db::DataType::Float);
    if (c.idConferencia.isNull())
        id.clear();
    else
        id.setAsFloat(c.idConferencia.toDouble());
}

// The expiry wins over the best-before date. gravarPendentes stores this same result in
// DATA_VALIDADE, so a carton labelled with best-before alone comes back from carregar with that
// date in validade and consumirAte empty.
QDate validadeMostrada(const LeituraCaixa &c)
{
    return c.validade.isValid() ? c.validade : c.consumirAte;
}

// Builds the cells of one row, in the order of the model's seven columns. The items are allocated
// here without an owner; the model takes them over in insertRow, so the result must be inserted.
QList<QStandardItem *> linha(const Leitura &l, bool pendente)
{
    const auto item = [pendente](const QString &t, bool numero = false) {
        auto *i = new QStandardItem(t);
        if (numero)
            i->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        // Italics mark a read that is not in the database yet.
        if (pendente) {
            QFont f;
            f.setItalic(true);
            i->setFont(f);
        }
        return i;
    };
    const QDate validade = validadeMostrada(l.dados);
    // Today's scans by their time; a check counted over several days shows the day too.
    const QString hora = l.quando.date() == QDate::currentDate() ? l.quando.toString(QStringLiteral("HH:mm:ss"))
                                                                 : l.quando.toString(QStringLiteral("dd/MM HH:mm"));
    return {item(hora),
            item(db::numberText(l.codigoMaterial) + QStringLiteral(" - ") + l.nomeMaterial),
            item(db::numberText(l.quantidade), true),
            item(l.dados.lote),
            item(validade.isValid() ? platform::displayDateText(validade) : QString()),
            item(l.dados.sscc),
            item(l.usuario)};
}

} // namespace

// Sums up what the database holds for the given key, so pending reads are not in the totals until
// they are saved. It works from its parameter and needs no LeiturasConferencia object.
QList<LoteConferido> lotesConferidos(const ChaveConferencia &c)
{
    db::Query q(aliasModulo());
    q.setSql(kSqlLotes);
    chave(q, c);
    q.open();
    QList<LoteConferido> lotes;
    for (q.first(); !q.eof(); q.next()) {
        // The values are matched by position, so their order must follow the members of
        // LoteConferido.
        lotes.append({q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString(),
                      q.fieldByName(QStringLiteral("NOME")).asString(),
                      q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString(),
                      q.fieldByName(QStringLiteral("LOTE")).asString(),
                      q.fieldByName(QStringLiteral("DATA_VALIDADE")).asDateTime().date(),
                      int(q.fieldByName(QStringLiteral("CAIXAS")).asInteger()),
                      q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()});
    }
    return lotes;
}

LeiturasConferencia::LeiturasConferencia(QObject *parent) : QObject(parent), m_modelo(new QStandardItemModel(0, 7, this))
{
}

void LeiturasConferencia::carregar()
{
    // Only the saved list is replaced. Pending reads survive a reload and are drawn again by
    // mostrar.
    m_salvas.clear();
    db::Query q(aliasModulo());
    q.setSql(kSqlLeituras);
    chave(q, m_chave);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        Leitura l;
        // The table receives cartons only, since gravarPendentes skips plain codes, so each row
        // loaded is a carton.
        l.caixa = true;
        l.codigoMaterial = q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
        l.nomeMaterial = q.fieldByName(QStringLiteral("NOME")).asString();
        l.quantidade = q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
        l.dados.gtin = q.fieldByName(QStringLiteral("GTIN")).asString();
        l.dados.lote = q.fieldByName(QStringLiteral("LOTE")).asString();
        l.dados.validade = q.fieldByName(QStringLiteral("DATA_VALIDADE")).asDateTime().date();
        l.dados.producao = q.fieldByName(QStringLiteral("DATA_PRODUCAO")).asDateTime().date();
        l.dados.sscc = q.fieldByName(QStringLiteral("SSCC")).asString();
        l.dados.serial = q.fieldByName(QStringLiteral("SERIAL")).asString();
        l.dados.codigoLido = q.fieldByName(QStringLiteral("CODIGO_LIDO")).asString();
        l.usuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
        l.quando = q.fieldByName(QStringLiteral("DATA_LEITURA")).asDateTime();
        m_salvas.append(l);
    }
    mostrar();
}

// Rebuilds the model from both lists. Each row goes in at position 0, so the lists appear reversed
// and the pending ones, inserted last, end on top: saved S1, S2 and pending P1, P2 show as P2, P1,
// S2, S1. Pending plain codes get no row.
void LeiturasConferencia::mostrar()
{
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const Leitura &l : std::as_const(m_salvas))
        m_modelo->insertRow(0, linha(l, false));
    for (const Leitura &l : std::as_const(m_pendentes))
        if (l.caixa)
            m_modelo->insertRow(0, linha(l, true));
}

QString LeiturasConferencia::mensagemRepetida(const QString &usuario, const QDateTime &quando,
                                              const LeituraCaixa &caixa) const
{
    const QString qual = !caixa.sscc.isEmpty()
                             ? tr("A caixa SSCC %1").arg(caixa.sscc)
                             : tr("A caixa GTIN %1 série %2").arg(caixa.gtin, caixa.serial);
    // The texts go in through a single arg call, so a "%1" inside a user name or code is not taken
    // for a placeholder.
    return tr("%1 já foi conferida nesta conferência por %2 em %3. Nada foi contado.")
        .arg(qual, usuario,
             platform::displayDateText(quando.date()) + QLatin1Char(' ') + quando.toString(QStringLiteral("HH:mm:ss")));
}

// Returns the refusal text, or an empty one when the carton may be counted. Without SSCC and
// serial, two equal cartons cannot be told apart, so they are not treated as repeats. Pending
// reads are searched first because the database does not know them yet.
QString LeiturasConferencia::jaConferida(const LeituraCaixa &caixa)
{
    if (caixa.sscc.isEmpty() && caixa.serial.isEmpty())
        return {};
    // The emptiness tests keep two cartons that both lack an SSCC, or both lack a serial, from
    // matching on empty text. A serial counts only together with its GTIN, as another product may
    // carry the same one.
    const auto mesma = [&caixa](const LeituraCaixa &outra) {
        return (!caixa.sscc.isEmpty() && outra.sscc == caixa.sscc)
               || (!caixa.serial.isEmpty() && outra.serial == caixa.serial && outra.gtin == caixa.gtin);
    };
    for (const Leitura &l : std::as_const(m_pendentes))
        if (l.caixa && mesma(l.dados))
            return mensagemRepetida(l.usuario, l.quando, caixa);
    return conferidaNoBanco(caixa);
}

// Reports the earliest matching scan, as the query orders by time and takes one row. It serves
// both the test before counting and the message after a conflicting insert.
QString LeiturasConferencia::conferidaNoBanco(const LeituraCaixa &caixa)
{
    db::Query q(aliasModulo());
    q.setSql(kSqlCaixaConferida);
    chave(q, m_chave);
    texto(q, "SSCC", caixa.sscc);
    texto(q, "GTIN", caixa.gtin);
    texto(q, "SERIAL", caixa.serial);
    q.open();
    if (q.isEmpty())
        return {};
    return mensagemRepetida(q.fieldByName(QStringLiteral("USUARIO")).asString(),
                            q.fieldByName(QStringLiteral("DATA_LEITURA")).asDateTime(), caixa);
}

// Does not look for repeats itself; that is the job of jaConferida, before this call. A plain code
// is kept for undo and for quantidadePendente but gets no row. Inserting at row 0 keeps the order
// retirar counts on.
void LeiturasConferencia::adicionar(const Leitura &leitura)
{
    m_pendentes.append(leitura);
    if (leitura.caixa)
        m_modelo->insertRow(0, linha(leitura, true));
}

Leitura LeiturasConferencia::retirar(int indice)
{
    // The index refers to m_pendentes and must be within it.
    const Leitura l = m_pendentes.takeAt(indice);
    if (l.caixa) {
        // Carton rows of the unsaved reads sit at the top, newest first.
        int linhaModelo = 0;
        // The list has already lost the read, so positions from indice on hold the newer ones, and
        // each carton among them has a row above the one to remove. With carton A, plain B and
        // carton C, removing index 0 leaves B and C; C counts, B does not, and A's row is 1.
        for (int i = int(m_pendentes.size()) - 1; i >= indice; --i)
            if (m_pendentes[i].caixa)
                ++linhaModelo;
        m_modelo->removeRow(linhaModelo);
    }
    return l;
}

// Reaches pending reads only; a saved one is no longer in this list, and an empty list gives no
// value.
std::optional<Leitura> LeiturasConferencia::desfazerUltima()
{
    if (m_pendentes.isEmpty())
        return std::nullopt;
    return retirar(int(m_pendentes.size()) - 1);
}

// Adds up plain codes as well as cartons: a typed 12 and a carton of 7.5 for the same material
// give 19.5.
double LeiturasConferencia::quantidadePendente(double codigoMaterial) const
{
    double soma = 0;
    for (const Leitura &l : m_pendentes)
        if (l.codigoMaterial == codigoMaterial)
            soma += l.quantidade;
    return soma;
}

// Saves the pending cartons all together or not at all. A carton that is already stored ends the
// save with CaixaJaConferida, which carries the message and the read's index in m_pendentes, the
// same index retirar takes. The list itself is left as it was until the work ends.
void LeiturasConferencia::gravarPendentes()
{
    if (m_pendentes.isEmpty())
        return;
    db::Database &base = db::aliases::resolve(aliasModulo());
    db::TransactionGuard trabalho(base);
    for (int i = 0; i < m_pendentes.size(); ++i) {
        const Leitura &l = m_pendentes[i];
        // Plain codes have no row in the scans table, but they still count in gravadas below and
        // leave the pending list with the cartons.
        if (!l.caixa)
            continue;
        db::Query q(aliasModulo());
        q.setSql(kSqlGravaLeitura);
        chave(q, m_chave);
        q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(l.codigoMaterial);
        q.paramByName(QStringLiteral("QUANTIDADE")).setAsFloat(l.quantidade);
        texto(q, "GTIN", l.dados.gtin);
        texto(q, "LOTE", l.dados.lote);
        data(q, "DATA_VALIDADE", validadeMostrada(l.dados));
        data(q, "DATA_PRODUCAO", l.dados.producao);
        texto(q, "SSCC", l.dados.sscc);
        texto(q, "SERIAL", l.dados.serial);
        texto(q, "CODIGO_LIDO", l.dados.codigoLido);
        texto(q, "USUARIO", l.usuario);
        q.paramByName(QStringLiteral("DATA_LEITURA")).setAsDateTime(l.quando);
        q.open();
        // RETURNING yields a row only when the insert took place, so an empty result means ON
        // CONFLICT skipped the carton.
        if (q.isEmpty()) {
            q.close();
            // The undo of this work reverts nothing the query below needs: the carton's row is
            // someone else's, committed.
            throw CaixaJaConferida(conferidaNoBanco(l.dados), i);
        }
    }
    // Saved once the whole save commits; undone, they stay unsaved on screen.
    QPointer<LeiturasConferencia> self(this);
    // Fixed now because reads may be added before the handler runs. New ones are appended and the
    // handler takes from the front: with 3 saved and a fourth added meanwhile, the fourth stays
    // pending.
    const int gravadas = int(m_pendentes.size());
    base.whenWorkEnds(
        [self, gravadas] {
            // The handler can outlive this object; QPointer turns null when the object is
            // destroyed.
            if (!self)
                return;
            for (int i = 0; i < gravadas && !self->m_pendentes.isEmpty(); ++i) {
                const Leitura l = self->m_pendentes.takeFirst();
                if (l.caixa)
                    self->m_salvas.append(l);
            }
            self->mostrar();
        },
        [] {});
    // Comes after the handlers are registered, so they are in place when the work ends. Leaving
    // the function by the exception above skips this line.
    trabalho.commit();
}

// Drops the unsaved reads, plain codes included, and redraws the saved cartons without querying
// the database again.
void LeiturasConferencia::descartarPendentes()
{
    m_pendentes.clear();
    mostrar();
}

} // namespace check
