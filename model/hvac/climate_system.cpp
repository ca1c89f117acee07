/*
 * Moves the climate-control values between the project and the set that a window edits. loadFrom
 * fills the set, sett takes one day type back from the project, and setEqual lets the holiday
 * follow the workday inside the set. CommitClimateSystem writes the set back one day type at a
 * time, workday first, and ends each by computing the derived flows where a value changed; it does
 * not check the temperatures, so FirstTemperatureFault has to pass for both day types before it.
 * The two copy functions at the end work on the project's own structures and report no change.
 */
#include "model/hvac/climate_system.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/set_if_changed.h"
#include "core/numbers/num_value.h"
#include "model/envelope/construction_rules.h"
#include "model/schedules/shema_grupp.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The entries of day type d of an array whose first index is the day type lie together.
template <typename T, int N>
std::pair<std::size_t, std::size_t> dayBlock(const Array<T, N>& a, int d)
{
    // The check comes first because a day outside the bounds would give a block outside the
    // storage. The position follows from the first index alone: an array with bounds (1..2, 0..12)
    // has 26 elements, per is 13, and day type 2 starts at 13.
    if (d < a.lbound(1) || d > a.ubound(1))
        throwSubscript(1, d, a.lbound(1), a.ubound(1));
    const std::size_t per = a.size() / std::size_t(a.bounds(1).count());
    return {std::size_t(d - a.lbound(1)) * per, per};
}

// Day type d of `to` takes day type d of `from`.
template <typename T, int N>
void takeDay(Array<T, N>& to, const Array<T, N>& from, int d)
{
    // The offset is taken from `from` and used in both arrays, so they must have the same bounds;
    // nothing here compares them.
    const auto [at, per] = dayBlock(from, d);
    std::copy(from.data() + at, from.data() + at + per, to.data() + at);
}

// Day type 2 takes day type 1.
template <typename T, int N>
void holidayFromWorkday(Array<T, N>& a)
{
    // The two blocks lie side by side in one array and do not overlap, so a plain forward copy is
    // enough.
    const auto [from, per] = dayBlock(a, 1);
    const auto [to, unused] = dayBlock(a, 2);
    (void)unused;
    std::copy(a.data() + from, a.data() + from + per, a.data() + to);
}

// FirstTemperatureFault and CommitClimateSystem both read texts through this, so the values
// compared are the ones stored, at float precision.
float number(const QString& text) { return static_cast<float>(NumValueSimple(text)); }

}  // namespace

void ClimateSystemSet::loadFrom(const ProjectModel& project)
{
    // Every per-day value of both day types; what the window does not edit is carried unchanged.
    hvac = project.hvac;
    Kr_SFP_Curve = project.kr.Kr_SFP_Curve;
    Kr_Leaking = project.building.Kr_Leaking;
    Kr_Leaking2 = project.building.Kr_Leaking2;
    // After the whole copy these calls find the same values again; what they can still alter is
    // Kr_FreqContr, derived from the fan-control kind. A project whose flag disagrees with that
    // kind therefore differs from its set at once, and the next commit reports a change.
    sett(project, 1);
    sett(project, 2);
}

