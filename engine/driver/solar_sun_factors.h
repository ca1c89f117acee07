// The daytime share of the solar heat. Solar radiation through a window does not all warm the room air
// while the sun shines: floors and walls take up part of it and give it off later, so a share of each
// day's solar heat is released in the night part. The solar-load distribution table gives, per cent for
// latitude bands of 10°, the share of the day's solar heat that warms the building between 8:00 and
// 18:00, by kind of radiation, direction, season and storage class. Interpolated to the site's latitude
// and weighted by the building's storage class and its internal shading, it gives the day shares that
// the solar-gain step splits every case with, and a per-direction factor that the sun view shows.
#pragma once

#include "engine/driver/solar_tables.h"

#include "core/base/array.h"
#include "model/project/array5.h"

#include <cstdint>

namespace kr7 {

class ProjectModel;
struct CalcContext;
struct ProjectBuilding;

// What the routine reads. SolLastTable is the project's table (kind 1..2, direction 0..5, season index
// 0 summer and 1 winter, storage class 0..3, latitude band 0..9); direction 0 is never read.
struct SunFactorInputs {
    float latitude = 0;                          // of the site, degrees
    float Lv_MaxStoreEffekt = 0;                 // the building's heat-storage value
    const Array<float, 1>& InternalShadeByDir;   // internal-shade share by direction 0..5
    const Array5<std::int16_t>& SolLastTable;
};

// Recomputes the three tables of out from the inputs. At a latitude of 0° or below every entry of the
// interpolated table is 1 (per cent), as the table gives nothing south of the equator.
void CalcSunFactors(const SunFactorInputs& in, SunFactorTables& out);

// The step of a run: the project's table at the latitude of the run's climate (the caller's climate
// object), into the run's tables. Without a climate object the run is left incomplete and the tables
// keep what they hold.
void CalcSunFactors(CalcContext& ctx);

// The tables as the project file keeps them: SolLastAtLatitude as Pv_SolLastFlyttningFac (season index
// 0 summer, 1 winter), SolDayShare as Pv_SolLastFlyttningFacN, SolDirFactor as Pv_SolLastFlyttning;
// for project activation, start-up and the solar-load distribution window.
void StoreSunFactors(const SunFactorTables& tables, ProjectBuilding& kr);

}  // namespace kr7
