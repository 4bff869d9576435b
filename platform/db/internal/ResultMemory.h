#pragma once

namespace db::internal {

// Keeps the memory of a large result's freed rows in the process for the next one (once per
// process, before the first result arrives).
void keepResultMemory();

} // namespace db::internal