// Resets one day type of a set that may have been edited. Only the values named here go back;
// Kr_Details, Kr_Fantal, Kr_FlowExcData, the temperature limits and the leakage values, among
// others, keep what the set holds.
void ClimateSystemSet::sett(const ProjectModel& project, int i)
{
    const ProjectHvac& p = project.hvac;
    ProjectHvac& s = hvac;
    // The fan-power exponent keeps its decimals: a copy rounded to a whole number would bring 2.5 back
    // as 2 on OK although nobody changed it.
    takeDay(s.Kr_SFP_ZeroFlow, p.Kr_SFP_ZeroFlow, i);
    takeDay(s.Kr_SFP_ExponentType, p.Kr_SFP_ExponentType, i);
    takeDay(s.Kr_SFP_Exponent, p.Kr_SFP_Exponent, i);
    takeDay(s.Kr_SFP_Reserve, p.Kr_SFP_Reserve, i);
    takeDay(s.Kr_Sfp_HygDay, p.Kr_Sfp_HygDay, i);
    takeDay(s.Kr_SFP_HygNight, p.Kr_SFP_HygNight, i);
    takeDay(s.Kr_LowLimit, p.Kr_LowLimit, i);
    takeDay(s.Kr_SFP_FlowData2, p.Kr_SFP_FlowData2, i);
    takeDay(s.Kr_SFP_FlowData3, p.Kr_SFP_FlowData3, i);
    takeDay(s.Kr_MaximeraCoolingPower, p.Kr_MaximeraCoolingPower, i);
    takeDay(s.Kr_MaxCoolingPower, p.Kr_MaxCoolingPower, i);
    takeDay(s.Kr_CoolFactor, p.Kr_CoolFactor, i);
    takeDay(s.Bl_AC, p.Bl_AC, i);
    takeDay(s.Bl_ACnight, p.Bl_ACnight, i);
    takeDay(s.Bl_UserFlowSel, p.Bl_UserFlowSel, i);
    takeDay(s.Kr_Systemval, p.Kr_Systemval, i);
    takeDay(s.Kr_Verkningsgrad, p.Kr_Verkningsgrad, i);
    takeDay(s.Kr_VerkningsgradLimit, p.Kr_VerkningsgradLimit, i);
    for (int k = 1; k <= 4; ++k)
        s.Kr_VerkningsgradVariUse(i, k) = p.Kr_VerkningsgradVariUse(i, k);
    takeDay(s.Kr_VerkningsgradFull, p.Kr_VerkningsgradFull, i);
    for (int m = 0; m <= 1; ++m)
        for (int k = 1; k <= 4; ++k)
            s.Kr_VerkningsgradVariabel(i, m, k) = p.Kr_VerkningsgradVariabel(i, m, k);
    takeDay(s.Kr_SupplyAirTemp_low, p.Kr_SupplyAirTemp_low, i);
    takeDay(s.Kr_SupplyAirTemp_high, p.Kr_SupplyAirTemp_high, i);
    takeDay(s.Kr_MinFlow, p.Kr_MinFlow, i);
    takeDay(s.Bl_TwoFlow, p.Bl_TwoFlow, i);
    takeDay(s.Kr_DFlowBreak, p.Kr_DFlowBreak, i);
    takeDay(s.Kr_SupplyAirFlow_Max, p.Kr_SupplyAirFlow_Max, i);
    takeDay(s.Kr_SupplyAirFlow_Extra, p.Kr_SupplyAirFlow_Extra, i);
    takeDay(s.Kr_SupplyAirFlow_Dim, p.Kr_SupplyAirFlow_Dim, i);
    takeDay(s.Kr_Max_int_Belastning, p.Kr_Max_int_Belastning, i);
    takeDay(s.Kr_UteTempMax_inblås, p.Kr_UteTempMax_inblås, i);
    takeDay(s.Kr_UteTempMin_inblås, p.Kr_UteTempMin_inblås, i);
    takeDay(s.Kr_HygienFlow, p.Kr_HygienFlow, i);
    s.Kr_CoolRegen = p.Kr_CoolRegen;
    for (int j = 0; j <= 5; ++j)
        s.Kr_FlowExcSort(i, j) = p.Kr_FlowExcSort(i, j);
    takeDay(s.Kr_SFPAdvanced, p.Kr_SFPAdvanced, i);
    // Only detailed fan data (item 0 on) carry a fan-control kind; without them item 6 is an unused 0,
    // which must not switch speed control on.
    const float control = s.Kr_SFPAdvanced(i, 6);
    if (s.Kr_SFPAdvanced(i, 0) != 0.0f) {
        // Kind 0 or 2 gives flag 1 and kind 1 gives 0. Another kind, like fan data with item 0
        // off, leaves the flag the set already had, since Kr_FreqContr itself is not copied from
        // the project here.
        if (control == 0.0f || control == 2.0f)
            s.Kr_FreqContr(i) = 1;
        else if (control == 1.0f)
            s.Kr_FreqContr(i) = 0;
    }
    takeDay(s.Kr_NightFan, p.Kr_NightFan, i);
    takeDay(s.Bl_ForcedNightCool, p.Bl_ForcedNightCool, i);
    takeDay(s.Kr_ForcedNightCool_OFF, p.Kr_ForcedNightCool_OFF, i);
    takeDay(s.Bl_FreeCool, p.Bl_FreeCool, i);
    takeDay(s.Kr_FreeCoolTemp, p.Kr_FreeCoolTemp, i);
    takeDay(s.Pv_BrytPunkt, p.Pv_BrytPunkt, i);
    takeDay(s.Kr_NightOnlyLowFlow, p.Kr_NightOnlyLowFlow, i);
}

