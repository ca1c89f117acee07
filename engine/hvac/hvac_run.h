// How the air-handling calculation reaches the values of a run: the project's inputs, the driver's class
// tables under the names the air-handling steps use, and the run's own copies of what the steps change.
#pragma once

#include "engine/driver/calc_context.h"

#include <cstdint>

namespace kr7 {

class Shema;

namespace hvac {

// Heat that one m³ of air carries per kelvin, J/(m³·K).
constexpr double AirHeat = 1215.6;

// The design supply-air flow and the largest flow of the current day type, l/s per m²: the run's own
// value once a step set one, the project's before.
float SupplyAirFlowDim(const CalcContext& ctx);
void setSupplyAirFlowDim(CalcContext& ctx, float value);
float SupplyAirFlowMax(const CalcContext& ctx);
void setSupplyAirFlowMax(CalcContext& ctx, float value);

// The fan schedule of the current day type. None: the schedule set has none. Missing: the set names a
// slot that holds no schedule. Present: the run's copy, taken from the set on first use in the run.
enum class FanScheduleState { None, Missing, Present };
FanScheduleState FanSchedule(CalcContext& ctx, Shema*& schedule);

// Outdoor temperature of class c: c / 2 °C.
inline float ClassTemp(int c) { return float(c) / 2.0f; }
// The class of an outdoor temperature: twice the temperature rounded half to even.
std::int16_t ClassOf(double temperature);

// Lowest allowed, highest allowed and set room temperatures of the case (U, c, -2..2).
inline float RoomSetTemp(const CalcContext& ctx, int c, int d) { return ctx.tables.Lv_InDoorTemp_Min(ctx.USERDAY_I, c, d); }
inline float InDoorTempMax(const CalcContext& ctx, int c, int d) { return ctx.tables.Lv_InDoorTemp_Max(ctx.USERDAY_I, c, d); }
inline float CoolSetTemp(const CalcContext& ctx, int c, int d) { return ctx.tables.Lv_InDoorTemp_Set(ctx.USERDAY_I, c, d); }
// Supply-air and extract-air temperatures of the case (U, -2..2, c).
inline float& SupplyAirTemp(CalcContext& ctx, int k, int c) { return ctx.tables.Lv_SupplyAirTemp(ctx.USERDAY_I, k, c); }
inline float SupplyAirTemp(const CalcContext& ctx, int k, int c) { return ctx.tables.Lv_SupplyAirTemp(ctx.USERDAY_I, k, c); }
inline float ExtractAirTemp(const CalcContext& ctx, int k, int c) { return ctx.tables.Lv_InDoorTempCase(ctx.USERDAY_I, k, c); }
// Balance temperature and load temperature rise of day part d 1..2 (the driver's tables count the day
// parts 0..1).
inline float BalansTemp(const CalcContext& ctx, int d, int c) { return ctx.tables.Lv_BalansTemp(ctx.USERDAY_I, d - 1, c); }
inline float LoadTempRise(const CalcContext& ctx, int d, int c) { return ctx.tables.Lv_GainTemp(ctx.USERDAY_I, d - 1, c); }
inline float LossFactor(const CalcContext& ctx, int d, int c) { return ctx.tables.Lv_LossFactor(d - 1, c); }
inline float ReheatFactor(const CalcContext& ctx, int d, int c) { return ctx.tables.Lv_LossResistance(d - 1, c); }
// Internal load of kind 0..4 (0 total), W/m².
inline float InternalLoad(const CalcContext& ctx, int kind, int d, int c) { return ctx.tables.Lv_PowerSet(ctx.USERDAY_I, kind, d, c); }
// Temperature of the space beside the ground construction (plane 0), °C.
inline float AdjacentTemp(const CalcContext& ctx, int d, int c) { return ctx.tables.Lv_GroundSideTemp(0, d, c); }
inline float UA(const CalcContext& ctx, int i) { return ctx.tables.Lv_PartUA(i); }
inline float UAGround(const CalcContext& ctx) { return ctx.tables.Lv_BaseUA; }
// Outdoor temperature of class c in day part d (the fictitious class's mean).
inline float OutdoorTemp(const CalcContext& ctx, int d, int c) { return ctx.tables.climateStep.Kv_MeanOutTemp(d, c); }
// Highest outdoor temperature with fictitious hours (row 0..2), its class, and the highest real one.
inline float OutTempMax(const CalcContext& ctx, int row) { return ctx.tables.climateStep.Kv_MaxTempFik(row); }
inline std::int16_t OutTempMaxClass(const CalcContext& ctx, int row) { return ctx.tables.Kv_MaxTempClass(row); }
inline std::int16_t OutTempMinClass(const CalcContext& ctx, int row) { return ctx.tables.Kv_MinTempClass(row); }
inline float OutTempPeak(const CalcContext& ctx, int row) { return ctx.tables.climateStep.Kv_MaxTempReal(row); }

// True when forced night cooling runs at the outdoor temperature for the current day type.
bool NightCooling(CalcContext& ctx, float temperature);

// The temperature of the attached unheated space at its warmest for the day part, building temperature
// and outdoor temperature; not evaluated (0) when the building has no attached space (Lv_PartUA(7) = 0).
float AttachedSpaceMaxTemp(CalcContext& ctx, int d, float buildingTemp, float outdoorTemp);

}  // namespace hvac
}  // namespace kr7
