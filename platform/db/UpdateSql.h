#pragma once

#include <QStringList>

namespace db {

// The statements that write a cached row back. Their parameters are the row's fields by name,
// and OLD_<field> for the value the field had when it was read.
struct UpdateSql
{
    QStringList modifySql;
    QStringList insertSql;
};

} // namespace db
