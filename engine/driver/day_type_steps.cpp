/*
 * Prepares the run tables for a day type: it clears results and class arrays and turns the
 * project's inputs into values per class or month. The project is only read; the adjusted values
 * live in RunTables. Classes run from -100 to 100 in steps of half a degree outdoors. The order
 * matters for the temperature limits: CopyTempLimitsToClasses comes first, then LimitNightSetback,
 * which also needs the balance temperatures that ResetClassArrays sets to zero.
 */
#include "engine/driver/ground_storage_steps.h"
#include "engine/driver/day_type_steps.h"

#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7 {

void ZeroQuantity(FysikalClass& q)
{
    for (int i = 0; i <= 2; ++i) {
        q.setEff(i, 0);
        q.setEne(i, 0);
        q.setKostEff(i, 0);
        q.setKostEne(i, 0);
        q.setMaxeff(i, 0);
    }
}

void ZeroCalcResult(ResultatClass& r)
{
    using Q = ResultatClass::Quantity;
    // A quantity that is not listed keeps its value through the reset, so one that is summed up
    // anew for each calculation has to be added here.
    static constexpr Q cleared[] = {
        Q::HeatBatt, Q::HeatRad, Q::BuildingCool, Q::BuildingHeat, Q::CoolBatt, Q::CoolCh, Q::CoolHX,
        Q::CoolMach, Q::CoolMachEl, Q::CoolMachDi, Q::CoolMachWater, Q::CoolMachWaterEl, Q::CoolMachWaterDi,
        Q::CoolMachWaterFree, Q::CoolNeed, Q::CoolTotal, Q::ElTotal, Q::ExtraEl, Q::FanPart, Q::HeatHX,
        Q::HotWater, Q::LightPart, Q::PersonPart, Q::SecHeat, Q::TotalHeat,
    };
    for (Q q : cleared)
        ZeroQuantity(*r.quantity(q));
}

// Gives each class its own copy of the limits, so that LimitNightSetback can change one class
// alone. A new copy also undoes an earlier limiting.
void CopyTempLimitsToClasses(const ProjectModel& project, RunTables& state)
{
    const auto& h = project.hvac;
    for (int d = 1; d <= 2; ++d)
        for (int c = -100; c <= 100; ++c)
            for (int plane = 1; plane <= 2; ++plane) {
                state.Lv_InDoorTemp_Min(d, c, plane) = h.Lv_MinTillatenTemp(d, plane);
                state.Lv_InDoorTemp_Max(d, c, plane) = h.Lv_MaxTillatenTemp(d, plane);
                state.Lv_InDoorTemp_Set(d, c, plane) = h.Lv_BörTemp(d, plane);
            }
}

// The largest difference allowed between the day's and the night's lowest temperature, by the
// building's heat store. Both bounds belong to the middle step: 300000 and 1250000 give 7.
float NightSetbackGap(float store)
{
    if (store < 300000)
        return 4;
    if (store <= 1250000)
        return 7;
    return 12;
}

// Adjusts the limits of both day types, but with the balance temperature of USERDAY_I alone. It
// works on the tables in place, so a second call without a fresh copy would raise the night limit
// again.
void LimitNightSetback(const ProjectModel& project, RunTables& state, std::int16_t USERDAY_I)
{
    const auto& minTemp = project.hvac.Lv_MinTillatenTemp;
    const float L = NightSetbackGap(StoreEffektOf(project.building));
    for (int d = 1; d <= 2; ++d) {
        if (minTemp(d, 1) == minTemp(d, 2))
            continue;
        // Classes outside the climate's range keep the copied limits.
        for (int c = state.Kv_MinTempClass(0); c <= state.Kv_MaxTempClass(0); ++c) {
            float& D = state.Lv_InDoorTemp_Min(d, c, 1);
            float& N = state.Lv_InDoorTemp_Min(d, c, 2);
            // Degrees by which the outdoor air exceeds the balance temperature: class 20 is 10
            // degrees, so a balance of 8 gives 2 and lifts a night limit of 15 to 17, at most to
            // the project's day limit.
            const double y = c / 2.0 - state.Lv_BalansTemp(USERDAY_I, 1, c);
            if (y > 0 && N < D) {
                N = static_cast<float>(N + y);
                if (N > minTemp(d, 1))
                    N = minTemp(d, 1);
            }
            // Measured after the lift. With a day limit of 20, a night limit of 12 and a gap of 4,
            // the night becomes 16. When the night is the warmer part, the day is raised instead;
            // the higher limit is never lowered.
            const float g = std::fabs(N - D);
            if (g > L) {
                if (N < D)
                    N = D - L;
                else
                    D = N - L;
            }
        }
    }
}

void CalcMonthCutOffFactors(const ProjectModel& project, RunTables& state)
{
    const auto& P = project.kr.MonthDistrub_Factors;
    auto& F = state.Lv_MonthCutOffFactor;
    for (int i = 1; i <= 6; ++i) {
        F(i, 0) = 0;
        for (int m = 1; m <= 12; ++m) {
            // With 0.3 for row 0 and 0.2 for row i the factor is 0.9. A row above row 0 would give
            // more than 1 and is held at 1 before it enters the sum.
            F(i, m) = static_cast<float>(1.0 - P(0, m) + P(i, m));
            if (F(i, m) > 1)
                F(i, m) = 1;
            F(i, 0) += F(i, m);
        }
        // Item 0 ends as the plain mean of the twelve months, without regard to their lengths.
        F(i, 0) = F(i, 0) / 12;
    }
}

