// The engine's own steps for the driver's step slots. The program, the developer tools and the benchmarks
// run with these; a test leaves a slot empty or puts its own step there to look at one step alone.
#pragma once

namespace kr7 {

struct DriverHooks;

// Fills every step slot whose step the engine has with that step; slots of steps still to come stay
// empty, so a run reports itself incomplete.
void UseEngineSteps(DriverHooks& hooks);

}  // namespace kr7
