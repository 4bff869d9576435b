#pragma once

#include <QString>
#include <QVariant>

// Puts a box on the next free slot of the product's shelves (kind "P") or of the loose shelves
// ("A"), in a transaction of its own or in the caller's (the label's), which holds the slot until
// it ends: other stations choose as if it were already filled, so no slot is ever given to two
// boxes and none waits for another's label. Any other kind assigns nothing. Returns the slot
// given, null when none. Throws the database's error.
QVariant executarBlocoPrateleira(const QString &alias, const QString &tipoPrateleira, double sequencialProduto,
                             const QString &numeroCaixa);
