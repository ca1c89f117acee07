/*
 * Turns month shares into a factor per outdoor class, and fictitious hours into use hours and
 * class thresholds. SetUseHours reads row 0 of the factors that CalcMonthCutOffClass writes, so
 * with the month periods in force it must run second. Both write to the run tables only.
 */
#include "engine/driver/month_shares.h"

#include "engine/driver/calc_context.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include <array>

namespace kr7 {

void CalcMonthCutOffClass(CalcContext& ctx)
{
    // The run's copy of the month factors keeps the mean of each row in month 0.
    auto& P = ctx.tables.MonthDistrub_Factors;
    // A fresh copy on each run replaces the means that an earlier run left in month 0.
    P = ctx.project.kr.MonthDistrub_Factors;
    auto& U = ctx.tables.MonthPart_Factors;
    auto& C = ctx.tables.Lv_MonthCutOffClass;
    auto& W = ctx.tables.Lv_MonthCutOffWeight;
    const auto& S = ctx.tables.climateStep.Kv_MonthShare;
    // Every row and both day parts weigh the months by the building's own share (row 0) and the class
    // shares: one sum per class and month serves them all, added in the same order as row by row.
    std::array<float, 201> sum{};
    std::array<float, 201> weight{};
    std::array<float, 13> external{};
    for (int m = 1; m <= 12; ++m) {
        const float building = P(0, m);
        // Row 6 holds the external users' share; its month sums are written to all seven rows of
        // U.
        const float share = P(6, m);
        float u = 0;
        for (int c = -100; c <= 100; ++c) {
            const float s = S(0, m, c);
            sum[std::size_t(c + 100)] += s * building;
            weight[std::size_t(c + 100)] += s;
            u += s * share;
        }
        external[std::size_t(m)] = u;
    }
    for (int r = 0; r <= 6; ++r) {
        // The year sum is built up in place, so without this reset a repeated run would add to the
        // previous one.
        U(r, 0) = 0;
        float total = 0;
        for (int m = 1; m <= 12; ++m) {
            U(r, m) = external[std::size_t(m)];
            U(r, 0) += U(r, m);
            total += P(r, m);
        }
        P(r, 0) = total / 12;
        for (int c = -100; c <= 100; ++c) {
            const float w = weight[std::size_t(c + 100)];
            // Shares of 0.25 in July and 0.75 in August with the building closed in July give 0.75
            // / 1 = 0.75. The limit also avoids a division by zero: a class without month shares
            // gets 0.
            const float value = w > 0.01f ? sum[std::size_t(c + 100)] / w : sum[std::size_t(c + 100)];
            for (int p = 1; p <= 2; ++p) {
                C(p, r, c) = value;
                W(p, r, c) = w;
            }
        }
    }
}

void SetUseHours(CalcContext& ctx)
{
    RunTables& s = ctx.tables;
    const ClimateStepTables& t = s.climateStep;
    const bool monthly = ctx.project.kr.MonthDistrub_Control(1) == 1 && ctx.climate.Kv_MonthDataOk == 1;
    // -999 means not yet found. The tests below write only while it stands, so the first class
    // past the level is kept.
    s.Pv_ClassHeat80.fill(-999);
    s.Pv_ClassHeat20.fill(-999);
    for (int c = -100; c <= 100; ++c) {
        for (int p = 1; p <= 2; ++p)
            s.Kv_UseHours(p, c) = monthly ? t.Kv_FikHours(p, c) * s.Lv_MonthCutOffClass(p, 0, c) : t.Kv_FikHours(p, c);
        s.Kv_UseHours(0, c) = s.Kv_UseHours(2, c) + s.Kv_UseHours(1, c);
        for (int p = 1; p <= 2; ++p) {
            const float cumulative = t.Kv_FikPartOfYear(p, c);
            if (cumulative > 80 && s.Pv_ClassHeat80(p) == -999)
                s.Pv_ClassHeat80(p) = std::int16_t(c);
            if (cumulative > 20 && s.Pv_ClassHeat20(p) == -999)
                s.Pv_ClassHeat20(p) = std::int16_t(c);
        }
        // Two percentages are added, so 80 % and 20 % become 160 and 40. Shares of 10 and 30 give
        // exactly 40, which does not count as past the level.
        const float both = t.Kv_FikPartOfYear(1, c) + t.Kv_FikPartOfYear(2, c);
        if (both > 160 && s.Pv_ClassHeat80(0) == -999)
            s.Pv_ClassHeat80(0) = std::int16_t(c);
        if (both > 40 && s.Pv_ClassHeat20(0) == -999)
            s.Pv_ClassHeat20(0) = std::int16_t(c);
    }
}

}  // namespace kr7
