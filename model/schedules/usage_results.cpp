/*
 * Copies one finished usage-schedule run into the result set, value by value for both day parts,
 * with no conversion on the way; CalcUsageSchedules has to fill the source first.
 */
#include "model/schedules/usage_results.h"

#include "model/results/resultat.h"

namespace kr7 {

namespace {

void copyParts(const UsageQuantity& from, FysikalClass& to)
{
    for (int p = 1; p <= 2; ++p) {
        to.setEff(p, from.Eff(p));
        to.setMaxeff(p, from.Maxeff(p));
    }
}

}  // namespace

void storeUsageSchedules(const UsageScheduleResult& usage, ResultatClass& CurrentResult)
{
    for (std::int16_t k = 1; k <= 3; ++k) {
        for (std::int16_t s = 0; s <= 2; ++s) {
            FysikalClass& q = *CurrentResult.user(k, s);
            for (int p = 1; p <= 2; ++p) {
                // The step computes no energy for season 0, so the result set keeps the value it
                // had there.
                if (s >= 1)
                    q.setEne(p, usage.user(k, s).Ene(p));
                q.setEff(p, usage.user(k, s).Eff(p));
                q.setMaxeff(p, usage.user(k, s).Maxeff(p));
            }
        }
    }
    copyParts(usage.AuxPart, *CurrentResult.AuxPart());
    copyParts(usage.PersonPart, *CurrentResult.PersonPart());
    copyParts(usage.LightPart, *CurrentResult.LightPart());
}

}  // namespace kr7