void ClimateSystemSet::setEqual(const ProjectModel& project, int userDay)
{
    ProjectHvac& s = hvac;
    // Here the day type is the second index, so the entries of a day do not lie together and
    // holidayFromWorkday cannot be used.
    for (int item = 0; item <= 1; ++item)
        s.Kr_DiffrentInAirTemp(item, 2) = s.Kr_DiffrentInAirTemp(item, 1);
    holidayFromWorkday(s.Kr_DiffrentInAirTempValue);
    holidayFromWorkday(s.Kr_Details);
    holidayFromWorkday(s.Kr_FlowExcData);
    holidayFromWorkday(s.Kr_FlowExcSort);
    holidayFromWorkday(s.Kr_Fantal);
    holidayFromWorkday(s.Bl_DetaljFan);
    for (int r = 1; r <= 5; ++r)
        for (int part = 0; part <= 1; ++part)
            s.Lv_extrem(2, part, r) = s.Lv_extrem(1, part, r);
    // This one comes from the project, for userDay: an edit of that flag in the set is lost, and
    // with userDay 1 the holiday's flag stays as it was.
    s.Kr_HygienExist(userDay) = project.hvac.Kr_HygienExist(userDay);
    for (int p = 1; p <= 2; ++p) {
        s.Lv_MinTillatenTemp(2, p) = s.Lv_MinTillatenTemp(1, p);
        s.Lv_MaxTillatenTemp(2, p) = s.Lv_MaxTillatenTemp(1, p);
        s.Lv_BörTemp(2, p) = s.Lv_BörTemp(1, p);
    }
    holidayFromWorkday(s.Kr_SFP_ZeroFlow);
    holidayFromWorkday(s.Kr_SFP_ExponentType);
    holidayFromWorkday(s.Kr_SFP_Exponent);
    holidayFromWorkday(s.Kr_SFP_Reserve);
    holidayFromWorkday(s.Kr_Sfp_HygDay);
    holidayFromWorkday(s.Kr_SFP_HygNight);
    holidayFromWorkday(s.Kr_LowLimit);
    holidayFromWorkday(s.Kr_SFP_FlowData2);
    holidayFromWorkday(s.Kr_SFP_FlowData3);
    holidayFromWorkday(s.Kr_MaximeraCoolingPower);
    holidayFromWorkday(s.Kr_MaxCoolingPower);
    holidayFromWorkday(s.Kr_CoolFactor);
    holidayFromWorkday(s.Bl_AC);
    holidayFromWorkday(s.Bl_ACnight);
    holidayFromWorkday(s.Bl_UserFlowSel);
    holidayFromWorkday(s.Kr_Systemval);
    holidayFromWorkday(s.Kr_Verkningsgrad);
    holidayFromWorkday(s.Kr_SupplyAirTemp_low);
    holidayFromWorkday(s.Kr_SupplyAirTemp_high);
    holidayFromWorkday(s.Kr_MinFlow);
    holidayFromWorkday(s.Bl_TwoFlow);
    holidayFromWorkday(s.Kr_DFlowBreak);
    holidayFromWorkday(s.Kr_SupplyAirFlow_Max);
    holidayFromWorkday(s.Kr_SupplyAirFlow_Extra);
    holidayFromWorkday(s.Kr_Max_int_Belastning);
    holidayFromWorkday(s.Kr_UteTempMax_inblås);
    holidayFromWorkday(s.Kr_UteTempMin_inblås);
    holidayFromWorkday(s.Kr_HygienFlow);
    holidayFromWorkday(s.Kr_CoolRegen);
    holidayFromWorkday(s.Kr_SFPAdvanced);
    holidayFromWorkday(s.Kr_FreqContr);
    holidayFromWorkday(s.Kr_NightFan);
    holidayFromWorkday(s.Bl_ForcedNightCool);
    holidayFromWorkday(s.Kr_ForcedNightCool_OFF);
    holidayFromWorkday(s.Bl_FreeCool);
    holidayFromWorkday(s.Kr_FreeCoolTemp);
    holidayFromWorkday(s.Pv_BrytPunkt);
    holidayFromWorkday(s.Kr_NightOnlyLowFlow);
}

// Compares the day and night texts as numbers, and the first failing check ends the search. Equal
// temperatures pass. With lowest 20 and 18 and highest 25 and 17 the day holds, the night gives 18
// > 17, and the answer is check 1, column 1.
std::optional<TemperatureFault> FirstTemperatureFault(const TemperatureTexts& t, bool setPointMode)
{
    auto outOfOrder = [](const QString* left, const QString* right) -> std::optional<int> {
        for (int column = 0; column <= 1; ++column)
            if (number(left[column]) > number(right[column]))
                return column;
        return std::nullopt;
    };
    // The condition asks whether a column was found, not for its number, so column 0 counts as a
    // fault too.
    if (auto c = outOfOrder(t.low, t.high))
        return TemperatureFault{1, *c};
    if (!setPointMode)
        return std::nullopt;
    if (auto c = outOfOrder(t.setPoint, t.high))
        return TemperatureFault{2, *c};
    if (auto c = outOfOrder(t.low, t.setPoint))
        return TemperatureFault{3, *c};
    return std::nullopt;
}

