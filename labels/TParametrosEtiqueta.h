#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/DataType.h"

namespace db {
class Param;
}

// One value offered to a label layout's data statement.
struct TParametrosEtiqueta
{
    QString nome;
    QVariant valor;
    db::DataType tipoDados = db::DataType::Unknown;
};
using PParametrosEtiqueta = TParametrosEtiqueta *;

// The values a caller can supply to a layout's data statement, in the order they were added.
// The list owns its entries. Names need not be unique: a lookup finds the first match.
class TParametrosEtiquetaList
{
public:
    // Takes the entry over; its position.
    int Add(std::unique_ptr<TParametrosEtiqueta> value);
    int Add(const QString &nome, db::DataType tipoDados, const QVariant &valor);

    int count() const { return int(m_items.size()); }
    // Throws std::out_of_range for a position outside the list.
    PParametrosEtiqueta Get(int index) const;
    // The first entry whose name equals paramName once both are in upper case (accented letters
    // raised too); null when none does.
    PParametrosEtiqueta GetParam(const QString &paramName) const;

    PParametrosEtiqueta Items(int index) const { return Get(index); }
    PParametrosEtiqueta operator[](int index) const { return Get(index); }
    PParametrosEtiqueta Params(const QString &paramName) const { return GetParam(paramName); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_items;
};

// Gives a statement parameter the entry's type and then its value converted to that type.
// Throws when the value cannot be held by the type.
void atribuirParametro(db::Param &param, db::DataType tipoDados, const QVariant &valor);
