#pragma once

#include <QString>
#include <QVariant>

#include "platform/db/Param.h"

namespace db {

// Calls a stored procedure (CALL) or function (SELECT) with named parameters.
class StoredProc
{
public:
    enum class Kind { Procedure, Function };

    StoredProc(QString databaseName, QString routineName, Kind kind = Kind::Procedure);

    // The parameter of that name, added when the routine does not have it yet.
    Param &paramByName(const QString &name);
    // Runs the routine; a function's value is kept for result().
    void execProc();
    const QVariant &result() const { return m_result; }

private:
    QString m_databaseName;
    QString m_routine;
    Kind m_kind;
    QStringList m_order;
    ParamList m_params;
    QVariant m_result;
};

} // namespace db
