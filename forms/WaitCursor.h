#pragma once

namespace forms {

// Shows the hourglass while it lives, so a failing step cannot leave it on.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace forms
