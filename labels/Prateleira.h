#pragma once

#include <QString>
#include <QVariant>

// Puts a box on the next free slot of the product's shelves (kind "P") or of the loose shelves
// ("A"), in a transaction of its own or in the caller's (the label's), where other stations wait
// for the same shelves until it ends: no slot is ever given to two boxes. Any other kind assigns
// nothing. Returns the slot given, null when none. Throws the database's error.
QVariant executarBlocoPrateleira(const QString &alias, const QString &tipoPrateleira, double sequencialProduto,
                             const QString &numeroCaixa);
