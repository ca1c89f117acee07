// The building-regulation check of a year calculation: the building's specific energy use, installed
// electric heating power, air flows and average U-value set against the limits of the chosen edition,
// with the allowances for a large floor area and a high outdoor-air flow, and the energies of the 2016
// edition that the result set carries.
//
// The check reads a finished run and writes only the records it is given: it never writes into the
// result set or the project.
#pragma once

#include "model/regulation/bbr24_class.h"
#include "model/regulation/bbr_class.h"
#include "model/results/solar_cell_uses.h"

#include "core/base/array.h"

#include <array>
#include <cstdint>
#include <functional>

namespace kr7 {

class ResultatClass;

// What the check reads of a finished run and of the project.
struct BbrCheckInputs {
    const ResultatClass* result = nullptr;
    // The heat-production model's combined table (unit, heating group, day period, energy type), in the
    // model's own unit: Wh per m² of floor and year.
    std::function<float(int, int, int, int)> Combined;
    // The installed electric heating power: the largest bought electric power of the production units that
    // heat with electricity, kW of the whole building (ElectricHeatingPower).
    float electricHeatingKW = 0;
    float Kr_Totalyta = 0;        // heated floor area Atemp, m²
    double UM = 0;                // average U-value with thermal bridges, W/m²K
    // Mean outdoor-air flows, l/s per m²: over the heating period, while heat must be supplied, at heating
    // need, and the user's own value.
    std::array<float, 4> averageFlows{};
    float dvutFlow = 0;           // outdoor-air flow at the design winter outdoor temperature, l/s per m²
    // The regulation zone (1..4) of the climate the run used (RegulationZoneOfClimate); 0 when it has
    // none, and then the record's own zone counts.
    std::int16_t climateZone = 0;
    // The Sveby place chosen for the project's climate (SelectedSvebyPlace); 0 when none is.
    std::int16_t svebyPlace = 0;
};

// How a regulation view counts the property electricity of each use of the building's electricity
// (SolarCellUse): kWh of property electricity per kWh of the use's electricity (its share of the lighting,
// the machines and the extra users, 1 for the fans, the cooling machines' weight). The electricity the
// heat production buys (heat pumps, electric boilers) every view counts as heating, never as property
// electricity: its weight is 0.
using PropertyElectricityWeights = std::array<float, SolarCellUseCount>;

// The solar cells' electricity a view takes off its property electricity, kWh/m² of floor and year. The
// cells' electricity made at a time goes first to the property electricity used at that time: at each
// time step of the calculation (SolarCellSteps: day type, day part, outdoor class and month) the credit is
// the smaller of what the building used of the cells there and the electricity of the property
// electricity used there (a cooling machine's electricity once, whatever weight the view counts it with),
// and the credit is their sum: never more than the cells gave the building. The property electricity of a step is that of each use there by its weight, the
// uses' steps brought to the result's year figure of each use and day part, so that the steps add up to
// what the view counts. Whatever the users' own electricity is, the credit stays, as long as the building's
// whole use leaves the cells' electricity no smaller than the property electricity. Never below 0 nor above
// propertyElectricity (kWh/m²). A result without steps is credited with what the building used of the
// cells, as far as the property electricity goes (SolarCellCredit).
float SolarCellPropertyCredit(const ResultatClass& result, const PropertyElectricityWeights& weights,
                              float propertyElectricity);

// The mean flow of kind 0..3; any other kind gives 0.
float GetLuftflöde(const BbrCheckInputs& in, int kind);
// The flow at the design outdoor temperature, or the record's own value when not taken automatically.
float GetLuftflöde_DVUT(const BBR_Class& r, const BbrCheckInputs& in);

// Runs the check on r. The automatic choices (electric heating, size, zone) are made first, so one
// check gives one verdict. A floor area of 0 or less has no specific energy: DivisionByZeroError, and
// r is left as it was.
void CalcBBR(BBR_Class& r, const BbrCheckInputs& in);

// The edition module's part of the check: limits, allowances and verdicts from the code and zone r holds.
void CheckEdition(BBR_Class& r, float Kr_Totalyta);

// Fills the 2016-edition energies from the window's choices BBRMinne (1..15: choice n at n + 1) and gives
// the zone option the regulation choices take: with edition 24 chosen and a Sveby place chosen, 4 − the
// place's zone (climateZone); -1 otherwise, when the choices keep theirs. DivisionByZeroError when the
// floor area is 0 or less.
std::int16_t CalcBBR24(BBR24_Class& r, const Array<float, 1>& BBRMinne, const BbrCheckInputs& in);

}  // namespace kr7
