/*
 * Turns the heat production's class results into the lines, limits and grid of a diagram kept in
 * the case-balance tables. A first pass over the outdoor-temperature classes finds the highest
 * total power and the highest delivered-over-bought ratio, which set the vertical scale. A second
 * pass joins each class to the one before it, stacking the units' uses on top of each other. When
 * the first unit is a heat pump, its ratios are drawn on the same axis. The class balances are
 * only read, so they must be filled before the call.
 */
#include "engine/case_balance/case_call.h"

#include "engine/driver/calc_context.h"
#include "engine/hvac/hvac_run.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7::casebalance {

namespace {

// Colours hold red in the lowest byte and blue in the highest.
constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t LightGrey = 0xE0E0E0;
constexpr std::int32_t Grey = 0xC0C0C0;
constexpr std::int32_t Black = 0;
// The units' three lines: red the first use, blue the second, green the third.
constexpr std::int32_t UseColour[3] = {0x0000FF, 0xFF0000, 0x00FF00};
constexpr std::int16_t HeatPump = 2;

}  // namespace

void HeatProductionDiagram(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    HeatProductionDiagramData& D = ctx.tables.caseBalance.heatDiagram;
    D.grid.clear();
    D.curves.clear();
    D.mode = ctx.keep.Pv_ShowPrimHeatTemp;
    D.visible = D.mode != 0;

    const int low = hvac::OutTempMinClass(ctx, 0), high = hvac::OutTempMaxClass(ctx, 0);
    // The cap matches the 25 rows of prevY below.
    const int n = static_cast<int>(MinSingle(cc.PrimEnergi.UnitNr, 25));
    // The heat production keeps its powers per m² of floor; the diagram shows kW for the building.
    const float area = ctx.project.building.Kr_Totalyta;
    // Delivered power of a unit for use 1..3 in the day part of class t, kW, and its delivered over
    // bought power.
    auto power = [&](int use, int unit, int t) {
        return static_cast<float>(floor_units::buildingKW(cc.heatTables.UnitClassBalance(t)(1, use, 0, unit), area));
    };
    auto ratio = [&](int use, int unit, int t) { return cc.heatTables.UnitClassBalance(t)(1, use, 3, unit); };

    // Runs before the mode test, so both maxima are kept for a hidden diagram too.
    float Ymax = 0, Smax = 0;
    for (int t = low; t <= high; ++t) {
        float S = 0;
        for (int unit = 1; unit <= n; ++unit)
            for (int use = 1; use <= 3; ++use) {
                S += power(use, unit, t);
                if (ratio(use, unit, t) > Smax)
                    Smax = ratio(use, unit, t);
            }
        if (S > Ymax)
            Ymax = S;
    }
    D.Ymax = Ymax;
    D.Smax = Smax;
    if (D.mode == 0)
        return;

    auto line = [](std::vector<DiagramLine>& to, float x1, float y1, float x2, float y2, std::int32_t colour) {
        to.push_back(DiagramLine{x1, y1, x2, y2, colour});
    };
    const int yTop = CInt(Ymax);
    float xStart;
    float gridLeft, gridRight;
    if (D.mode == 1) {
        D.left = -5;
        D.right = 3800;
        gridLeft = 0;
        gridRight = 3760;
        for (int x = 0; x <= 3760; x += 100)
            line(D.grid, float(x), Ymax, float(x), 0, LightGrey);
        for (int x = 0; x <= 3000; x += 1000)
            line(D.grid, float(x), Ymax, float(x), 0, Grey);
        xStart = 0;
    } else {
        const float lowT = ctx.tables.climateStep.Kv_MinTempReal(0);
        const float peakT = hvac::OutTempPeak(ctx, 0);
        D.left = lowT - 2;
        D.right = peakT + 2;
        gridLeft = lowT;
        gridRight = peakT;
        // Starts at least one step below the range: from -18 the first line is at -25, and up to
        // 27 the last is at 30.
        for (int x = int(std::floor(lowT / 5) - 1) * 5; x <= int(std::floor(peakT / 5) + 1) * 5; x += 5)
            line(D.grid, float(x), Ymax, float(x), 0, LightGrey);
        for (int x = int(std::floor(lowT / 10) - 1) * 10; x <= int(std::floor(peakT / 10) + 1) * 10; x += 10)
            line(D.grid, float(x), Ymax, float(x), 0, Grey);
        line(D.grid, 0, Ymax, 0, 0, Black);
        xStart = low <= high ? ctx.tables.hvac.Lv_TempAfterHX(ctx.USERDAY_I, 1, low) : 0;
    }
    D.top = Ymax + 2;
    D.bottom = -2;
    D.box = DiagramLine{gridLeft, Ymax, gridRight, 0, White};
    for (int y = 0; y <= yTop; ++y)
        line(D.grid, gridLeft, float(y), gridRight, float(y), LightGrey);
    for (int y = 0; y <= yTop; y += 5)
        line(D.grid, gridLeft, float(y), gridRight, float(y), Grey);
    // With no classes the grid and box stand alone; the code below reads class low.
    if (low > high)
        return;

    // Each unit's lines start at the running sum of the lowest class.
    Array<float, 2> prevY{{1, 25}, {1, 3}};
    float sum = 0;
    for (int unit = 1; unit <= n; ++unit)
        for (int use = 1; use <= 3; ++use) {
            sum += power(use, unit, low);
            prevY(unit, use) = sum;
        }
    float prevRatio[4] = {0, 0, 0, 0};
    float prevMean = 0;
    const bool firstIsHeatPump = n >= 1 && cc.PrimEnergi.Unit(1) && cc.PrimEnergi.Unit(1)->Heater_TypeNr == HeatPump;
    // The largest ratio of all units reaches Ymax: with 60 kW and a top ratio of 4 the scale is
    // 15, so a ratio of 3 lies at 45. The small term keeps the division defined when no ratio is
    // above zero.
    const float ratioScale = static_cast<float>(double(Ymax) / (double(Smax) + 1e-20));

    float prevX = xStart, xAcc = xStart;
    for (int t = low; t <= high; ++t) {
        const float weight = ctx.tables.Kv_UseHours(1, t);
        float x;
        if (D.mode == 1) {
            xAcc += weight;
            x = xAcc;
        } else {
            x = hvac::OutdoorTemp(ctx, 1, t);
        }
        // A class without hours leaves the previous point untouched, so the next line bridges it.
        if (weight <= 0)
            continue;
        float Y = 0;
        for (int unit = 1; unit <= n; ++unit)
            for (int use = 1; use <= 3; ++use) {
                const float v = power(use, unit, t);
                // prevY is a height in the stack, not the use's own power, so a use that falls to
                // zero still gets its line down to the stack below.
                if (v > 0 || prevY(unit, use) > 0) {
                    Y += v;
                    line(D.curves, prevX, prevY(unit, use), x, Y, UseColour[use - 1]);
                }
                // Stored even when no line was drawn, so a use that starts later rises from the
                // right height.
                prevY(unit, use) = Y;
            }
        if (firstIsHeatPump) {
            // The black curve is the mean ratio weighted by power: 6 and 2 kW at ratios 3 and 2
            // give 22 / 8 = 2.75. A unit at rest gives 0, which breaks the curve until two drawn
            // classes in a row have a value.
            double unitSum = 0, mean = 0;
            for (int use = 1; use <= 3; ++use)
                unitSum += power(use, 1, t);
            for (int use = 1; use <= 3; ++use) {
                const float F = ratio(use, 1, t) * ratioScale;
                if (prevRatio[use] > 0 && F > 0)
                    line(D.curves, prevX, prevRatio[use], x, F, Grey);
                prevRatio[use] = F;
                mean += double(power(use, 1, t)) * ratio(use, 1, t) / (unitSum + 1e-20);
            }
            const float F = static_cast<float>(mean) * ratioScale;
            if (prevMean > 0 && F > 0)
                line(D.curves, prevX, prevMean, x, F, Black);
            prevMean = F;
        }
        prevX = x;
    }
}

}  // namespace kr7::casebalance
