#pragma once

namespace db {
class Query;
}

namespace check {

// Opens a read-only list with the planner's work bounded: no JIT compilation, no parallel
// workers, and sort memory for two years of a unit's orders. The limits are SET LOCAL inside a
// transaction of the list's own (a savepoint when the host has one open) that is rolled back
// once the rows are read, so the host's session settings never change.
void abrirComLimites(db::Query &query);

// Closes and opens the query again, so it shows what the database holds now.
void reabrir(db::Query &query);

} // namespace check