float ComponentShare(const ProjectModel& project, std::int16_t d)
{
    const int s = project.hvac.Kr_Systemval(d);
    const auto& T = project.hvac.Kr_Details;  // the system's component table (component 1..6, parameter 0..6)
    double share = 0;
    // Components 3 and 4 count for half each, and only when parameter 4 is 1. At 60 and 80 percent
    // they give 0.2 + 0.1 = 0.3.
    if (s >= 1 && s <= 3) {
        if (T(d, 3, 4) == 1.0f)
            share = (1 - T(d, 3, 1) / 100.0) / 2;
        if (T(d, 4, 4) == 1.0f)
            share += (1 - T(d, 4, 1) / 100.0) / 2;
    } else if (s == 4) {
        // Here component 4 stands alone and counts in full: 80 percent gives 0.2. Other systems
        // get 0.
        if (T(d, 4, 4) == 1.0f)
            share = 1 - T(d, 4, 1) / 100.0;
    }
    return static_cast<float>(share);
}

}  // namespace kr7

namespace kr7 {

// Tables indexed by d lose only this day type's values, but those without a day type are shared.
// What is still wanted from them, such as the coil powers that DayTypeCaseCopies takes, must be
// copied before the next day type is reset.
void ResetClassArrays(RunTables& t, std::int16_t USERDAY_I)
{
    const int d = USERDAY_I;
    for (int c = -100; c <= 100; ++c) {
        t.Lv_AirFlowFlag(c) = 0;
        for (int p = 0; p <= 1; ++p) {
            t.Lv_GainTemp(d, p, c) = 0;
            t.Lv_BalansTemp(d, p, c) = 0;
            t.Lv_LossFactor(p, c) = 0;
        }
        for (int plane = -1; plane <= 2; ++plane)
            t.Lv_InDoorTempCase(d, plane, c) = 20;
        for (int part = 1; part <= 2; ++part) {
            t.Lv_AirFlowCase(d, part, c) = 0;
            t.Lv_SupplyAirTemp(d, part, c) = 16;
        }
        for (int plane = -2; plane <= 2; ++plane)
            t.Lv_InDoorTempFreq(d, plane, c) = 0;
        // The day course finds where the system takes over only in some of its cases: until it does, a
        // class floats freely for the whole day part, not for what the previous day type found.
        t.hvac.Lv_MinFlowHours(1, c) = 10;
        // Together with the 10 day hours this makes the full 24.
        t.hvac.Lv_MinFlowHours(2, c) = 14;
        // The day pattern of a class that this day type does not reach shows no periods of another.
        for (int period = 1; period <= 4; ++period)
            t.dayCourse.Pv_PatternPeriod(period, c).Nr = 0;
        for (int part = 1; part <= 2; ++part) {
            t.Lv_CoilPower(part, c).SecHeat = 0;
            t.Lv_CoilPower(part, c).BuildingHeat = 0;
        }
    }
    // Active night cooling has not started in any class of this run of the day type, a repeated run
    // included.
    t.Lv_NightCoolOnFrom = 9999;
}

void CalcRecoveryByClass(const ProjectModel& project, RunTables& t)
{
    const auto& h = project.hvac;
    for (int d = 1; d <= 2; ++d) {
        // The curve's options are items 0 and 1 of the system options, which the project counts from 1;
        // its points are (point 0..1, item 1 the outdoor class, item 2 the efficiency).
        const bool fixed = CInt(double(h.Kr_VerkningsgradFull(d))) != 0 ||
                           (h.Kr_VerkningsgradVariUse(d, 1) == 0 && h.Kr_VerkningsgradVariUse(d, 2) == 0);
        // Holds the project's figure unrounded for a fixed efficiency; the classes get it as a
        // whole percent.
        t.Kr_Verkningsgrad(d) = h.Kr_Verkningsgrad(d);
        if (fixed) {
            const std::int16_t e = CInt(double(h.Kr_Verkningsgrad(d)));
            for (int c = -100; c <= 100; ++c)
                t.Lv_VerkningsgradClass(d, c) = e;
            continue;
        }
        const auto& curve = h.Kr_VerkningsgradVariabel;
        // Starts from 0 so that the loop finds the curve's highest class value; the project's
        // fixed figure could otherwise win.
        t.Kr_Verkningsgrad(d) = 0;
        for (int c = -100; c <= 100; ++c) {
            // The class number itself is the curve's x value, so the points are given in half
            // degrees, not degrees.
            const double e = InterpolateLimited(c, curve(d, 0, 1), curve(d, 1, 1), curve(d, 0, 2), curve(d, 1, 2));
            const std::int16_t pct = CInt(e);
            t.Lv_VerkningsgradClass(d, c) = pct;
            if (t.Kr_Verkningsgrad(d) < pct)
                t.Kr_Verkningsgrad(d) = pct;
        }
    }
}

}  // namespace kr7
