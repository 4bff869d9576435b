#pragma once

#include <QString>

// Puts a box on the next free slot of the product's shelves (kind "P") or of the loose shelves
// ("A"), in one block that commits. A slot another session is assigning at the same moment is
// skipped, so no slot is ever given to two boxes. Any other kind assigns nothing. Needs a
// connection outside any transaction (the block commits). Throws the database's error.
void executarBlocoPrateleira(const QString &alias, const QString &tipoPrateleira, double sequencialProduto,
                             const QString &numeroCaixa);
