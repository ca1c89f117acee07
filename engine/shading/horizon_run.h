// The horizons as a calculation run uses them. Before its loops the driver takes the project's two
// horizons: one in use whose factors were computed for another latitude than the site's is computed
// again here, in the run's own copy (the project itself is never written by a run). The solar-gain step
// and the solar-collector yield then read the summer and winter factors, blended by the outdoor
// temperature.
//
// Within a run, a horizon that was already computed for the same parts and latitude is not computed
// again. The reset of the run tables keeps their storage but forgets what they hold: a run sees its
// horizons only once PrepareHorizons has set them, and until then none, as with new tables.
#pragma once

#include <functional>

#include "engine/shading/horizon_calculation.h"
#include "model/shading/shading_factor.h"

#include <cstdint>
#include <vector>

namespace kr7::shading {

struct HorizonRunTables {
    ShadingFactor building;      // the building's horizon of the run
    ShadingFactor collector;     // the solar collectors' horizon of the run
    std::int16_t collectorState = 0;   // 0 none, 1 the collectors use the building's horizon, 2 their own

    // The project's horizons and the latitude that the computed copies belong to.
    ShadingFactor buildingSource, collectorSource;
    float buildingLatitude = 0, collectorLatitude = 0;
    bool buildingComputed = false, collectorComputed = false;
    // False from the reset of the run tables until PrepareHorizons sets the horizons of the new run:
    // meanwhile building and collector still hold the last run's, and no horizon is used.
    bool current = true;

    // What the reset leaves: the storage, no horizon in use and no computed copy.
    void forget()
    {
        current = false;
        buildingComputed = false;
        collectorComputed = false;
    }
};

// Which horizon the solar collectors use, from the horizon choice of the heat-production units (0 none,
// 1 the building's, 2 their own).
std::int16_t CollectorHorizonState(const std::vector<std::int16_t>& UseHorisont, const ShadingFactor& collector);

// The horizon part of the step before the loops. run is the progress display of the calculation;
// starting is told, just before a horizon is computed, whether it is the collectors' (true) or the
// building's (false).
void PrepareHorizons(const ShadingFactor& building, const ShadingFactor& collector, std::int16_t collectorState,
                     float siteLatitudeDeg, HorizonRunTables& tables, const ShadingRun& run = {},
                     const std::function<void(bool collector)>& starting = {});

// The two-point blend of the driver: b above hi (or when hi and lo differ by less than 0.1), a below lo,
// linear between.
float InterpolateTwoPoints(float T, float a, float b, float lo, float hi);

// Direct and diffuse factors of one direction (0 horizontal, 1 south, 2 east, 3 west, 4 north) at an
// outdoor temperature: winter below lo, summer above hi. 1 and 1 when the horizon is not in use.
struct HorizonShade {
    float direct = 1;
    float diffuse = 1;
};
HorizonShade BuildingShade(const HorizonRunTables& tables, int direction, float T, float lo, float hi);
// The same for a heat-production unit's solar collectors: UseHorisont 0 ignores the horizon, 1 takes the
// building's, 2 the collectors' own.
HorizonShade CollectorShade(const HorizonRunTables& tables, std::int16_t UseHorisont, int direction, float T,
                            float lo, float hi);

}  // namespace kr7::shading
