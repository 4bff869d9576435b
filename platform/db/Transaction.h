#pragma once

namespace db {

class Database;

// Starts a transaction and rolls it back when left without commit(). Never throws from its
// destructor.
class TransactionGuard
{
public:
    explicit TransactionGuard(Database &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace db