namespace {

// The design supply-air flow of day type d from the calculated flow, by the flow choice.
void designFlow(ProjectHvac& h, int d, float supplyTemp, const ClimateCommitInput& input)
{
    // What follows reads the flow choice and the maximum from h, so both must be in the project
    // before the call for the result to follow the set.
    if (!input.calcAirFlow)
        return;
    h.Kr_SupplyAirFlow_Calc(d) = input.calcAirFlow(d, supplyTemp);
    switch (h.Bl_UserFlowSel(d)) {
    case -1: h.Kr_SupplyAirFlow_Dim(d) = h.Kr_SupplyAirFlow_Calc(d); break;
    case 0:
        // A calculated 2.4 with a maximum of 1.5 gives 1.5; a calculated 1.2 stays 1.2.
        h.Kr_SupplyAirFlow_Dim(d) = std::min(h.Kr_SupplyAirFlow_Calc(d), h.Kr_SupplyAirFlow_Max(d));
        break;
    case 1: h.Kr_SupplyAirFlow_Dim(d) = h.Kr_SupplyAirFlow_Max(d); break;
    default:
        if (input.unknownFlowChoice)
            input.unknownFlowChoice();
        break;
    }
}

}  // namespace

// Values go through `commit`, which writes the target and raises `changed` on a difference; the
// flag is read and lowered at fixed points, so where a commit stands decides what its change sets
// off. The set is altered too: some of its values are replaced when there is no cooling, and its
// set points by the regulation mode.
bool CommitClimateSystem(ProjectModel& project, ClimateSystemSet& set, const ClimateWindowMemory& memory,
                         const ClimateCommitInput& input)
{
    ProjectHvac& h = project.hvac;
    ProjectHvac& s = set.hvac;
    bool changed = false;
    auto commit = [&changed](auto& target, const auto& value) { SetIfChanged(target, value, changed); };

    // Written past the change detection: a switch of the split alone does not make the result
    // true.
    project.kr.HVACDAY = input.workHoliSplit ? 1 : 0;
    // The schedule set and the flow texts are taken whether or not a value changed (the caller takes the
    // schedules); a change of them alone is no reason to stamp the project.
    // The air-handling settings are filed with the project: a change of them is a change of the project,
    // to be stamped and saved like any other, though it leaves the day types' derived flows alone.
    for (int d = 1; d <= 2; ++d)
        commit(h.HvacDayData(d), s.HvacDayData(d));
    bool anyChanged = changed;
    changed = false;
    // A new fan-power curve counts as a change of the workday: its derived flows are computed again.
    for (int k = 0; k <= 2; ++k)
        commit(project.kr.Kr_SFP_Curve(k), set.Kr_SFP_Curve(k));
    for (int d = 1; d <= 2; ++d) {
        // The workday's pass keeps a change of the curve; the holiday starts clean, so a change in
        // the workday alone does not compute the holiday's flows again. The workday's own outcome
        // is in anyChanged by then.
        if (d == 2)
            changed = false;
        h.Kr_NightOnlyLowFlow(d) = s.Kr_NightOnlyLowFlow(d);
        // Reached only on a switch to kind 3, so it has to stand before Kr_Systemval is committed
        // further down. The project's flag is set to 0 and the set's to -1, so the commit of Bl_AC
        // below finds a difference even if the project had -1 before.
        if (s.Kr_Systemval(d) == 3 && h.Kr_Systemval(d) != 3) {
            h.Bl_AC(d) = 0;
            s.Bl_AC(d) = -1;
            // Only the computed flow here: the design flow follows from it once the day type's values
            // are in, so that an unknown flow choice is told once.
            if (input.calcAirFlow)
                h.Kr_SupplyAirFlow_Calc(d) = input.calcAirFlow(d, s.Kr_SupplyAirTemp_low(d));
            h.Kr_MaximeraCoolingPower(d) = s.Kr_MaximeraCoolingPower(d);
            h.Kr_MaxCoolingPower(d) = s.Kr_MaxCoolingPower(d);
        }
        for (int item = 0; item <= 1; ++item)
            commit(h.Kr_DiffrentInAirTemp(item, d), s.Kr_DiffrentInAirTemp(item, d));
        commit(h.Kr_DiffrentInAirTempValue(d), s.Kr_DiffrentInAirTempValue(d));
        commit(h.Bl_AC(d), s.Bl_AC(d));
        commit(h.Bl_ACnight(d), s.Bl_ACnight(d));
        commit(h.Bl_DetaljFan(d), s.Bl_DetaljFan(d));
        const bool coolOn = memory.Memory_CoolOn(d) != 0;
        if (!coolOn) {
            // Without a requirement on the highest temperature there is no cooling: the system copies
            // take the same values, so that the commits below keep them.
            s.Bl_AC(d) = 0;
            commit(h.Bl_AC(d), Integer(0));
            // The project's Kr_DiffrentInAirTemp was committed a few lines up, so this tests the
            // new value. If either is not 0, the highest supply temperature stays as the set has
            // it.
            if (s.Kr_SpecialInairI(d, 4) == 0 && h.Kr_DiffrentInAirTemp(0, d) == 0) {
                s.Kr_SupplyAirTemp_high(d) = -999.0f;
                commit(h.Kr_SupplyAirTemp_high(d), -999.0f);
            }
            s.Kr_CoolRegen(d) = 0;
            s.Kr_SupplyAirFlow_Max(d) = 1.0f;
            commit(h.Kr_CoolRegen(d), Integer(0));
            commit(h.Kr_SupplyAirFlow_Max(d), 1.0f);
            // The full flow's text says the same, in l/s per m²: the project file gives the flow back
            // from its text, and the unit window shows it from there, so a saved and opened project is
            // calculated with the flow this one is.
            s.Kr_FlowExcData(d, 1) = QStringLiteral("1");
            s.Kr_FlowExcSort(d, 1) = 0;
            designFlow(h, d, h.Kr_SupplyAirTemp_low(d), input);
        }
        for (int r = 1; r <= 5; ++r)
            for (int part = 0; part <= 1; ++part)
                commit(h.Lv_extrem(d, part, r), s.Lv_extrem(d, part, r));
        // The limits come from the window's texts, items 0 to 2 for the day and 10 to 12 for the
        // night. The set's own Lv_MinTillatenTemp and Lv_MaxTillatenTemp are not read here, so
        // changing them in the set has no effect on the project.
        commit(h.Lv_MinTillatenTemp(d, 1), number(memory.Memory_TVarde(d, 0)));
        commit(h.Lv_MinTillatenTemp(d, 2), number(memory.Memory_TVarde(d, 10)));
        if (coolOn) {
            commit(h.Lv_MaxTillatenTemp(d, 1), number(memory.Memory_TVarde(d, 1)));
            commit(h.Lv_MaxTillatenTemp(d, 2), number(memory.Memory_TVarde(d, 11)));
            // The set's Lv_BörTemp is not committed; it only ends as 0 or -999 by mode, while the
            // project gets the real numbers.
            if (input.setPointMode) {
                s.Lv_BörTemp(d, 1) = s.Lv_BörTemp(d, 2) = 0.0f;
                commit(h.Lv_BörTemp(d, 1), number(memory.Memory_TVarde(d, 2)));
                commit(h.Lv_BörTemp(d, 2), number(memory.Memory_TVarde(d, 12)));
            } else {
                s.Lv_BörTemp(d, 1) = s.Lv_BörTemp(d, 2) = -999.0f;
                // The highest temperatures were committed just above, so the set point follows the
                // new ones: a highest of 26 by day gives a set point of 26.
                commit(h.Lv_BörTemp(d, 1), h.Lv_MaxTillatenTemp(d, 1));
                commit(h.Lv_BörTemp(d, 2), h.Lv_MaxTillatenTemp(d, 2));
            }
        } else {
            for (int p = 1; p <= 2; ++p) {
                commit(h.Lv_MaxTillatenTemp(d, p), 999.0f);
                commit(h.Lv_BörTemp(d, p), 999.0f);
            }
            s.Lv_BörTemp(d, 1) = s.Lv_BörTemp(d, 2) = 0.0f;
        }
        for (int a = 1; a <= 6; ++a)
            for (int b = 0; b <= 6; ++b)
                commit(h.Kr_Details(d, a, b), s.Kr_Details(d, a, b));
        for (int v = 1; v <= 2; ++v) {
            for (int k = 1; k <= 4; ++k)
                commit(h.Kr_SpecialInairI(v, k), s.Kr_SpecialInairI(v, k));
            for (int k = 0; k <= 12; ++k)
                commit(h.Kr_SpecialInairV(v, k), s.Kr_SpecialInairV(v, k));
        }
        commit(h.Kr_MaximeraCoolingPower(d), s.Kr_MaximeraCoolingPower(d));
        commit(h.Kr_MaxCoolingPower(d), s.Kr_MaxCoolingPower(d));
        commit(h.Kr_FreeCoolTemp(d), s.Kr_FreeCoolTemp(d));
        commit(h.Pv_BrytPunkt(d), s.Pv_BrytPunkt(d));
        commit(h.Bl_AC(d), s.Bl_AC(d));
        commit(h.Bl_ACnight(d), s.Bl_ACnight(d));
        commit(h.Kr_CoolFactor(d), s.Kr_CoolFactor(d));
        commit(h.Bl_FreeCool(d), s.Bl_FreeCool(d));
        commit(h.Kr_FlowExcSort(d, 4), s.Kr_FlowExcSort(d, 4));
        commit(h.Bl_UserFlowSel(d), s.Bl_UserFlowSel(d));
        commit(h.Kr_Systemval(d), s.Kr_Systemval(d));
        commit(h.Kr_Verkningsgrad(d), s.Kr_Verkningsgrad(d));
        commit(h.Kr_VerkningsgradLimit(d), s.Kr_VerkningsgradLimit(d));
        commit(h.Kr_VerkningsgradFull(d), s.Kr_VerkningsgradFull(d));
        commit(h.Kr_InAirProtected(d), s.Kr_InAirProtected(d));
        for (int k = 1; k <= 10; ++k) {
            commit(h.Kr_VerkningsgradVariUse(d, k), s.Kr_VerkningsgradVariUse(d, k));
            commit(h.Kr_VerkningsgradVariabel(d, 0, k), s.Kr_VerkningsgradVariabel(d, 0, k));
            commit(h.Kr_VerkningsgradVariabel(d, 1, k), s.Kr_VerkningsgradVariabel(d, 1, k));
        }
        commit(h.Kr_SupplyAirTemp_low(d), s.Kr_SupplyAirTemp_low(d));
        commit(h.Kr_SupplyAirTemp_high(d), s.Kr_SupplyAirTemp_high(d));
        commit(h.Kr_MinFlow(d, 0), s.Kr_MinFlow(d, 0));
        commit(h.Kr_MinFlow(d, 1), s.Kr_MinFlow(d, 1));
        commit(h.Bl_TwoFlow(d), s.Bl_TwoFlow(d));
        commit(h.Kr_DFlowBreak(d, 0), s.Kr_DFlowBreak(d, 0));
        commit(h.Kr_DFlowBreak(d, 1), s.Kr_DFlowBreak(d, 1));
        commit(h.Kr_FlowExcSort(d, 5), s.Kr_FlowExcSort(d, 5));
        commit(h.Kr_NightOnlyLowFlow(d), s.Kr_NightOnlyLowFlow(d));
        commit(h.Kr_SupplyAirFlow_Max(d), s.Kr_SupplyAirFlow_Max(d));
        // The set's design flow goes in first. It stands if nothing in this day type changed;
        // otherwise the steps after the commits may replace it.
        commit(h.Kr_SupplyAirFlow_Dim(d), s.Kr_SupplyAirFlow_Dim(d));
        commit(h.Kr_Max_int_Belastning(d), s.Kr_Max_int_Belastning(d));
        commit(h.Kr_UteTempMax_inblås(d), s.Kr_UteTempMax_inblås(d));
        commit(h.Kr_UteTempMin_inblås(d), s.Kr_UteTempMin_inblås(d));
        commit(h.Kr_HygienFlow(d, 1), s.Kr_HygienFlow(d, 1));
        commit(h.Kr_HygienFlow(d, 2), s.Kr_HygienFlow(d, 2));
        // The units the unit window's flow items 1, 2, 4 and 5 are given in are filed with the project.
        commit(h.Kr_FlowExcSort(d, 2), s.Kr_FlowExcSort(d, 2));
        commit(h.Kr_FlowExcSort(d, 1), s.Kr_FlowExcSort(d, 1));
        commit(h.Kr_CoolRegen(d), s.Kr_CoolRegen(d));
        commit(h.Kr_Fantal(d), s.Kr_Fantal(d));
        for (int k = 0; k <= 12; ++k)
            commit(h.Kr_SFPAdvanced(d, k), s.Kr_SFPAdvanced(d, k));
        commit(h.Kr_FreqContr(d), s.Kr_FreqContr(d));
        commit(h.Kr_NightFan(d), s.Kr_NightFan(d));
        // One limit from the input serves both day types; the set's own Kr_CoolPowerLimit is not
        // read.
        commit(h.Kr_CoolPowerLimit(d), input.coolPowerLimit);
        commit(h.Bl_ForcedNightCool(d), s.Bl_ForcedNightCool(d));
        commit(h.Kr_ForcedNightCool_OFF(d), s.Kr_ForcedNightCool_OFF(d));
        commit(h.Kr_HygienExist(d), s.Kr_HygienExist(d));
        commit(h.Kr_SupplyTempByDemand(d), s.Kr_SupplyTempByDemand(d));
        commit(h.Bl_FanSplit, s.Bl_FanSplit);
        // Kr_Sfp_HygDay and Kr_SFP_HygNight are the unit's SFP at its day and night hygiene flows (below
        // -990: by the fan-power curve), set in the unit window; they are committed as they stand and
        // never overwritten by a split of Kr_Fantal.
        commit(h.Kr_SFP_ZeroFlow(d), s.Kr_SFP_ZeroFlow(d));
        commit(h.Kr_SFP_ExponentType(d), s.Kr_SFP_ExponentType(d));
        commit(h.Kr_SFP_Exponent(d), s.Kr_SFP_Exponent(d));
        commit(h.Kr_SFP_Reserve(d), s.Kr_SFP_Reserve(d));
        commit(h.Kr_Sfp_HygDay(d), s.Kr_Sfp_HygDay(d));
        commit(h.Kr_SFP_HygNight(d), s.Kr_SFP_HygNight(d));
        commit(h.Kr_LowLimit(d), s.Kr_LowLimit(d));
        commit(h.Kr_SFP_FlowData2(d), s.Kr_SFP_FlowData2(d));
        commit(h.Kr_SFP_FlowData3(d), s.Kr_SFP_FlowData3(d));
        // The leakage values are shared by the day types and taken from the set only when this day
        // type has kind 5; with other kinds an edit of them stays in the set.
        if (s.Kr_Systemval(d) == 5) {
            commit(project.building.Kr_Leaking, set.Kr_Leaking);
            commit(project.building.Kr_Leaking2, set.Kr_Leaking2);
        }
        // Has to follow the two commits above, since it reads the project's leakage values. For
        // kind 5 it is computed again even without a change, and a new factor is not itself
        // reported as one.
        if (s.Kr_Systemval(d) == 5 || changed)
            project.building.Kr_Leakfakt = envelope::LeakGrowthFactor(project.building.Kr_Leaking, project.building.Kr_Leaking2);
        if (changed) {
            // The floor must come before designFlow, which may take this maximum as the design
            // flow: a maximum of 0 with flow choice 1 gives 0.01.
            if (h.Kr_SupplyAirFlow_Max(d) < 0.01f)
                h.Kr_SupplyAirFlow_Max(d) = 0.01f;
            designFlow(h, d, h.Kr_SupplyAirTemp_low(d), input);
            const Integer kind = h.Kr_Systemval(d);
            // For these kinds the larger hygiene flow is the design flow, whatever designFlow
            // gave: 0.35 and 0.10 give 0.35. This must stand after designFlow, or its result would
            // be overwritten; Kr_SupplyAirFlow_Calc keeps the calculated flow.
            if (kind == 3 || kind == 4 || kind == 5) {
                h.Bl_UserFlowSel(d) = 1;
                h.Kr_SupplyAirFlow_Dim(d) = std::max(h.Kr_HygienFlow(d, 1), h.Kr_HygienFlow(d, 2));
            }
        }
        // Copied last and without detection. Units 1, 2, 4 and 5 were compared above, and this
        // must not come before them, or their changes would go unseen; a change of the texts or
        // the other units is not reported.
        for (int k = 0; k <= 12; ++k) {
            h.Kr_FlowExcData(d, k) = s.Kr_FlowExcData(d, k);
            h.Kr_FlowExcSort(d, k) = s.Kr_FlowExcSort(d, k);
        }
        anyChanged = anyChanged || changed;
    }
    return anyChanged;
}

