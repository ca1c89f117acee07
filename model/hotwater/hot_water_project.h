// The hot-water objects of the open project as the hot-water windows reach them: the system model,
// the use profile and the project values around them. The objects themselves live in the project
// model (the application object hands references to them); HotWaterProjectData owns a set for a
// program part that has no project model at hand, such as a test.
#pragma once

#include "model/hotwater/hot_water.h"
#include "model/hotwater/qvv.h"

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct HotWaterProject {
    HotWater_Class& ProjectHotWater;
    QVV_Class& ProjectHotWaterUse;
    // Month weights of hot-water use, 1..12 January..December (0 and 13 repeat December and January).
    Array<float>& HotWaterMonthFactors;
    // Non-zero: the use follows the real distribution over the year (DistSTAR_Aktiv of the project).
    std::int16_t& HotWaterYearDistributionReal;
    // 1 when the hot-water use has a weekend share of its own (set by the detailed window).
    std::int16_t& HotWaterWeekendSplit;
};

struct HotWaterProjectData {
    HotWaterProjectData() { ProjectHotWater.SetStartupValues(); }

    HotWater_Class ProjectHotWater;
    QVV_Class ProjectHotWaterUse;
    Array<float> HotWaterMonthFactors = DefaultHotWaterMonthFactors();
    std::int16_t HotWaterYearDistributionReal = 0;
    std::int16_t HotWaterWeekendSplit = 0;

    HotWaterProject view()
    {
        return {ProjectHotWater, ProjectHotWaterUse, HotWaterMonthFactors, HotWaterYearDistributionReal,
                HotWaterWeekendSplit};
    }
    void SetNewProjectUse()
    {
        SetNewProjectHotWaterUse(ProjectHotWaterUse);
        HotWaterMonthFactors = DefaultHotWaterMonthFactors();
        HotWaterYearDistributionReal = 0;
    }
};

}  // namespace kr7
