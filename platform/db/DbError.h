#pragma once

#include <vector>

#include "platform/Error.h"

namespace db {

// Every failure of the database layer. The message is what the user reads: for a failure of the
// server or the connection, a Portuguese sentence with the server's own text below it.
class DbError : public platform::Error
{
public:
    DbError(QString message, QString sqlState = {}, bool connectionLost = false, QString serverText = {})
        : Error(std::move(message)), m_sqlState(std::move(sqlState)), m_serverText(std::move(serverText)),
          m_connectionLost(connectionLost) {}

    const QString &sqlState() const noexcept { return m_sqlState; }
    // The server's (or libpq's) own text; empty for errors of the layer itself.
    const QString &serverText() const noexcept { return m_serverText; }
    bool isConnectionLost() const noexcept { return m_connectionLost; }
    // Another session held a row longer than the lock wait allows.
    bool isLockTimeout() const noexcept { return m_sqlState == QLatin1String("55P03"); }

private:
    QString m_sqlState;
    QString m_serverText;
    bool m_connectionLost;
};

// Rows a save meant to write no longer hold the values the screen read: someone else changed
// them. Nothing of the save was written.
class UpdateConflict : public DbError
{
public:
    UpdateConflict(QString message, QString dataset, std::vector<int> rows)
        : DbError(std::move(message), QStringLiteral("40001")), m_dataset(std::move(dataset)), m_rows(std::move(rows)) {}

    // The object name of the result set, and its rows that changed, in its order.
    const QString &dataset() const noexcept { return m_dataset; }
    const std::vector<int> &rows() const noexcept { return m_rows; }

private:
    QString m_dataset;
    std::vector<int> m_rows;
};

} // namespace db
