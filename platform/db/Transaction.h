#pragma once

#include <QString>
#include <optional>

namespace db {

class Database;

// One unit of work of the module on a connection. With no transaction open it begins one, whose
// lock waits it bounds by the connection's lock timeout (SET LOCAL: the session keeps its own
// setting), and commit() ends it. Inside a transaction it did not begin (the host's, or an
// outer guard's) it works in a savepoint and leaves the end of that transaction to its owner.
// Left without commit() it undoes its own work only. Its destructor never throws.
class TransactionGuard
{
public:
    explicit TransactionGuard(Database &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();
    // False when the work runs inside someone else's transaction.
    bool ownsTransaction() const { return m_savepoint.isEmpty(); }

private:
    void begin();
    void undo();

    Database &m_db;
    QString m_savepoint;
    QString m_previousLockTimeout;
    bool m_begun = false;
    bool m_done = false;
};

// Work that belongs to the transaction the connection is already in (its owner ends it, and no
// savepoint is spent on it), or, outside any, to a transaction of its own that commit() ends.
class JoinedTransaction
{
public:
    explicit JoinedTransaction(Database &db);

    void commit()
    {
        if (m_own)
            m_own->commit();
    }

private:
    std::optional<TransactionGuard> m_own;
};

} // namespace db