// Works directly on one ProjectHvac, with no set and no change detection, so a caller cannot learn
// from it whether anything differed. Unlike setEqual it also takes Kr_SupplyAirFlow_Dim and
// Kr_HygienExist from the workday.
void CopySystemWorkdayToHoliday(ProjectHvac& h)
{
    h.Kr_SupplyAirTemp_low(2) = h.Kr_SupplyAirTemp_low(1);
    h.Kr_MaximeraCoolingPower(2) = h.Kr_MaximeraCoolingPower(1);
    h.Kr_MaxCoolingPower(2) = h.Kr_MaxCoolingPower(1);
    h.Kr_CoolRegen(2) = h.Kr_CoolRegen(1);
    h.Bl_UserFlowSel(2) = h.Bl_UserFlowSel(1);
    for (int r = 1; r <= 5; ++r)
        for (int part = 0; part <= 1; ++part)
            h.Lv_extrem(2, part, r) = h.Lv_extrem(1, part, r);
    h.Kr_FreeCoolTemp(2) = h.Kr_FreeCoolTemp(1);
    h.Pv_BrytPunkt(2) = h.Pv_BrytPunkt(1);
    h.Bl_AC(2) = h.Bl_AC(1);
    h.Bl_ACnight(2) = h.Bl_ACnight(1);
    h.Kr_CoolFactor(2) = h.Kr_CoolFactor(1);
    h.Bl_FreeCool(2) = h.Bl_FreeCool(1);
    h.Kr_Systemval(2) = h.Kr_Systemval(1);
    h.Kr_Verkningsgrad(2) = h.Kr_Verkningsgrad(1);
    h.Kr_VerkningsgradLimit(2) = h.Kr_VerkningsgradLimit(1);
    h.Kr_VerkningsgradVariUse(2, 1) = h.Kr_VerkningsgradVariUse(1, 1);
    h.Kr_VerkningsgradFull(2) = h.Kr_VerkningsgradFull(1);
    for (int m = 0; m <= 1; ++m)
        for (int k = 1; k <= 4; ++k)
            h.Kr_VerkningsgradVariabel(2, m, k) = h.Kr_VerkningsgradVariabel(1, m, k);
    h.Kr_SupplyAirTemp_high(2) = h.Kr_SupplyAirTemp_high(1);
    // Values with a further index are moved as a whole block, so every entry of the holiday
    // follows, whatever the bounds of that index.
    holidayFromWorkday(h.Kr_MinFlow);
    h.Bl_TwoFlow(2) = h.Bl_TwoFlow(1);
    holidayFromWorkday(h.Kr_DFlowBreak);
    h.Kr_NightOnlyLowFlow(2) = h.Kr_NightOnlyLowFlow(1);
    h.Kr_SupplyAirFlow_Max(2) = h.Kr_SupplyAirFlow_Max(1);
    h.Kr_SupplyAirFlow_Dim(2) = h.Kr_SupplyAirFlow_Dim(1);
    h.Kr_Max_int_Belastning(2) = h.Kr_Max_int_Belastning(1);
    h.Kr_UteTempMax_inblås(2) = h.Kr_UteTempMax_inblås(1);
    h.Kr_UteTempMin_inblås(2) = h.Kr_UteTempMin_inblås(1);
    holidayFromWorkday(h.Kr_HygienFlow);
    h.Kr_Fantal(2) = h.Kr_Fantal(1);
    holidayFromWorkday(h.Kr_SFPAdvanced);
    h.Kr_FreqContr(2) = h.Kr_FreqContr(1);
    h.Kr_NightFan(2) = h.Kr_NightFan(1);
    h.Bl_ForcedNightCool(2) = h.Bl_ForcedNightCool(1);
    h.Kr_ForcedNightCool_OFF(2) = h.Kr_ForcedNightCool_OFF(1);
    h.Kr_HygienExist(2) = h.Kr_HygienExist(1);
    h.Kr_Sfp_HygDay(2) = h.Kr_Sfp_HygDay(1);
    h.Kr_SFP_HygNight(2) = h.Kr_SFP_HygNight(1);
    h.Kr_SFP_ZeroFlow(2) = h.Kr_SFP_ZeroFlow(1);
    h.Kr_SFP_ExponentType(2) = h.Kr_SFP_ExponentType(1);
    h.Kr_SFP_Exponent(2) = h.Kr_SFP_Exponent(1);
    h.Kr_SFP_Reserve(2) = h.Kr_SFP_Reserve(1);
    h.Kr_LowLimit(2) = h.Kr_LowLimit(1);
    h.Kr_SFP_FlowData2(2) = h.Kr_SFP_FlowData2(1);
    h.Kr_SFP_FlowData3(2) = h.Kr_SFP_FlowData3(1);
    holidayFromWorkday(h.Kr_FlowExcData);
    holidayFromWorkday(h.Kr_FlowExcSort);
}

