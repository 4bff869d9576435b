/*
 * Loads query rows into a combo and finds items again by a field of their row. Each item carries
 * its whole row as item data, which linhaEscolhida reads back and escolher searches, so callers
 * need no second list kept in step with the combo.
 */
#include "host/producao/ListaConsulta.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "labels/Parametros.h"
#include "platform/db/Query.h"

namespace producao {

namespace {

bool mesmoValor(const QVariant &a, const QVariant &b)
{
    // Null equals only null; without this test a null would convert to 0 or to empty text and
    // match a real value.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool na = false, nb = false;
    const double da = a.toDouble(&na), db = b.toDouble(&nb);
    // Numbers compare by value, so text "007" matches 7; if either side is not a number, as in
    // "A7", both compare as text.
    return na && nb ? da == db : a.toString() == b.toString();
}

} // namespace

void carregarCombo(QComboBox &combo, const QString &sql, const QVariantMap &parametros, const QString &keyField,
                   const std::function<QString(const QVariantMap &)> &texto, const QVariant &preferido)
{
    // Must be read before clear(), which discards the old rows.
    const QVariant anterior = preferido.isNull() ? linhaEscolhida(combo).value(keyField) : preferido;
    db::Query q;
    q.setSql(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        atribuirNumeroOuNulo(q.paramByName(it.key()), it.value());
    q.open();
    {
        // One change signal at the end, not one per row.
        const QSignalBlocker quiet(combo);
        combo.clear();
        for (q.first(); !q.eof(); q.next()) {
            QVariantMap linha;
            for (int c = 0; c < q.fieldCount(); ++c)
                linha.insert(q.fieldName(c).toUpper(), q.value(q.recNo(), c));
            combo.addItem(texto(linha), linha);
        }
        combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
        // Runs after the first item is chosen, so a key no longer in the list leaves that first
        // item in place.
        if (!anterior.isNull())
            escolher(combo, keyField, anterior);
    }
    // Sent by hand even when the index is the same as before, because the row behind it may
    // differ; an empty list sends -1.
    emit combo.currentIndexChanged(combo.currentIndex());
}

QVariantMap linhaEscolhida(const QComboBox &combo)
{
    return combo.currentIndex() < 0 ? QVariantMap() : combo.currentData().toMap();
}

bool escolher(QComboBox &combo, const QString &field, const QVariant &value)
{
    for (int i = 0; i < combo.count(); ++i) {
        if (mesmoValor(combo.itemData(i).toMap().value(field), value)) {
            combo.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace producao
