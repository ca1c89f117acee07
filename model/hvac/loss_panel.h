// The loss panel's values of one day type and their place in the loss table. The table `Kr_Details`(day,
// component 1..6, row 0..6) keeps the supply-duct shares in component 1 (rows 1..3), the exhaust-duct shares
// in component 2, the supply fan in component 3 and the exhaust fan in component 4 (rows 1 motor efficiency,
// 2 fan efficiency, 3 position, 4 motor placement) and the share after the supply-air sensor at (5, 1). The
// panel stores what suits the system kind: a unit with two fans (kinds 1..3) everything it shows, the
// exhaust-air unit (kind 4) its one fan and one duct share, any other kind fixed values.
#pragma once

#include "model/hvac/unit_losses.h"
#include "model/project/details_default.h"

#include <array>

namespace kr7 {
struct ProjectHvac;
}

namespace kr7::ahu {

struct LossPanelValues {
    std::array<double, 6> ductShares{};  // P0..P5, %
    double afterSensorShare = 0;          // P7, %
    FanInputs supply, exhaust;
    double lowLimit = -99;                // lowest temperature before the heat recovery, °C; -99 no limit
};

// The panel's values as the loss table and the low limit of day type `day` hold them.
LossPanelValues LossPanelFromTable(const ProjectHvac& hvac, int day);

// The panel's OK: its values into the loss table and the low limit of day type `day` for system kind `kind`.
void StoreLossPanel(ProjectHvac& hvac, int day, int kind, const LossPanelValues& values);

// The values of a preset: row `row` of the default table (0 the loss-free unit, otherwise the system kind);
// the low limit is -99.
LossPanelValues LossPanelPreset(const DetailsDefaultTable& table, int row);

// What the last calculation gives along the unit's air paths for one outdoor-temperature class and day part,
// for the loss panel's temperature view: temperatures in °C, heat and cooling in W/m², the fans' whole rise
// in K.
struct UnitClassTemperatures {
    // Outdoor air, before the heat exchanger, after it, after the supply fan, entering the room.
    std::array<float, 5> supply{};
    // Leaving the room, before the heat exchanger, after it, at the outlet.
    std::array<float, 4> exhaust{};
    float exchangerHeat = 0, coilHeat = 0, exchangerCool = 0, coilCool = 0;
    float fanRise = 0;
};

// The outdoor-temperature class of a temperature: Int(2 T) limited to -100..100 (0.7 °C gives 1, -0.2 °C -1).
int OutdoorClassOf(double temperature);

// The code of a stored option (a Single): rounded to the nearest whole number, halves to even; one that
// is no number (from a damaged file) is no choice, 0.
int StoredOption(float value);

}  // namespace kr7::ahu
