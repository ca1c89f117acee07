// The building test of a heat pump: what the pump described in the energy supply editor can deliver at
// five outdoor temperatures, beside the building's demand there, and what it produces and uses over the
// year, serving one consumer at a time and serving them by the unit's own priorities. It runs the pump
// against the class demand of the last calculation; it never recalculates the building.
#pragma once

#include "core/base/array.h"
#include "model/heatproduction/heat_class_tables.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

struct ClimateHourSunTable;

class PrimärEnergiUnits;

// What the last calculation left for the building tests: the building's heating power demand in kW
// by day part 1..2 and outdoor class -100..100 for the radiators, the ventilation heating and the hot
// water; the hours of the year in each class (part 0..2, 1 day, 2 night); the lowest and highest class
// of the climate; and the heat-production class tables (the outdoor temperature of each class).
struct BuildingClassDemand {
    BuildingClassDemand();
    Array<float, 2> radiator, ventilation, hotWater;
    Array<float, 2> hours;
    std::int16_t lowestClass = 0, highestClass = 0;
    // The class range of the climate's real (not smoothed) temperatures.
    std::int16_t lowestRealClass = 0, highestRealClass = 0;
    HeatClassTables tables;
    // The loaded climate's hours, when it has them (for the solar cells' sun); null when unknown.
    const ClimateHourSunTable* hourSun = nullptr;
    // Classes outside lowestClass..highestClass take the values of the nearer edge class.
    void fillEdges();
    float demand(int dayPart, int consumer, int tempClass) const;
};

// The five outdoor temperatures of the power table, °C.
inline constexpr std::array<int, 5> HeatPumpTestTemps{-20, -10, 0, 10, 20};

struct HeatPumpBuildingResult {
    // The heat pump's compressor power, kW; unknown when it is given as a heat power at a heat
    // factor of 0 (no compressor power follows from it).
    float compressorPower = 0;
    bool compressorKnown = true;
    // Row r (the temperatures above), column 0 hot water, 1 radiators, 2 ventilation: the pump's
    // largest heat power and the building's demand (the larger of the day parts), kW.
    std::array<std::array<float, 3>, 5> maxPower{}, maxDemand{};
    // Energies in kWh by consumer 1..3 (radiators, ventilation, hot water) and column 1..5: 1 heat of
    // the run serving only this consumer, 2 electricity of the run by the priorities, 3 the demand in
    // the one-consumer run, 4 the demand in the run by the priorities, 5 heat of the run by the
    // priorities.
    Array<double, 2> energy{{1, 3}, {1, 5}};
};

// Runs the test on `unit`, the scratch unit the editor filled from its controls (with its compressor
// power LimitedPowerTemp set). `prior` is the edited unit's priority table (level 1..3, consumer 1..3)
// and `connect` the work mode of the editor's options (1 when none is chosen). The unit keeps what
// the test wrote: efficiency 1, the priorities and work mode of the last run.
HeatPumpBuildingResult HeatPumpBuildingTest(PrimärEnergiUnits& unit, const Array<std::int16_t, 2>& prior,
                                            std::int16_t connect, BuildingClassDemand& demand);

// The texts of the result cells: ResVPt 0..30 and ResVPtp 0..24 (cells without a value stay empty).
struct HeatPumpBuildingTexts {
    std::array<QString, 31> ResVPt;
    std::array<QString, 25> ResVPtp;
};
HeatPumpBuildingTexts HeatPumpBuildingTestTexts(const HeatPumpBuildingResult& r, const QLocale& locale);

}  // namespace kr7
