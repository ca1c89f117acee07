// The hygiene air flows that the persons of the internal gains need, per square metre of the building's
// floor area: a flow per person, or the work-environment rule of a flow per person and a flow per floor
// area. Headless: the calculator window shows and hands over what these give.
#pragma once

#include <array>
#include <optional>

namespace kr7 {

struct ProjectLoads;

// The rules, in the order the calculator offers them: 0 is 7 l/s per person plus 0.35 l/s per m²,
// 1..4 are 8, 10, 12 and 15 l/s per person.
inline constexpr int HygieneRules = 5;
float HygieneRatePerPerson(int rule);
inline constexpr float HygieneRatePerArea = 0.35f;

// The working day's flows in l/s per m² of totalArea, by day part (index 0 day, 1 night) and season
// (index 0 summer, 1 winter). Persons are the counted persons times their energy coincidence factor.
// Nothing when the floor area is not above 0: the flows would be undefined.
using HygieneFlows = std::array<std::array<float, 2>, 2>;
std::optional<HygieneFlows> WorkdayHygieneFlows(const ProjectLoads& loads, float totalArea, int rule);

}  // namespace kr7
