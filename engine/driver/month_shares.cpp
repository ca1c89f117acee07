#include "engine/driver/month_shares.h"

#include "engine/driver/calc_context.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

namespace kr7 {

void CalcMonthCutOffClass(CalcContext& ctx)
{
    // The run's copy of the month factors keeps the mean of each row in month 0.
    auto& P = ctx.tables.MonthDistrub_Factors;
    P = ctx.project.kr.MonthDistrub_Factors;
    auto& U = ctx.tables.MonthPart_Factors;
    auto& C = ctx.tables.Lv_MonthCutOffClass;
    auto& W = ctx.tables.Lv_MonthCutOffWeight;
    const auto& S = ctx.tables.climateStep.Kv_MonthShare;
    for (int r = 0; r <= 6; ++r) {
        for (int c = -100; c <= 100; ++c)
            for (int p = 1; p <= 2; ++p) {
                C(p, r, c) = 0;
                W(p, r, c) = 0;
            }
        U(r, 0) = 0;
        float total = 0;
        for (int m = 1; m <= 12; ++m) {
            U(r, m) = 0;
            const float building = P(0, m);
            const float external = P(6, m);
            for (int c = -100; c <= 100; ++c) {
                const float s = S(0, m, c);
                for (int p = 1; p <= 2; ++p) {
                    C(p, r, c) += s * building;
                    W(p, r, c) += s;
                }
                U(r, m) += s * external;
            }
            U(r, 0) += U(r, m);
            total += P(r, m);
        }
        P(r, 0) = total / 12;
        for (int c = -100; c <= 100; ++c)
            for (int p = 1; p <= 2; ++p)
                if (W(p, r, c) > 0.01f)
                    C(p, r, c) = C(p, r, c) / W(p, r, c);
    }
}

void SetUseHours(CalcContext& ctx)
{
    RunTables& s = ctx.tables;
    const ClimateStepTables& t = s.climateStep;
    const bool monthly = ctx.project.kr.MonthDistrub_Control(1) == 1 && ctx.climate.Kv_MonthDataOk == 1;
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
        const float both = t.Kv_FikPartOfYear(1, c) + t.Kv_FikPartOfYear(2, c);
        if (both > 160 && s.Pv_ClassHeat80(0) == -999)
            s.Pv_ClassHeat80(0) = std::int16_t(c);
        if (both > 40 && s.Pv_ClassHeat20(0) == -999)
            s.Pv_ClassHeat20(0) = std::int16_t(c);
    }
}

}  // namespace kr7