// Handles each kind, season and room type on its own: with a workday schedule for season 1 but not
// for 2, season 1 is copied as a schedule and season 2 through its loads. With a room-type count
// below 1 nothing happens.
void CopySchedulesWorkdayToHoliday(ProjectLoads& lv, ShemaGrupp& GS, Prompt& prompt, const Texts& texts)
{
    const int rooms = CInt(lv.Ll_Max_rumstyper);
    for (int r = 1; r <= rooms; ++r)
        for (int k = 1; k <= 3; ++k)
            for (int i = 1; i <= 2; ++i) {
                if (GS.ExistShema(1, k, i, r) > 0) {
                    // The reference is tested before use; if none comes back, the holiday's
                    // schedule is not assigned. Either way `continue` leaves the holiday's loads
                    // and factors alone.
                    if (const ShemaRef workday = GS.LShema(prompt, texts, 1, k, i, r))
                        GS.Tilldela_PShema(prompt, texts, 2, k, i, r, *workday);
                    continue;
                }
                if (GS.ExistShema(2, k, i, r) > 0)
                    GS.RemoveShema(prompt, texts, 2, k, i, r);
                GS.setExistShema(2, k, i, r, 0);
                for (int j = 1; j <= 2; ++j) {
                    lv.Lv_Load(2, k, i, j, r) = lv.Lv_Load(1, k, i, j, r);
                    lv.Lv_SamEne(2, k, i, j, r) = lv.Lv_SamEne(1, k, i, j, r);
                    lv.Lv_SamEff(2, k, i, j, r) = lv.Lv_SamEff(1, k, i, j, r);
                }
                // This switch has no season index, so one season without a workday schedule is
                // enough to take it over; when both lack one it is written twice with the same
                // value.
                lv.LI_Different_in_Year(2, k, r) = lv.LI_Different_in_Year(1, k, r);
            }
}

}  // namespace kr7
