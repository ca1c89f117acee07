#include "engine/aggregation/class_balance_fit.h"

#include "engine/aggregation/balance_parts.h"
#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"

#include <cmath>

namespace kr7 {

void FitClassBalanceParts(CalcContext& ctx)
{
    constexpr int Parts = 17;
    auto& hours = ctx.tables.Kv_UseHours;
    auto& V = ctx.tables.caseBalance.Lv_BalanceByTemp;
    for (int c = -100; c <= 100; ++c)
        hours(0, c) = hours(2, c) + hours(1, c);

    float B[3][Parts + 1] = {};
    float hourSum[3] = {0, 0, 0};
    for (int c = -100; c <= 100; ++c) {
        for (int k = 0; k <= 2; ++k) {
            const float h = hours(k, c);
            if (!(h > 0))
                continue;
            hourSum[k] += h;
            for (int j = 1; j <= Parts; ++j)
                B[k][j] += V(k, j, c) * h;
        }
    }

    for (std::int16_t k = 0; k <= 2; ++k) {
        for (std::int16_t j = 1; j <= Parts; ++j) {
            const float T = GetBalancePartSign(j) * GetBalancePartIndex(ctx, j)->Ene(k);
            const float b = B[k][j];
            if (!(std::fabs(b - T) > 0.0001f))
                continue;
            if (std::fabs(b) > 0.01f) {
                const float factor = T / b;
                for (int c = -100; c <= 100; ++c)
                    V(k, j, c) *= factor;
            } else if (hourSum[k] > 0) {
                // The cases recorded next to nothing of this part by class: its energy is shown as an
                // even power over the hours of the day part, so the breakdown still adds up. The extra
                // slot 101 takes the part's unsigned energy over 18 times the day part's hours.
                const float mean = T / hourSum[k];
                for (int c = -100; c <= 100; ++c)
                    if (hours(k, c) > 0)
                        V(k, j, c) = mean;
                V(k, j, 101) = std::fabs(T) / (18.0f * hourSum[k]);
            }
        }
    }
}

}  // namespace kr7
