// How every calculation of a case is set up: the program's own run, the developer tools, the benchmarks
// and the runs of many cases side by side all start a case the same way.
#pragma once

namespace kr7 {

class ClimateClass;
struct CalcContext;

// Puts the engine's steps into the context's step slots, names the climate's site as the run's, and
// before the day-type loops computes the project's horizons for the site's latitude (read when the run
// starts, so a climate read after the set-up counts). The site must outlive the runs of the context.
void UseCaseSteps(CalcContext& ctx, const ClimateClass& site);

}  // namespace kr7
