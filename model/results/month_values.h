// A snapshot of the energies of the latest calculation for the monthly results table and its print
// layout: for 39 row kinds and the three day parts, the year value and the twelve month values, the months
// adjusted so that they add up to the year value.
//
// Rows 0..15, 36, 37 and 38 (the solar cells) are energies of result quantities (Wh/m²); rows 16..19 the primary energy of
// production unit 1 and rows 20..23 that of production unit TypeVal (2) for the uses radiators,
// ventilation, hot water and total; rows 24..35 are never filled.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

class MonthResultGrid;
class PrimaryEnergyReader;
class ResultatClass;

// What the monthly tables read of the latest calculation.
struct ResultTableSources {
    const ResultatClass& CalcResult;         // whole-year results
    const MonthResultGrid& MonthResults;     // (day type, month)
    const PrimaryEnergyReader& Primary;      // the heat-production model of the calculation
    bool HolidayDiffers = false;             // holidays calculated as a day type of their own
    float Kr_Totalyta = 0.0f;                // total area of the project, m²
    std::int16_t USERDAY_I = 1;              // the day type calculated last
};

class MonthValueToShow_Class {
public:
    static constexpr int Rows = 39;

    // An empty snapshot (every value 0).
    MonthValueToShow_Class();
    // Takes a first snapshot.
    explicit MonthValueToShow_Class(const ResultTableSources& sources);

    std::int16_t TypeVal = 0;

    // Takes the whole snapshot. The primary-energy rows are the heat-production model's Wh per m² of
    // floor as they stand, so no row divides by the total area.
    void Start(const ResultTableSources& sources);
    void SetYEARdata(const ResultTableSources& sources, std::int16_t Day, std::int16_t TypeVal);
    void SetMONTHdata(const ResultTableSources& sources, std::int16_t Day, std::int16_t Month, std::int16_t TypeVal);
    void SumAllMonths();

    // The year value of row Rad and day part Day.
    float EValTotal(std::int16_t Rad, std::int16_t Day) const { return raw_(Rad, 0, Day); }
    // Month 0 the year value, 1..12 the adjusted month values, 13..15 give 0.
    float EVal1(std::int16_t Rad, std::int16_t Month, std::int16_t Day) const { return shown_(Rad, Month, Day); }

private:
    // [Rad 0..38][Month 0..15][Day 0..2]. Raw slot 13 is the sum of the months, 14 the adjustment mode
    // (1 proportional, 0 additive), 15 the factor or offset.
    Array<float, 3> raw_;
    Array<float, 3> shown_;
};

}  // namespace kr7
