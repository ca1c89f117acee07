// The design (dimensioning) heating power of the building for the day part and the night part: the
// heating coil of the air-handling unit at the design outdoor temperature for ventilation, and the
// building's transmission and leakage at the design outdoor temperature for the building less the gains
// the user counts. It reads what the last run left in its tables for the current day type and runs no
// case of its own; the design-power window and its printout fill the record and show what comes back.
#pragma once

#include "engine/driver/week_mean.h"

#include <array>
#include <cstdint>

namespace kr7 {

struct CalcContext;

// The record exchanged with the callers. Pairs hold the day part first, then the night part.
struct DimEffektData {
    std::int16_t UseCalcIndoorTemp = 0;       // 1: IndoorTemp holds the lowest permitted day temperature
    float IndoorTemp = 0;                     // indoor temperature, °C
    std::int16_t UseCalcUA = 0;               // 1: UA holds the envelope's calculated coefficient
    float UA = 0;                             // heat-loss coefficient of the envelope, kW/K
    // Options (-1 set): [0] calculated design temperature, [1] own, [2] own lowest one-hour temperature.
    std::array<std::int16_t, 3> DutOption{};
    // [0..1] design outdoor temperature of the building; [2..3] the reference temperature and [4..5] the
    // design temperature, both rounded to one decimal.
    std::array<float, 6> DutShown{};
    std::array<float, 2> OwnDut{};
    // Bits: 1 subtract OwnGain; 2 ground, 4 ventilation, 8 sun, 16 internal gain counted; 32 the heat
    // recovery and 64 the fan heat raise the coil's inlet temperature.
    std::int16_t GainFlags = 0;
    std::int16_t UseOwnGain = 0;
    std::array<float, 2> GainGround{}, GainVent{}, GainSun{}, GainInternal{}, GainSum{}, OwnGain{};
    // [0..1] net design power for heating the building; [2..3] transmission plus leakage.
    std::array<float, 4> BuildingPower{};
    std::array<std::int16_t, 2> EutOption{};  // [0] calculated design temperature for ventilation, [1] own
    std::array<float, 2> TotalPower{};        // coil power plus net building power
    std::array<float, 2> CalcEut{};           // the lowest real outdoor temperature
    std::array<float, 2> OwnEut{};
    std::array<float, 2> CoilPower{};         // -999: an own ventilation temperature out of range
    std::int16_t DiffDayNight = 0;            // nonzero: day and night part have design temperatures of their own
    std::int16_t StaticOutdoorTemp = 0;
    std::int16_t WholeBuilding = 0;           // 1: kW and l/s for the building, otherwise W/m² and l/s per m²
    std::array<float, 2> HrRise{};            // supply-air rise in the heat recovery, K
    std::array<float, 2> FanRise{};           // supply-air rise from fan heat, K
    std::array<float, 2> CoilInletTemp{};     // air temperature before the heating coil, °C
    std::array<float, 2> AirFlow{};           // supply-air flow used
};

inline constexpr float CoilPowerOutOfRange = -999;

// The outputs of the record for both day parts of ctx.USERDAY_I, from its inputs and the run's tables.
// An own design temperature for ventilation outside -49.5..49.5 sets CoilPower of its day part to -999
// and ends the calculation there. A zero floor area raises DivisionByZeroError; the tables of the last
// run are only read.
DimEffektData CalcDesignPower(const CalcContext& ctx, const DimEffektData& input);


// The fictitious (moving-mean) outdoor class that stands for a real hourly temperature t of day part p:
// beyond the real extremes the temperature shifted by the gap between the fictitious and the real
// extreme, else the first class whose mean real temperature is above t, but not below 2 · t.
std::int16_t RealTempToFikClass(const CalcContext& ctx, float t, std::int16_t p);

}  // namespace kr7
