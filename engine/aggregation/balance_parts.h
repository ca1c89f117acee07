// The energy balance of a building as seventeen numbered balance parts: parts 1..7 bring heat in
// (radiators, heating coil, sun, persons, fans, equipment, lighting), parts 8..17 take it out (cooling
// coil, room cooling, free cooling, transmission through walls, windows, doors, roof and ground slab,
// ventilation, air leakage). The heat-out parts are stored as positive energies and count negatively;
// parts 11..17 are the loss parts that the closing of the balance adjusts. For transmission, ventilation
// and leakage the component (first index) 1 is the heat going out, 2 the heat coming in, 0 their sum.
//
// Day-part index k: 0 whole day, 1 day part, 2 night part; any other k reads 0. Month 0..12 (0 the year)
// of the month results of the current day type.
#pragma once

#include "model/results/fysikal.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;
class ResultatClass;

// Transmission entries of a result set (second index of Transmission).
namespace TransIndex {
constexpr std::int16_t Total = 0;
constexpr std::int16_t Ground = 1;
constexpr std::int16_t WallsFirst = 2;     // 2..5: walls of the south, west, east and north facade
constexpr std::int16_t Walls = 6;
constexpr std::int16_t WindowsFirst = 7;   // 7..10
constexpr std::int16_t Windows = 11;
constexpr std::int16_t DoorsFirst = 12;    // 12..15
constexpr std::int16_t Doors = 16;
constexpr std::int16_t FacadeFirst = 17;   // 17..20: walls + windows + doors of each facade direction
constexpr std::int16_t Facades = 21;
constexpr std::int16_t RoofConstruction = 22;
constexpr std::int16_t RoofWindows = 23;
constexpr std::int16_t Roof = 24;
}  // namespace TransIndex

// The quantity of balance part n of result set r; any n outside 1..17 gives the ground-slab
// transmission, as part 15 does.
const FysikalPtr& GetBalancePartIndex(const ResultatClass& r, std::int16_t n);
// The quantity of balance part n of the run's year result.
const FysikalPtr& GetBalancePartIndex(CalcContext& ctx, std::int16_t n);
// -1 for parts 8..17, else +1.
std::int16_t GetBalancePartSign(std::int16_t n);

// Heat-in total of day part k; heat-out total (negative for positive heat-out parts, outgoing components
// only). Their sum is the residual of the balance.
float SumHeatParts(const ResultatClass& r, std::int16_t k);
float SumCoolParts(const ResultatClass& r, std::int16_t k);
// The same of the run's year result.
float SumHeatParts(CalcContext& ctx, std::int16_t k);
float SumCoolParts(CalcContext& ctx, std::int16_t k);

// Of the month result (current day type, month): heat-in total; heat-out total with the incoming
// components of transmission, ventilation and leakage counted; net (in minus out) of the seven loss parts.
float SumHeatPartsEnergy(CalcContext& ctx, std::int16_t k, std::int16_t month);
float SumCoolPartsEnergy(CalcContext& ctx, std::int16_t k, std::int16_t month);
float SumLossPartsEnergy(CalcContext& ctx, std::int16_t k, std::int16_t month);
float SumCoolPartsEnergy(const ResultatClass& r, std::int16_t k);
float SumLossPartsEnergy(const ResultatClass& r, std::int16_t k);

// The seven loss parts of a result set, component `component` (1 out, 2 in), in the fixed order walls,
// windows, doors, roof, ground slab, ventilation, leakage.
struct LossParts {
    static constexpr int Count = 7;
    FysikalClass* part[Count];
};
LossParts LossPartsOf(const ResultatClass& r, std::int16_t component);

}  // namespace kr7
