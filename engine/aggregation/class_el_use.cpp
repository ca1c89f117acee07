#include "engine/aggregation/class_el_use.h"

#include "engine/aggregation/extra_el.h"
#include "engine/driver/calc_context.h"

#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/numbers/arithmetic.h"

namespace kr7 {

void CalcClassElUse(CalcContext& ctx)
{
    const std::int16_t d = ctx.USERDAY_I;
    RunTables& t = ctx.tables;
    auto& use = t.aggregation.Kr_ClassElUse;
    const int low = t.Kv_MinTempClass(0);
    const int high = t.Kv_MaxTempClass(0);
    auto& parts = t.aggregation.Kr_ClassElUseParts;
    for (int p = 1; p <= 2; ++p)
        for (int c = low; c <= high; ++c) {
            use(d, p, c) = 0;
            for (int k = 0; k <= 2; ++k)
                parts(d, p, k, c) = 0;
        }

    const ResultatClass& r = ctx.results.CalcResult;
    // The extra users' year energy, Wh/m², spread evenly over the hours of the day part.
    const float extraEnergy = ExtraElOf(ctx.project).energy;
    for (int p = 1; p <= 2; ++p) {
        const float X = extraEnergy / (p == 1 ? 3650.0f : 5110.0f);
        const float summer = r.user(3, 1)->Ene(p) + r.user(1, 1)->Ene(p) + X;
        const float winter = r.user(3, 2)->Ene(p) + r.user(1, 2)->Ene(p) + X;
        // The parts, lighting (load 1), machines (load 3) and the extra users, each chosen between the
        // seasons the same way.
        const float summerPart[3] = {r.user(1, 1)->Ene(p), r.user(3, 1)->Ene(p), X};
        const float winterPart[3] = {r.user(1, 2)->Ene(p), r.user(3, 2)->Ene(p), X};
        for (int c = low; c <= high; ++c) {
            // The season by the class's percentage: winter up to 20, summer from 70, a straight line between.
            const float x = t.climateStep.Kv_FikPartOfYear(p, c);
            const float v = static_cast<float>(InterpolateClamped(x, 20, 70, winter, summer));
            const float hours = t.climateStep.Kv_FikHours(p, c);
            use(d, p, c) += v * hours;
            for (int k = 0; k <= 2; ++k)
                parts(d, p, k, c) +=
                    static_cast<float>(InterpolateClamped(x, 20, 70, winterPart[k], summerPart[k])) * hours;
        }
    }
}

}  // namespace kr7
