#pragma once

// Work that runs on threads of its own (label jobs) registers how to stop it; the module runs
// these steps before it releases anything, so no worker outlives what it uses. A folder above
// this one registers itself, as nothing here may know of it. User-interface thread only.
using ShutdownStep = void (*)();

void RegisterShutdownStep(ShutdownStep step);
void RunShutdownSteps();
