// The program-wide hot-water objects of the open project: the system model, the use profile, and the
// project values around them that the hot-water windows read and write. The application object owns
// one and hands it to the windows, the project file and the calculation.
#pragma once

#include "model/hotwater/hot_water.h"
#include "model/hotwater/qvv.h"

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct HotWaterProject {
    HotWaterProject() { ProjectHotWater.SetStartupValues(); }

    HotWater_Class ProjectHotWater;
    QVV_Class ProjectHotWaterUse;
    // Month weights of hot-water use, 1..12 January..December (0 and 13 repeat December and January).
    Array<float> HotWaterMonthFactors = DefaultHotWaterMonthFactors();
    // Non-zero: the use follows the real distribution over the year.
    std::int16_t HotWaterYearDistributionReal = 0;
    // 1 when the hot-water use has a weekend share of its own (set by the detailed window).
    std::int16_t HotWaterWeekendSplit = 0;

    // The new-project values of the use profile (the first type building).
    void SetNewProjectUse()
    {
        QVV_Class& u = ProjectHotWaterUse;
        u.QVV_Type = 1;
        u.DimType = 0;
        u.Fi = 0.01f;
        u.a = 3.1f;
        u.racp = 4.18f;
        u.ford = 41.67f;
        u.setEff(0, 129);
        u.setEne(0, 5);
        u.setEne(1, 5.0f * 10 / 24);
        u.setEne(2, 5.0f * 14 / 24);
        HotWaterMonthFactors = DefaultHotWaterMonthFactors();
        HotWaterYearDistributionReal = 0;
    }
};

}  // namespace kr7
