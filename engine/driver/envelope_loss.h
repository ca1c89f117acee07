// The building's heat-loss figures for a day type: the envelope and inner surface areas, the heat-loss
// coefficients (UA) of the envelope parts, the heat-loss factor of each outdoor class (transmission plus
// air leakage per m² of floor) and the start temperatures of every class. None of these steps traps an
// error: an index outside its range, a zero floor area or a number out of range reaches the caller.
#pragma once

#include "model/envelope/building_values.h"
#include "model/envelope/um_class.h"

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;
class Prompt;
class ProjectModel;

// What the envelope steps derive during a run; the project keeps its own values untouched.
struct EnvelopeLossTables {
    float Kr_TotalOmgivningsyta = 0;  // envelope area: roof and the four facades, m²
    float Lv_InnerSurfaceArea = 0;    // the facades and both sides of every storey's floor, m²
    // (class -100..100, value 0..3): value 0 the day part's leakage loss of the class, W/K.
    Array<float, 2> Lv_LeakLoss{{-100, 100}, {0, 3}};
    // The run's copy of the project's average-U-value record, whose per-direction sums SetTotalUA
    // recomputes, and the empty working copies of the construction windows it is given (a run has none).
    envelope::UmClass Um;
    envelope::BuildingEditValues noEdit;
};

// Index of the envelope-UA item among the items of a scenario run.
inline constexpr int ScenarioItemEnvelopeUA = 0;

// Kr_TotalOmgivningsyta and Lv_InnerSurfaceArea from the project's roof, facades and floors.
void SetEnvelopeAreas(CalcContext& ctx);

// Lv_PartUA(0..12) and Lv_BaseUA from the envelope record: 0..3 the net facades, 4 the roof, 5 the ground,
// 6 the total of 0..4 (scaled by a parametric study or a scenario, and replaced by the ground UA when it
// is below 0.1), 9..12 windows and doors of the facades, 8 their total.
void SetTotalUA(CalcContext& ctx);

// The building's heat-loss factor in W/K as a run would take it from the project as it stands: the
// transmission UA of the opaque parts (or the ground's, when theirs is below 0.1) plus that of the windows
// and doors, without a study's or scenario's scaling. A project is not calculated while it is below 0.1.
float BuildingHeatLossFactor(const ProjectModel& project, Prompt& prompt);

// The loss factors of class c from the indoor temperatures of the class: mode 0 takes the highest
// permitted temperatures (the lowest when the highest is 100 or more), any other mode the current ones
// (Lv_ActualInDoorTemp); each is cut to 50 °C and raised to the lowest permitted temperature of its part.
void SetClassLossFactors(CalcContext& ctx, std::int16_t mode, std::int16_t c);

// Lv_LossFactor and Lv_LossResistance of class c for the day part (part 0) and the night part (part 1)
// at the given indoor temperatures: (transmission UA + leakage loss) / floor area, and its inverse. A
// transmission total of at most 0.1 W/K, or a factor of 0, gives the factor 1E-15 and the resistance 1E15.
void CalcClassLossFactors(CalcContext& ctx, float Tday, float Tnight, std::int16_t c);

// Before the steps of a day type: the start indoor temperatures of every class (the lowest permitted for
// classes up to 0, the highest from 0), cleared balance temperatures, the hour totals of the day and the
// night part, and the cleared day-part and night-part cooling and building-heat energies of CalcResult.
void PresetClassTemps(CalcContext& ctx);

}  // namespace kr7
