// Per-class preparation steps around the ground, the intake air, the fans and the building's heat
// storage. Classes are the half-degree outdoor classes -100..100; day part 1 is the day, 2 the night.
#pragma once

#include "model/envelope/building_values.h"

#include <algorithm>
#include <cstdint>

namespace kr7 {

struct CalcContext;

// The building's heat-storage value as the calculation uses it: at least 1.
inline float StoreEffektOf(const envelope::BuildingValues& b) { return std::max(b.Lv_MaxStoreEffekt, 1.0f); }

// Splits the ground UA between the outdoor air and the ground (RunTables Pv_UpperWallUA ...
// Lv_BaseUA), fills the three planes of ground-side temperatures of every day part and class and at the
// warmest class of each day part (Lv_GroundSideTemp, Lv_GroundSideTempMax), and the intake-air
// temperature of the current day type (Lv_IntakeAirTemp), from the class's mean outdoor temperature or
// the day type's special intake-air curve. Entries of the other day type keep their values.
// A building without any ground UA gets the ground temperature on the outdoor-weighted plane, as a
// building whose ground UA faces the ground alone; a curve whose two outdoor ends coincide gives the
// lower end's intake temperature at that outdoor temperature.
void CalcGroundAndIntakeTemps(CalcContext& ctx);

// Temperature rises (K) of the air through the fans of the current day type's air-handling unit at the
// air-flow factor f (1 = design flow): t1, t2, t3 by the three shares of component 1, m the supply-fan
// motor loss (added to t1 when the fan sits before the heat exchanger, else to t3), e the supply-fan
// loss of a motor placed in the air stream (left as passed when the motor placement is 0), R by the
// share of component 5.
void CalcFanHeatRises(const CalcContext& ctx, float& t1, float& t2, float& t3, float& m, float& e,
                      const float& f, float& R);

// The storage efficiency for the building's heat-storage value: p, q or r for a small, medium or large
// value (1 for none), or, with the user's own storage value (heaviness choice 3), the line through the
// three storage levels of the program. A zero level on the branch taken is a division by zero.
float GetStorageEfficiency(const CalcContext& ctx, const float& p, const float& q, const float& r);

// The storage step of a run's preparation: the storage efficiency (0.72, 0.7, 0.67) and its complement, the share carried to the other day part, are set.
void SetStorageEfficiency(CalcContext& ctx);

}  // namespace kr7
