#include "engine/hvac/active_night_cooling.h"

#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"

#include <cmath>

namespace kr7 {

namespace {

// The start condition of the settings at class c, from the indoor and balance temperatures of the
// class below, which the upward class loop has finished.
bool startConditionHolds(const RunTables& tables, const AktivNattKylaRecord& a, int d, int c, float t)
{
    const float day = tables.Lv_InDoorTempCase(d, 1, c - 1);
    const float night = tables.Lv_InDoorTempCase(d, 2, c - 1);
    const float Tin = day < night ? night : day;
    switch (a.IndoorTempStartSet) {
    case 1: return t > tables.Lv_BalansTemp(d, 0, c - 1);
    case 2: return t > tables.Lv_BalansTemp(d, 1, c - 1);
    case 3: return Tin > tables.Lv_InDoorTemp_Min(d, c, 2);
    case 4: return Tin >= tables.Lv_InDoorTemp_Set(d, c, 2);
    case 5: return Tin > a.IndoorTempStart;
    default: return false;
    }
}

}  // namespace

bool ActiveNightCoolingOn(CalcContext& ctx, float t, std::int16_t /*flag*/)
{
    RunTables& tables = ctx.tables;
    const ProjectModel& project = ctx.project;
    const std::int16_t d = ctx.USERDAY_I;
    if (project.hvac.Bl_ForcedNightCool(d) == 0 || tables.Bl_ForcedNightCoolOff(d) != 0)
        return false;
    if (project.hvac.Kr_Systemval(d) == 3) {
        // A system with water-borne cooling cools at night by itself: the rest of the run leaves active
        // night cooling off for this day type, while the project keeps the user's choice.
        tables.Bl_ForcedNightCoolOff(d) = -1;
        return false;
    }
    const AktivNattKylaRecord& a = project.AktivNattKyla;
    const int k = static_cast<int>(std::floor(2.0 * t));
    const float N = tables.climateStep.Kv_MeanOutTemp(2, k);
    if (N <= a.MinTempUte || N >= a.MaxTempUte)
        return false;

    const int c = CInt(2.0 * t);
    // The coldest class has no class below it to start from: only the start on the outdoor temperature
    // alone applies there.
    const bool holds = a.IndoorTempStartSet == 0 || (c > -100 && startConditionHolds(tables, a, d, c, t));
    if (holds && tables.Lv_NightCoolOnFrom > t)
        tables.Lv_NightCoolOnFrom = t;
    return tables.Lv_NightCoolOnFrom <= t;
}

}  // namespace kr7
