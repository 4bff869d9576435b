#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class QComboBox;

namespace producao {

// Fills a combo with a statement's rows (its parameters are numbers, null when absent); each item keeps its row (upper-case field name →
// value). The item whose keyField holds preferido is chosen, else the one chosen before, else
// the first; the combo then tells its change once.
void carregarCombo(QComboBox &combo, const QString &sql, const QVariantMap &parametros, const QString &keyField,
                   const std::function<QString(const QVariantMap &)> &texto, const QVariant &preferido = {});

// The chosen item's row; empty when nothing is chosen.
QVariantMap linhaEscolhida(const QComboBox &combo);

// Chooses the item whose row holds value in field; false when there is none.
bool escolher(QComboBox &combo, const QString &field, const QVariant &value);

} // namespace producao
