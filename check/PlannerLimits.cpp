#include "check/PlannerLimits.h"

#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace check {

namespace {

// JIT compiles for longer than these index-driven lists run; on two cores parallel workers slow
// a one-month list down; 32 MB sorts two years of one unit (about 20 MB of rows) in memory.
const QString kLimites = QStringLiteral(
    "SET LOCAL jit = off; SET LOCAL max_parallel_workers_per_gather = 0; SET LOCAL work_mem = '32MB'");

} // namespace

void abrirComLimites(db::Query &query)
{
    db::Database &db = db::aliases::resolve(query.databaseName());
    const bool propria = !db.inTransaction();
    // Rolling the savepoint back undoes SET LOCAL as well; releasing it would keep the limits
    // until the host's transaction ends.
    const QString desfaz = propria ? QStringLiteral("ROLLBACK")
                                   : QStringLiteral("ROLLBACK TO SAVEPOINT lista_limitada; RELEASE SAVEPOINT lista_limitada");
    try {
        db.executeDirect((propria ? QStringLiteral("BEGIN; ") : QStringLiteral("SAVEPOINT lista_limitada; ")) + kLimites);
        query.open();
    } catch (...) {
        try {
            db.executeDirect(desfaz);
        } catch (...) {
            // The first error is the one that explains what happened.
        }
        throw;
    }
    db.executeDirect(desfaz);
}

void reabrir(db::Query &query)
{
    query.close();
    query.open();
}

} // namespace check
