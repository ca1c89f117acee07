// The external solar shading of the roof (facade 0), the facades south, east, west, north (1..4) and of
// one construction specification (-1): a factor on direct and one on diffuse radiation for the cold and
// for the warm part of the year, and the outdoor temperatures between which the use changes from the
// cold to the warm values. Also the standard solutions the user can pick per compass direction. These
// routines work on the construction windows' working copies of the three arrays.
#pragma once

#include "core/base/array.h"

#include <array>
#include <utility>
#include <vector>

namespace kr7 {

// One parameter set: start and stop temperature, °C, and the factors direct cold, direct warm, diffuse
// cold, diffuse warm.
struct ShadeSet {
    float start = 0, stop = 0;
    std::array<float, 4> factors{1, 1, 1, 1};
    bool operator==(const ShadeSet&) const = default;
};

// The three arrays (facade -1..4, 0 cold / start, 1 warm / stop) a set is read from and written to.
struct ShadingArrays {
    Array<float, 2>& onTemp;
    Array<float, 2>& factorDir;
    Array<float, 2>& factorDiff;
};

ShadeSet ShadeSetOf(const ShadingArrays& a, int facade);
// Writes the set into the facade, each value only where it differs; true when something changed.
bool StoreShadeSet(const ShadingArrays& a, int facade, const ShadeSet& set);

// The standard solutions 0..5 (envelope::StandardSolarProtection): none, solar-control film, fixed
// homogeneous, fixed sparse, awning, own.
inline constexpr int ShadeOptionNone = 0, ShadeOptionFilm = 1, ShadeOptionOwn = 5;
// The outdoor temperatures below which 20 % and 80 % of the year's hours lie are -999 until a
// calculation has set them.
inline constexpr float ShadeClimateUnset = -999.0f;
// True when the option's temperatures come from the climate (film, fixed shading).
bool StandardShadeNeedsClimate(int option);

// Applies standard option 0..4 to the facade of group 1..4: its factors and its start and stop
// temperatures (the climate's 20 % and 80 % temperatures p20, p80 for the film and the fixed shading).
// False, and nothing stored, when the option needs the climate's temperatures and no calculation has
// given them yet; option 5 stores nothing.
bool ApplyStandardShading(const ShadingArrays& a, int option, int group, float p20, float p80);

// The factors outside 0..1, as (index, value).
std::vector<std::pair<int, float>> ShadeFactorsOutOfRange(const ShadeSet& set);

}  // namespace kr7
