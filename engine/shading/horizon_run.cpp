/*
 * Keeps a calculation's own copies of the building's and the collectors' horizons and reads
 * shading from them by outdoor temperature. PrepareHorizons fills the copies, running Draw for a
 * horizon in use whose stored latitude is not the site's, and leaves the project's horizons
 * unwritten. BuildingShade and CollectorShade then blend winter and summer factors from the
 * copies, or give the default shade when a horizon does not apply.
 */
#include "engine/shading/horizon_run.h"

#include <cmath>

namespace kr7::shading {

namespace {

// The tolerance of a thousandth of a degree keeps rounding in a stored latitude from starting a
// new run.
bool latitudeDiffers(float stored, float site) { return std::fabs(stored - site) > 0.001f; }

// Computes a horizon in use for the site's latitude unless the run tables hold it computed already.
void prepare(const ShadingFactor& source, bool inUse, float latitude, ShadingFactor& used, ShadingFactor& lastSource,
             float& lastLatitude, bool& computed, const ShadingRun& run, const std::function<void()>& starting)
{
    if (!inUse || !latitudeDiffers(source.LattitudeDeg, latitude)) {
        used = source;
        return;
    }
    if (computed && lastLatitude == latitude && lastSource == source)
        return;
    lastSource = source;
    lastLatitude = latitude;
    // Cleared until Draw has returned, so that a run ended by an exception is not taken for a
    // finished one.
    computed = false;
    used = source;
    used.LattitudeDeg = latitude;
    if (starting)
        starting();
    Draw(used, latitude, run);
    // Draw leaves this flag to its caller, and CollectorShade tests it.
    used.Actual = 1;
    computed = true;
}

HorizonShade blend(const ShadingFactor& h, int d, float T, float lo, float hi)
{
    const auto& F = h.ShadingFactors;
    // Winter factors (period 2) belong to lo and summer factors (period 1) to hi.
    return {InterpolateTwoPoints(T, F(1, d, 2), F(1, d, 1), lo, hi),
            InterpolateTwoPoints(T, F(2, d, 2), F(2, d, 1), lo, hi)};
}

}  // namespace

std::int16_t CollectorHorizonState(const std::vector<std::int16_t>& UseHorisont, const ShadingFactor& collector)
{
    std::int16_t state = 0;
    for (auto use : UseHorisont) {
        // While the collectors' horizon holds edited data, a single unit with 1 outweighs any with
        // 2: {2, 1, 2} gives 1. Without such data any positive value gives 2, and an empty list
        // gives 0.
        if (collector.EditData == 1) {
            if (use == 1)
                state = 1;
            else if (use == 2 && state != 1)
                state = 2;
        } else if (use > 0) {
            state = 2;
        }
    }
    return state;
}

void PrepareHorizons(const ShadingFactor& building, const ShadingFactor& collector, std::int16_t collectorState,
                     float siteLatitudeDeg, HorizonRunTables& t, const ShadingRun& run,
                     const std::function<void(bool collector)>& starting)
{
    // The returned function refers to the caller's callback, so it is good only during this call;
    // an empty callback is tolerated inside it.
    const auto tell = [&starting](bool ofCollector) {
        return std::function<void()>([&starting, ofCollector] {
            if (starting)
                starting(ofCollector);
        });
    };
    t.current = true;
    prepare(building, building.EditData == 1, siteLatitudeDeg, t.building, t.buildingSource, t.buildingLatitude, t.buildingComputed, run,
            tell(false));
    t.collectorState = collectorState;
    // The collectors' own horizon is in use whenever a unit looks at it, whatever its own flag says: the
    // units read it so.
    if (collectorState == 2)
        prepare(collector, true, siteLatitudeDeg, t.collector, t.collectorSource, t.collectorLatitude,
                t.collectorComputed, run, tell(true));
    else
        t.collector = collector;
}

float InterpolateTwoPoints(float T, float a, float b, float lo, float hi)
{
    // A span under 0.1 would make the division below blow up, so b is returned even for a T under
    // lo.
    if (T > hi || std::fabs(hi - lo) < 0.1f)
        return b;
    if (T < lo)
        return a;
    // From 0.2 at 0 degrees to 0.6 at 20, a temperature of 5 gives 0.2 + 5 x 0.4 / 20 = 0.3.
    return a + (T - lo) * (b - a) / (hi - lo);
}

HorizonShade BuildingShade(const HorizonRunTables& t, int d, float T, float lo, float hi)
{
    if (!t.current || t.building.EditData != 1)
        return {};
    return blend(t.building, d, T, lo, hi);
}

HorizonShade CollectorShade(const HorizonRunTables& t, std::int16_t UseHorisont, int d, float T, float lo, float hi)
{
    if (!t.current || UseHorisont <= 0 || t.building.Actual != 1)
        return {};
    // A value of 1 means the unit shares the building's horizon; higher values read the
    // collectors' own.
    return blend(UseHorisont == 1 ? t.building : t.collector, d, T, lo, hi);
}

}  // namespace kr7::shading
