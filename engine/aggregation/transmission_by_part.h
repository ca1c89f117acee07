// Transmission of a result set by building part and facade direction. The balance closing changes the
// totals of walls, windows, doors and roof; this brings the direction entries and the roof parts back
// to their totals and rebuilds the sums by facade direction, over all facades and in all.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;
class ResultatClass;
namespace envelope {
class UmClass;
}

// For the whole day and both day parts and for the outgoing (1) and incoming (2) components: the four
// direction entries of walls, windows and doors are scaled to their group total (shared equally among
// the four facade directions when they add up to 0.001 or less in size, or set to 0 when the building
// has no facade UA), the roof parts to the roof total (halves when they add up to nothing), then
// entries 17..20, 21 and 0 are the sums. Component 0, the ground slab and the totals stay.
void CalcTransmissionByPart(const envelope::UmClass& um, ResultatClass& result);
// The same with the run's envelope figures.
void CalcTransmissionByPart(CalcContext& ctx, ResultatClass& result);

}  // namespace kr7
