/*
 * Builds and runs a call to a stored routine, passing its arguments by name. The caller fills the
 * parameters through paramByName, in whatever order suits it, and execProc then writes the
 * statement from m_order, copies the values into a Query and runs it.
 */
#include "platform/db/StoredProc.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

namespace db {

StoredProc::StoredProc(QString databaseName, QString routineName, Kind kind)
    : m_databaseName(std::move(databaseName)), m_routine(std::move(routineName)), m_kind(kind)
{
    // The routine's name goes into the statement text, so it must be a plain (qualified) name.
    if (!isPlainName(m_routine, 3))
        throw DbError(QStringLiteral("Invalid routine name: %1").arg(m_routine));
}

Param &StoredProc::paramByName(const QString &name)
{
    if (Param *p = m_params.find(name))
        return *p;
    // isPlainName accepts "$" after the first character, but parseSql ends a parameter there and
    // would read ":a$b" as "a".
    if (!isPlainName(name) || name.contains(u'$'))
        throw DbError(QStringLiteral("Invalid parameter name: %1").arg(name));
    m_order << name;
    m_params.rebuild(m_order); // keeps the values already set
    return m_params.byName(name);
}

void StoredProc::execProc()
{
    // P_ID and P_QTY on PKG.ADD give "CALL PKG.ADD(p_id => :p_id, p_qty => :p_qty)".
    QStringList args;
    for (const QString &name : m_order)
        args << QStringLiteral("%1 => :%1").arg(name.toLower());
    const QString call = QStringLiteral("%1(%2)").arg(m_routine, args.join(QStringLiteral(", ")));
    Query q(m_databaseName);
    q.setSql(m_kind == Kind::Procedure ? QStringLiteral("CALL ") + call
                                       : QStringLiteral("SELECT ") + call + QStringLiteral(" AS RESULT"));
    for (int i = 0; i < m_params.count(); ++i)
        q.paramByName(m_params.at(i).name()).assign(m_params.at(i));
    if (m_kind == Kind::Function) {
        q.open();
        // A function that returns no row leaves a null result.
        m_result = q.isEmpty() ? QVariant() : q.value(0, 0);
    } else {
        q.execSql();
    }
}

} // namespace db
