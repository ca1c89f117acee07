// Heat-pump performance of a production unit: the COP of each use from the table of four corner COPs
// over a brine axis and a heat-circuit axis, with the brine and heat-circuit temperatures following the
// outdoor temperature on straight lines; the heat factors from the rating point; and the preparation of
// a unit before a calculation.
#include "model/heatproduction/production_unit.h"

#include "model/heatproduction/heat_class_tables.h"

#include "core/numbers/arithmetic.h"
#include "core/numbers/plan_geometry.h"

#include <cmath>

namespace kr7 {

namespace {

// The tolerance around the table's limits in the calculation: a temperature a little outside the limits
// still gets its COP.
constexpr double LimitTolerance = 0.05;

// The widened brine limits, as Singles.
bool brineWithinWidened(float brine, float low, float high)
{
    const float lo = static_cast<float>(low - LimitTolerance);
    const float hi = static_cast<float>(high + LimitTolerance);
    return lo <= brine && brine <= hi;
}

bool circuitWithinWidened(float x, float low, float high)
{
    return low - LimitTolerance <= x && x <= high + LimitTolerance;
}

// Brings an angle into 0..360 the way adding or taking 360 until it lies there does (720 gives 360,
// -30 gives 330), without looping over huge or non-finite values.
float angleIn360(double x)
{
    if (x < 0.0)
        x += 360.0 * std::ceil(-x / 360.0);
    else if (x > 360.0)
        x -= 360.0 * std::ceil((x - 360.0) / 360.0);
    return static_cast<float>(x);
}

}  // namespace

void PrimärEnergiUnits::setCOPAtBrine(float brine)
{
    HeatCircTempMaxCOPRes = static_cast<float>(
        InterpolateClamped(brine, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh));
    HeatCircTempMinCOPRes = static_cast<float>(
        InterpolateClamped(brine, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow));
}

float PrimärEnergiUnits::copAtCircuit(float circuit) const
{
    return static_cast<float>(
        InterpolateClamped(circuit, HeatCircLow, HeatCircHigh, HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes));
}

float PrimärEnergiUnits::brineLine(float outdoor, float atLow, float atHigh) const
{
    return static_cast<float>(InterpolateClamped(outdoor, OutdoorTempLow, OutdoorTempHigh, atLow, atHigh));
}

float PrimärEnergiUnits::circuitLine(float outdoor, int use) const
{
    return static_cast<float>(InterpolateClamped(outdoor, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(use),
                                                 SysTempHeatCircHigh(use)));
}

void PrimärEnergiUnits::CalcHeatPumpCOPAll(std::int16_t /*Mode*/, std::int16_t FTempI,
                                           const Array<float, 2>& PowerNeeded, HeatClassTables& tables)
{
    for (int p = 1; p <= 2; ++p) {
        const float T = tables.ClassPartTemperature(p, FTempI);
        if (T < OutdoorTempMin || T > OutdoorTempMax) {
            for (int u = 1; u <= 3; ++u)
                COPResAll(p, u) = 0.0f;
            continue;
        }
        // The unit's CO2 factor is its own fuel's, chosen in the editor; the COP leaves it alone.
        BrineTemp = brineLine(T, SysTempBrineLow, SysTempBrineHigh);
        tables.ClassBrineTemperature(FTempI) = BrineTemp;
        if (EfficencyMode == 0) {
            for (int u = 1; u <= 3; ++u) {
                HeatCircTemp(u) = circuitLine(T, u);
                tables.ClassCircuitTemperature(u, FTempI) = HeatCircTemp(u);
            }
        }
        if (brineWithinWidened(BrineTemp, BrineLowLimit, BrineHighLimit)) {
            setCOPAtBrine(BrineTemp);
            for (int u = 1; u <= 3; ++u) {
                const float x = EfficencyMode == 0 ? HeatCircTemp(u) : PowerNeeded(p, u);
                COPResAll(p, u) = circuitWithinWidened(x, HeatCircLowLimit, HeatCircHighLimit) ? copAtCircuit(x) : 0.0f;
            }
        } else {
            HeatCircTempMinCOPRes = 0.0f;
            HeatCircTempMaxCOPRes = 0.0f;
            for (int u = 1; u <= 3; ++u)
                COPResAll(p, u) = 0.0f;
        }
    }
}

void PrimärEnergiUnits::CalcHeatPumpCOP(float OutDoorTemp)
{
    const float T = OutDoorTemp;
    if (OutdoorTempMin > T || OutdoorTempMax < T) {
        BrineTemp = BrineLowLimit;
        for (int u = 1; u <= 3; ++u)
            HeatCircTemp(u) = HeatCircTempMin(u);
        setCOPAtBrine(BrineTemp);
        for (int u = 1; u <= 3; ++u)
            COPres(u) = 0.0f;
        return;
    }
    BrineTemp = brineLine(T, BrineLow, BrineHigh);
    if (BrineLowLimit <= BrineTemp && BrineTemp <= BrineHighLimit) {
        setCOPAtBrine(BrineTemp);
        for (int u = 1; u <= 3; ++u) {
            HeatCircTemp(u) = circuitLine(T, u);
            if (HeatCircTemp(u) < HeatCircLowLimit) {
                HeatCircTemp(u) = HeatCircLowLimit;
                COPres(u) = 0.0f;
            } else if (HeatCircTemp(u) > HeatCircHighLimit) {
                HeatCircTemp(u) = HeatCircHighLimit;
                COPres(u) = 0.0f;
            } else {
                COPres(u) = copAtCircuit(HeatCircTemp(u));
            }
        }
        return;
    }
    if (BrineTemp < BrineLowLimit) {
        HeatCircTempMaxCOPRes = COPBrineLowHeatCircHigh;
        HeatCircTempMinCOPRes = COPBrineLowHeatCircLow;
        BrineTemp = BrineLowLimit;
        for (int u = 1; u <= 3; ++u)
            HeatCircTemp(u) = HeatCircLowLimit;
    }
    if (BrineTemp > BrineHighLimit) {
        HeatCircTempMinCOPRes = COPBrineHighHeatCircLow;
        HeatCircTempMaxCOPRes = COPBrineHighHeatCircHigh;
        BrineTemp = BrineHighLimit;
        for (int u = 1; u <= 3; ++u)
            HeatCircTemp(u) = HeatCircHighLimit;
    }
    for (int u = 1; u <= 3; ++u)
        COPres(u) = 0.0f;
}

void PrimärEnergiUnits::CalcHeatPumpCOPone(std::int16_t DP, std::int16_t /*Mode*/, std::int16_t FTempI,
                                           std::int16_t /*DtSetIndex*/, std::int16_t /*storage*/,
                                           float /*CompressorPower*/, const Array<float, 2>& /*NeedPower*/,
                                           const HeatClassTables& tables)
{
    const int p = DP;
    const float T = tables.ClassPartTemperature(p, FTempI);
    BrineTemp = brineLine(T, SysTempBrineLow, SysTempBrineHigh);
    for (int u = 1; u <= 3; ++u)
        HeatCircTemp(u) = circuitLine(T, u);
    if (!brineWithinWidened(BrineTemp, BrineLowLimit, BrineHighLimit)) {
        HeatCircTempMinCOPRes = 0.0f;
        HeatCircTempMaxCOPRes = 0.0f;
        for (int u = 1; u <= 3; ++u)
            COPResAll(p, u) = 0.0f;
        return;
    }
    setCOPAtBrine(BrineTemp);
    const auto setUse = [&](int u) {
        const float x = HeatCircTemp(u);
        COPResAll(p, u) = circuitWithinWidened(x, HeatCircLowLimit, HeatCircHighLimit) ? copAtCircuit(x) : 0.0f;
    };
    if (Connect == 12) {
        // Ventilation runs at the radiators' COP in this mode; its own entry is not the pump's.
        setUse(1);
        setUse(3);
    } else if (Connect != 123) {
        for (int u = 1; u <= 3; ++u)
            setUse(u);
    }
}

float PrimärEnergiUnits::GetHeatPumpDft()
{
    const double supply = POwerR(3);
    const double source = POwerR(5);
    const double leastLift = POwerR(7);
    double N;
    if (leastLift == 0.0 && std::fabs(supply - source) < 1e-12) {
        N = 1e12;
    } else {
        const double L = std::fabs(supply - source) < leastLift ? leastLift : supply - source;
        N = (supply + 273.0) / L;
    }
    POwerR(11) = static_cast<float>(SEffi / N);
    return POwerR(11);
}

float PrimärEnergiUnits::GetHeatPumpVF(float OutDoorTemp) const
{
    const double cold = InterpolateOrMean(OutDoorTemp, POwerR(10), POwerR(9), POwerR(6), POwerR(5));
    const double hot = InterpolateOrMean(OutDoorTemp, POwerR(10), POwerR(9), POwerR(4), POwerR(3));
    const double lift = hot - cold;
    const double leastLift = POwerR(7);
    double N;
    if (std::fabs(leastLift) < 1e-12 && std::fabs(lift) < 1e-12)
        N = 1e12;
    else
        N = (hot + 273.0) / (lift < leastLift ? leastLift : lift);
    return static_cast<float>(N * POwerR(11));
}

float PrimärEnergiUnits::GetHeatPumpYearFactor(float HeatpumpFact, float /*OutDoorTemp*/, float RoomTemp,
                                               float LowestsDt) const
{
    if (std::fabs(HeatpumpFact) < 1e-20)
        return 0.0f;
    const double D = std::fabs(static_cast<double>(RoomTemp) - POwerR(5));
    const double N = D < LowestsDt ? (RoomTemp + 273.0) / LowestsDt
                                   : (RoomTemp + 273.0) / (static_cast<double>(RoomTemp) - POwerR(5));
    return static_cast<float>(SEffi / N);
}

void PrimärEnergiUnits::Right()
{
    InclinationWork = angleIn360(SolarInClin);
    // The surface's direction is typed from south towards west (90 west, -90 east); the sun on it is
    // worked out from south towards east (90 east, 270 west), as the reference surfaces stand.
    DirectionWork = angleIn360(-SolarDirection);
    InclinationPart2 = Cosinus(InclinationWork);
    InclinationPart3 = Sinus(InclinationWork);
    const float x = InclinationWork;
    if (x <= 90)
        InclinationFak5s = (90 - x) / 90;
    else if (x <= 180)
        InclinationFak5s = (180 - x) / 90;
    else if (x <= 270)
        InclinationFak5s = (270 - x) / 90;
    else if (x <= 360)
        InclinationFak5s = (360 - x) / 90;
    else
        InclinationFak5s = 0;
    // An unlimited unit is unlimited through Limited and CalcLimitedPower(); the limit the user typed
    // stays in the unit, so that a calculated project saves what it read.
    if (Limited == 1 && LimitedPowerType == 1)
        LimitedPowerTemp = static_cast<float>(LimitedPower / (LimitedPowerTypeData + 1e-20));
    for (int d = 1; d <= 2; ++d) {
        for (int k = 0; k <= 3; ++k) {
            DayUseSum1(d, k) = 0;
            DayUseSum2(d, k) = 0;
            DayUseSum3(d, k) = 0;
        }
        DaySum1(d) = 0;
        DaySum2(d) = 0;
        DaySum3(d) = 0;
    }
    UnforeseenSplitCount = 0;
}

float PrimärEnergiUnits::CalcLimitedPower(const HeatClassTables& tables) const
{
    return Limited == 1 ? tables.casePower(LimitedPower) : 1e14f;
}

}  // namespace kr7
