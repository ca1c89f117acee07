/*
 * Corrects Transmission in place, one pass for each combination of day part and component. The
 * direction entries are scaled first, then the roof parts, then the sums are formed from what was
 * just written, so the stages cannot be swapped. Group totals, roof and ground are read and never
 * written. The envelope only tells whether the building has facades; the context overload takes it
 * from the run tables.
 */
#include "engine/aggregation/transmission_by_part.h"

#include "engine/aggregation/balance_parts.h"
#include "engine/driver/calc_context.h"
#include "model/envelope/um_class.h"
#include "model/results/resultat.h"

#include <cmath>

namespace kr7 {

namespace {

// Direction entries that make up a group, and its total.
struct Group {
    // The four directions lie in consecutive entries starting here.
    std::int16_t first;
    std::int16_t total;
};
constexpr Group FacadeGroups[] = {{TransIndex::WallsFirst, TransIndex::Walls},
                                  {TransIndex::WindowsFirst, TransIndex::Windows},
                                  {TransIndex::DoorsFirst, TransIndex::Doors}};

}  // namespace

void CalcTransmissionByPart(const envelope::UmClass& um, ResultatClass& result)
{
    float facadeUA = 0;
    for (int dir = 1; dir <= 4; ++dir)
        facadeUA += um.All_Direction_NetArea_UA(dir);

    // Each k is scaled by its own figures; the whole day (0) is not added up again from the day
    // parts.
    for (std::int16_t k = 0; k <= 2; ++k) {
        for (std::int16_t t = 1; t <= 2; ++t) {
            auto ene = [&](std::int16_t i) { return result.Transmission(t, i)->Ene(k); };
            auto set = [&](std::int16_t i, float v) { result.Transmission(t, i)->setEne(k, v); };

            for (const Group& g : FacadeGroups) {
                float S = 0;
                for (int i = 0; i < 4; ++i)
                    S += ene(std::int16_t(g.first + i));
                const float total = ene(g.total);
                // Entries of 10, 20, 30 and 40 with a total of 120 give the factor 1.2, so 12, 24,
                // 36 and 48. The magnitude is tested so that negative sums scale too, while
                // entries that cancel, such as 5 and -5, do not lead to a division by nearly zero.
                if (std::fabs(S) > 0.001f) {
                    const float factor = total / S;
                    for (int i = 0; i < 4; ++i)
                        set(std::int16_t(g.first + i), ene(std::int16_t(g.first + i)) * factor);
                } else {
                    // No direction split recorded: an equal share for each facade direction, none
                    // where the building has no facade.
                    const float share = facadeUA == 0 ? 0.0f : total / 4;
                    for (int i = 0; i < 4; ++i)
                        set(std::int16_t(g.first + i), share);
                }
            }

            const float roof = ene(TransIndex::Roof);
            const float part1 = ene(TransIndex::RoofConstruction);
            const float part2 = ene(TransIndex::RoofWindows);
            // Parts 3 and 1 under a roof of 8 become 6 and 2.
            const float S = part1 + part2;
            if (std::fabs(S) > 0.001f) {
                set(TransIndex::RoofConstruction, roof * part1 / S);
                set(TransIndex::RoofWindows, roof * part2 / S);
            } else {
                set(TransIndex::RoofConstruction, roof / 2);
                set(TransIndex::RoofWindows, roof / 2);
            }

            for (int dir = 0; dir < 4; ++dir) {
                const float v = ene(std::int16_t(TransIndex::WallsFirst + dir)) +
                                ene(std::int16_t(TransIndex::WindowsFirst + dir)) +
                                ene(std::int16_t(TransIndex::DoorsFirst + dir));
                set(std::int16_t(TransIndex::FacadeFirst + dir), v);
            }
            // Added from the direction sums, not from the group totals: where the directions were
            // set to 0 for want of a facade, that group's total does not count here.
            float all = 0;
            for (int dir = 0; dir < 4; ++dir)
                all += ene(std::int16_t(TransIndex::FacadeFirst + dir));
            set(TransIndex::Facades, all);
            set(TransIndex::Total, ene(TransIndex::Facades) + ene(TransIndex::Roof) + ene(TransIndex::Ground));
        }
    }
}

void CalcTransmissionByPart(CalcContext& ctx, ResultatClass& result)
{
    CalcTransmissionByPart(ctx.tables.envelopeLoss.Um, result);
}

}  // namespace kr7
