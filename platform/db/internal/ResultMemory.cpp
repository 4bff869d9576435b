#include "platform/db/internal/ResultMemory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace db::internal {

void keepResultMemory()
{
#if defined(__GLIBC__)
    // libpq builds a result from many small blocks at the top of the heap. When a list of tens of
    // thousands of rows is closed, glibc hands that memory back to the system at once, and the
    // next refresh faults every page in again: on these machines that took longer than reading
    // the rows. Up to 128 MB of freed heap stays mapped instead, and the heap grows in 16 MB
    // steps.
    static std::once_flag done;
    std::call_once(done, [] {
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    });
#endif
}

} // namespace db::internal
