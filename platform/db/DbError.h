#pragma once

#include "platform/Error.h"

namespace db {

// Every failure of the database layer: the database's own message and its SQLSTATE.
class DbError : public platform::Error
{
public:
    DbError(QString message, QString sqlState = {}, bool connectionLost = false)
        : Error(std::move(message)), m_sqlState(std::move(sqlState)), m_connectionLost(connectionLost) {}

    const QString &sqlState() const noexcept { return m_sqlState; }
    bool isConnectionLost() const noexcept { return m_connectionLost; }

private:
    QString m_sqlState;
    bool m_connectionLost;
};

} // namespace db
