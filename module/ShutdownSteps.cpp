/*
 * Keeps each registered step once, in a list built on first use, and runs them in the order they
 * were registered.
 */
#include "module/ShutdownSteps.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ShutdownStep> &steps()
{
    static std::vector<ShutdownStep> registered;
    return registered;
}

} // namespace

void RegisterShutdownStep(ShutdownStep step)
{
    if (std::find(steps().begin(), steps().end(), step) == steps().end())
        steps().push_back(step);
}

void RunShutdownSteps()
{
    for (ShutdownStep step : steps())
        step();
}
