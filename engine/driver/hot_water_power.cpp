#include "engine/driver/hot_water_power.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/climate_step.h"
#include "model/climate/climate_tables.h"
#include "model/hotwater/hot_water.h"
#include "model/hotwater/hot_water_environment.h"
#include "model/project/project_model.h"

#include <algorithm>

namespace kr7 {

namespace {

constexpr int Lo = -100;
constexpr int Hi = 100;

// Hours per year in thousands, so that kWh per m² and year become W per m²: 24 hours a day, the 10-hour
// day part and the 14-hour night part. The even distribution uses slightly longer whole-day and
// night-part years, which makes its whole-day power the hour-weighted mean of the two parts.
constexpr double MonthlyWholeDayYear = 8.76;
constexpr double DayPartYear = 3.65;
constexpr double MonthlyNightPartYear = 5.11;
constexpr double EvenWholeDayYear = 8.765;
constexpr double EvenNightPartYear = 5.115;

float powerOf(float energy, double thousandHours) { return float(double(energy) / thousandHours); }

// The whole day from its two parts, weighted by their hours.
float wholeDay(float day, float night) { return (14 * night + 10 * day) / 24; }

}  // namespace

HotWaterPowerTables::HotWaterPowerTables()
    : Lv_HotWaterPower({0, 2}, {0, 12}, {Lo, Hi}),
      Lv_HotWaterGain({0, 2}, {0, 12}, {Lo, Hi}),
      Kv_MonthMeanTemp({0, 12}),
      Kv_MonthMeanTempSet({0, 12}),
      DetailedClassPower({1, 2}, {Lo, Hi})
{
}

void SetDetailedHotWaterPower(CalcContext& ctx, HotWaterPowerTables& t)
{
    const RunTables& s = ctx.tables;
    const HotWater_Class& model = s.HotWater;
    const std::int16_t U = ctx.USERDAY_I;
    const auto& shape = s.hotWaterEnv.HotWaterClassTable;
    // The class table's total of use and losses: column 9 for the day part, 15 for the night part.
    static constexpr int Column[3] = {0, 9, 15};
    static constexpr double PartHours[3] = {0, 8760.0 * 10 / 24, 8760.0 * 14 / 24};
    for (int p = 1; p <= 2; ++p) {
        double hours = 0, shaped = 0;
        for (int c = Lo; c <= Hi; ++c) {
            const double h = s.Kv_UseHours(p, c);
            hours += h;
            shaped += double(shape(U, Column[p], c)) * h;
        }
        // The day type's share of the part's year energy, Wh per m².
        const double energy = double(model.q(2 + p)) * hours / PartHours[p];
        for (int c = Lo; c <= Hi; ++c) {
            if (shaped > 0)
                t.DetailedClassPower(p, c) = float(shape(U, Column[p], c) * energy / shaped);
            else
                t.DetailedClassPower(p, c) = hours > 0 ? float(energy / hours) : 0.0f;
        }
    }
}

void CalcMonthMeanOutdoorTemp(const ClimateTables& climate, const ClimateStepTables& step, HotWaterPowerTables& t)
{
    for (int m = 1; m <= 12; ++m) {
        double S1 = 0;
        double S0 = 0;
        for (int c = Lo; c <= Hi; ++c) {
            const float fik = step.Kv_FikHours(0, c);
            if (!(fik > 0))
                continue;
            const float w = float(climate.Kv_MonthClassHours(m, c)) / fik;
            S1 += (c / 2.0) * w;
            S0 += w;
        }
        // A month whose hours all lie outside the fictitious classes (or a climate without hours by
        // month) has no mean; it is left out of the profile line rather than dividing by zero.
        if (S0 > 0) {
            t.Kv_MonthMeanTemp(m) = float(S1 / S0);
            t.Kv_MonthMeanTempSet(m) = -1;
        } else {
            t.Kv_MonthMeanTemp(m) = 0;
            t.Kv_MonthMeanTempSet(m) = 0;
        }
    }
}

void FitHotWaterYearProfile(const Array<float, 1>& profile, HotWaterPowerTables& t)
{
    float Sxx = 0, Sx = 0, Sxy = 0, Sy = 0, ySum = 0;
    float n = 0;
    bool first = true;
    float lowest = 0, highest = 0;
    for (int m = 1; m <= 12; ++m) {
        const float y = profile(m);
        ySum += y;
        if (t.Kv_MonthMeanTempSet(m) == 0)
            continue;
        const float x = t.Kv_MonthMeanTemp(m);
        if (first || x < lowest)
            lowest = x;
        if (first || x > highest)
            highest = x;
        first = false;
        Sxx += x * x;
        Sx += x;
        Sxy += x * y;
        Sy += y;
        n += 1;
    }
    t.Kv_MonthMeanTempMin = lowest;
    t.Kv_MonthMeanTempMax = highest;

    // With all means alike (or none) the slope is undetermined: the profile has no temperature
    // dependence to show, and its mean over the year is the factor of every class.
    const float denominator = Sxx != 0 ? n - Sx * (Sx / Sxx) : 0.0f;
    if (lowest == highest || Sxx == 0 || denominator == 0) {
        t.Kv_ProfileFitConst = ySum / 12;
        t.Kv_ProfileFitSlope = 0;
        return;
    }
    t.Kv_ProfileFitConst = (Sy - Sx * (Sxy / Sxx)) / denominator;
    t.Kv_ProfileFitSlope = (Sxy - Sx * t.Kv_ProfileFitConst) / Sxx;
}

float GetPiecewiseValue(const HotWaterPowerTables& t, std::int16_t c)
{
    float x = float(c / 2.0);
    if (x < t.Kv_MonthMeanTempMin)
        x = t.Kv_MonthMeanTempMin;
    else if (x > t.Kv_MonthMeanTempMax)
        x = t.Kv_MonthMeanTempMax;
    return t.Kv_ProfileFitSlope * x + t.Kv_ProfileFitConst;
}

void CalcHotWaterPower(CalcContext& ctx, HotWaterPowerTables& t)
{
    const ClimateStepTables& step = ctx.tables.climateStep;
    const QVV_Class& use = ctx.project.QVV;
    const float heatBalance = ctx.tables.HotWater.HeatBalance;
    auto& power = t.Lv_HotWaterPower;
    auto& gain = t.Lv_HotWaterGain;

    CalcMonthMeanOutdoorTemp(ctx.climate, step, t);

    const bool seasonal = use.SeasongDistrub != 0;
    float P[3];

    if (ctx.project.kr.DistSTAR_Aktiv != 0 && ctx.climate.Kv_MonthDataOk == 1) {
        FitHotWaterYearProfile(ctx.project.kr.HotWaterMonthFactors, t);
        // Only classes with hours of their own carry power; every month of a class holds the same
        // values, the monthly variation enters through the profile line. The month 0 entries are the
        // plain mean of the twelve months, added up month by month.
        for (int c = Lo; c <= Hi; ++c) {
            if (!seasonal) {
                P[0] = step.Kv_FikHours(0, c) > 0 ? powerOf(use.Ene(0), MonthlyWholeDayYear) : 0.0f;
                P[1] = P[0];
                P[2] = P[0];
            } else {
                P[1] = step.Kv_FikHours(1, c) > 0 ? powerOf(use.Ene(1), DayPartYear) : 0.0f;
                P[2] = step.Kv_FikHours(2, c) > 0 ? powerOf(use.Ene(2), MonthlyNightPartYear) : 0.0f;
                P[0] = wholeDay(P[1], P[2]);
            }
            for (int k = 0; k <= 2; ++k) {
                const float g = heatBalance * P[k] / 100;
                float powerSum = 0;
                float gainSum = 0;
                for (int m = 1; m <= 12; ++m) {
                    power(k, m, c) = P[k];
                    gain(k, m, c) = g;
                    powerSum += P[k];
                    gainSum += g;
                }
                power(k, 0, c) = powerSum / 12;
                gain(k, 0, c) = gainSum / 12;
            }
        }
        return;
    }

    // Even distribution: every class from the coldest one with hours upward carries the power, the
    // classes above the warmest one included.
    for (int c = Lo; c <= Hi; ++c) {
        P[1] = step.Kv_FikPartOfYear(1, c) > 0 ? powerOf(use.Ene(1), DayPartYear) : 0.0f;
        P[2] = step.Kv_FikPartOfYear(2, c) > 0 ? powerOf(use.Ene(2), EvenNightPartYear) : 0.0f;
        if (!seasonal)
            P[0] = step.Kv_FikPartOfYear(0, c) > 0 ? powerOf(use.Ene(0), EvenWholeDayYear) : 0.0f;
        else
            P[0] = wholeDay(P[1], P[2]);
        for (int k = 0; k <= 2; ++k)
            power(k, 0, c) = P[k];
    }
    for (int k = 0; k <= 2; ++k) {
        for (int c = Lo; c <= Hi; ++c)
            gain(k, 0, c) = heatBalance * power(k, 0, c) / 100;
        // Every month repeats month 0; with the classes running fastest a month is one block.
        const bool blocks = power.bounds(3) == Bounds{Lo, Hi} && gain.bounds(3) == Bounds{Lo, Hi};
        for (int m = 1; m <= 12; ++m) {
            if (blocks) {
                std::copy(&power(k, 0, Lo), &power(k, 0, Hi) + 1, &power(k, m, Lo));
                std::copy(&gain(k, 0, Lo), &gain(k, 0, Hi) + 1, &gain(k, m, Lo));
                continue;
            }
            for (int c = Lo; c <= Hi; ++c) {
                power(k, m, c) = power(k, 0, c);
                gain(k, m, c) = gain(k, 0, c);
            }
        }
    }
}

}  // namespace kr7
