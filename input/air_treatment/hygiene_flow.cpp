/*
 * Sums the persons' air demand over the room types for each day part and season, then divides by
 * the total floor area.
 */
#include "input/air_treatment/hygiene_flow.h"

#include "model/project/project_model.h"

#include <cmath>

namespace kr7 {

float HygieneRatePerPerson(int rule)
{
    constexpr float rates[HygieneRules] = {7, 8, 10, 12, 15};
    // An unknown rule yields 0, so its flows come out as 0 rather than none.
    return rule >= 0 && rule < HygieneRules ? rates[rule] : 0.0f;
}

std::optional<HygieneFlows> WorkdayHygieneFlows(const ProjectLoads& loads, float totalArea, int rule)
{
    // The negated comparison also turns away NaN; infinity needs the second test.
    if (!(totalArea > 0) || !std::isfinite(totalArea))
        return std::nullopt;
    constexpr int workday = 1, personsCounted = 5, personsKind = 2;
    const float q = HygieneRatePerPerson(rule);
    const long rooms = std::lround(loads.Ll_Max_rumstyper);
    HygieneFlows flows{};
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            auto persons = [&](int room) {
                return loads.Lv_SamEne(workday, personsKind, p, s, room) * loads.Lv_Load(workday, personsCounted, p, s, room);
            };
            float flow = 0;
            if (rooms == 1) {
                // A single room type gets the whole floor, whatever its own share says.
                flow = persons(1) * q + (rule == 0 ? HygieneRatePerArea * totalArea : 0.0f);
            } else {
                for (int room = 1; room <= rooms && room <= 100; ++room) {
                    flow += persons(room) * q;
                    // The share is in percent: 40 of 200 m² gives 80 m² and 28 l/s.
                    if (rule == 0)
                        flow += totalArea * loads.Lv_diff_area(room) / 100 * HygieneRatePerArea;
                }
            }
            flows[std::size_t(p - 1)][std::size_t(s - 1)] = flow / totalArea;
        }
    return flows;
}

}  // namespace kr7
