/*
 * Wraps work on a connection so that it is kept or undone as a unit. Construction announces the
 * unit with unitBegun, then opens a transaction or, inside an open one, a savepoint; an empty
 * m_savepoint marks the first case for commit and undo. unitEnded then reports the outcome, with
 * true only from commit.
 */
#include "platform/db/Transaction.h"

#include <QtGlobal>

#include "platform/db/Database.h"

namespace db {

namespace {

QString lockTimeoutText(const Database &db)
{
    return QStringLiteral("%1ms").arg(db.lockTimeout());
}

} // namespace

TransactionGuard::TransactionGuard(Database &db) : m_db(db)
{
    m_db.unitBegun();
    // A destructor does not run when its constructor throws, so the cleanup has to happen here.
    try {
        begin();
    } catch (...) {
        m_done = true;
        try {
            if (m_begun)
                undo();
        } catch (...) {
            // the first error is the one to report
        }
        m_db.unitEnded(false);
        throw;
    }
}

void TransactionGuard::begin()
{
    if (!m_db.inTransaction()) {
        if (m_db.lockTimeout() > 0)
            m_db.startTransaction(m_db.lockTimeout());
        else
            m_db.startTransaction();
        m_begun = true;
        return;
    }
    m_savepoint = QStringLiteral("conferencia_%1").arg(m_db.nextSavepoint());
    m_db.executeDirect(QStringLiteral("SAVEPOINT ") + m_savepoint);
    // Set before the timeout is changed, so a failure there still rolls back to the savepoint; a
    // failed SAVEPOINT leaves it false and nothing is undone.
    m_begun = true;
    if (m_db.lockTimeout() > 0)
        m_previousLockTimeout = m_db.setLocalSetting(QStringLiteral("lock_timeout"), lockTimeoutText(m_db));
}

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    m_done = true;
    try {
        undo();
    } catch (const std::exception &e) {
        qWarning("rollback failed: %s", e.what());
    } catch (...) {
        qWarning("rollback failed");
    }
    try {
        m_db.unitEnded(false);
    } catch (...) {
        qWarning("undoing the screen's state after a rollback failed");
    }
}

void TransactionGuard::undo()
{
    if (!m_db.isConnected() || !m_db.inTransaction())
        return;
    if (ownsTransaction()) {
        m_db.rollback();
        return;
    }
    // Rolling back to the savepoint also puts the owner's lock timeout back.
    m_db.executeDirect(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
    m_db.executeDirect(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
}

void TransactionGuard::commit()
{
    if (ownsTransaction()) {
        m_db.commit();
    } else {
        // Releasing a savepoint keeps the settings made inside it, so the owner's timeout is put
        // back by hand.
        if (!m_previousLockTimeout.isEmpty())
            m_db.setLocalSetting(QStringLiteral("lock_timeout"), m_previousLockTimeout);
        m_db.executeDirect(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    }
    // Reached only when the statements above succeeded; after an exception the destructor still
    // undoes the work.
    m_done = true;
    m_db.unitEnded(true);
}

JoinedTransaction::JoinedTransaction(Database &db)
{
    if (!db.inTransaction())
        m_own.emplace(db);
}

} // namespace db
