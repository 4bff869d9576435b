#pragma once

#include "platform/DateTime.h"

// True when the server's clock and the workstation's differ by more than 0.125 day (3 hours).
inline bool clockSkewTooLarge(platform::TDateTime server, platform::TDateTime local)
{
    return server - 0.125 > local || server + 0.125 < local;
}
