#include "platform/db/Transaction.h"

#include <QtGlobal>

#include "platform/db/Database.h"

namespace db {

TransactionGuard::TransactionGuard(Database &db) : m_db(db)
{
    m_db.startTransaction();
}

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    try {
        if (m_db.inTransaction())
            m_db.rollback();
    } catch (const std::exception &e) {
        qWarning("rollback failed: %s", e.what());
    } catch (...) {
        qWarning("rollback failed");
    }
}

void TransactionGuard::commit()
{
    m_db.commit();
    m_done = true;
}

} // namespace db
