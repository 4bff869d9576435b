#pragma once

#include <QVariant>

#include "platform/db/Param.h"

// Binds a nullable job value as a float parameter: null stays null.
inline void atribuirNumeroOuNulo(db::Param &p, const QVariant &v)
{
    p.setDataType(db::DataType::Float);
    if (v.isNull())
        p.clear();
    else
        p.setAsFloat(v.toDouble());
}
