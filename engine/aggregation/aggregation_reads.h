// Single values of the energy-balance aggregation's tables that the case heat balance reads. The
// aggregation owns the tables; these readers keep the case heat balance independent of how it stores
// them.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// The building's own electricity of a case (Kr_ClassElUse), per m² of floor: day type 1..2, day part
// 0..2, class -100..100.
float ClassElUse(const CalcContext& ctx, std::int16_t dayType, std::int16_t dayPart, std::int16_t cls);
// One part of it: use 0 lighting, 1 machines, 2 extra users.
float ClassElUsePart(const CalcContext& ctx, std::int16_t dayType, std::int16_t dayPart, int use, std::int16_t cls);
// The year's free heat of a day type (Kr_FreeHeatYear): day type 1..2, entry 0..9, day part 1..2.
float FreeHeatYear(const CalcContext& ctx, std::int16_t dayType, std::int16_t entry, std::int16_t dayPart);

}  // namespace kr7
