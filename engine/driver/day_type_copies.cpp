/*
 * Overwrites the entries of one day type with those of another inside the project's own tables.
 * WorkHolidayCopiesOf turns the project's switches into two flags, and CopyWorkToHoliday runs the
 * copies they ask for. Loads are copied entry by entry, because a schedule can exempt single
 * combinations, while system settings move as whole blocks through copyDay. The two system copies
 * share copyCommon and each adds tables the other leaves out, so a complete copy needs both.
 */
#include "engine/driver/day_type_copies.h"

#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/conversions.h"

#include <algorithm>

namespace kr7 {

namespace {

// Copies every entry of day type source to day type target in a table whose first index is the day
// type: the entries of one day type lie together.
template <typename T, int N>
void copyDay(Array<T, N>& a, int target, int source)
{
    // Both day types are checked before any entry moves.
    for (const int d : {target, source})
        if (d < a.lbound(1) || d > a.ubound(1))
            throwSubscript(1, d, a.lbound(1), a.ubound(1));
    // std::copy must not be given a target that starts inside its source range, so a copy onto
    // itself ends here.
    if (target == source)
        return;
    // The block length is the table size over the number of day types. With 40 entries and day
    // types 1 to 2 a block has 20, so day type 1 starts at offset 0 and day type 2 at offset 20.
    const std::size_t per = a.size() / std::size_t(a.bounds(1).count());
    const T* from = a.data() + std::size_t(source - a.lbound(1)) * per;
    std::copy(from, from + per, a.data() + std::size_t(target - a.lbound(1)) * per);
}

// The settings both copies share.
void copyCommon(ProjectHvac& h, int t, int s)
{
    // Every call takes the target before the source; swapping them would overwrite the values
    // meant to be kept. A day type outside this first table's bounds throws here, before any
    // setting has changed.
    copyDay(h.Kr_Systemval, t, s);
    copyDay(h.Kr_NightOnlyLowFlow, t, s);
    copyDay(h.Kr_CoolRegen, t, s);
    copyDay(h.Kr_FreqContr, t, s);
    copyDay(h.Kr_NightFan, t, s);
    copyDay(h.Bl_AC, t, s);
    copyDay(h.Bl_ACnight, t, s);
    copyDay(h.Bl_FreeCool, t, s);
    copyDay(h.Bl_UserFlowSel, t, s);
    copyDay(h.Bl_TwoFlow, t, s);
    copyDay(h.Pv_BrytPunkt, t, s);
    copyDay(h.Kr_Verkningsgrad, t, s);
    copyDay(h.Kr_SupplyAirTemp_low, t, s);
    copyDay(h.Kr_SupplyAirTemp_high, t, s);
    copyDay(h.Kr_SupplyAirFlow_Max, t, s);
    copyDay(h.Kr_SupplyAirFlow_Dim, t, s);
    copyDay(h.Kr_Max_int_Belastning, t, s);
    copyDay(h.Kr_UteTempMax_inblås, t, s);
    copyDay(h.Kr_UteTempMin_inblås, t, s);
    copyDay(h.Kr_CoolFactor, t, s);
    copyDay(h.Kr_FreeCoolTemp, t, s);
    copyDay(h.Kr_Fantal, t, s);
    copyDay(h.Bl_ForcedNightCool, t, s);
    copyDay(h.Kr_ForcedNightCool_OFF, t, s);
    copyDay(h.Kr_MinFlow, t, s);
    copyDay(h.Kr_DFlowBreak, t, s);
    // The supply-temperature switches keep the day type as their second index.
    for (int item = 0; item <= 1; ++item)
        h.Kr_DiffrentInAirTemp(item, t) = h.Kr_DiffrentInAirTemp(item, s);
    copyDay(h.Kr_HygienFlow, t, s);
    copyDay(h.Lv_MinTillatenTemp, t, s);
    copyDay(h.Lv_MaxTillatenTemp, t, s);
    copyDay(h.Lv_BörTemp, t, s);
    copyDay(h.Lv_BörTempSet, t, s);
    copyDay(h.Kr_Details, t, s);
    copyDay(h.Bl_DetaljFan, t, s);
    // The further settings of the system and air-handling windows, each by day type.
    copyDay(h.Kr_CoolingDimTemp, t, s);
    copyDay(h.Kr_FlowExcData, t, s);
    copyDay(h.Kr_FlowExcSort, t, s);
    copyDay(h.Lv_extrem, t, s);
    copyDay(h.Kr_MaximeraCoolingPower, t, s);
    copyDay(h.Kr_MaxCoolingPower, t, s);
    copyDay(h.Kr_SFP_ZeroFlow, t, s);
    copyDay(h.Kr_SFP_Exponent, t, s);
    copyDay(h.Kr_SFP_ExponentType, t, s);
    copyDay(h.Kr_Sfp_HygDay, t, s);
    copyDay(h.Kr_SFP_HygNight, t, s);
    copyDay(h.Kr_InAirProtected, t, s);
    copyDay(h.Kr_HeatingPart_In, t, s);
    copyDay(h.Kr_HeatingPart_Exhaust, t, s);
    copyDay(h.Kr_DiffrentInAirTempValue, t, s);
    copyDay(h.Kr_VerkningsgradLimit, t, s);
    copyDay(h.Kr_CoolPowerLimit, t, s);
    copyDay(h.Kr_HygienExist, t, s);
    copyDay(h.Kr_LowLimit, t, s);
    copyDay(h.Kr_SFPAdvanced, t, s);
    copyDay(h.Kr_SFP_Reserve, t, s);
    copyDay(h.Kr_SFP_FlowData2, t, s);
    copyDay(h.Kr_SFP_FlowData3, t, s);
}

}  // namespace

void CopyLoadsToHoliday(ProjectModel& project, const ShemaGrupp* GS)
{
    ProjectLoads& lv = project.lv;
    // A count of 0 leaves the loop without a pass, and the loads stay as they are.
    const int n = CInt(lv.Ll_Max_rumstyper);
    for (int rum = 1; rum <= n; ++rum)
        for (int kind = 1; kind <= 3; ++kind)
            for (int part = 1; part <= 2; ++part) {
                // A weekday schedule of its own keeps the holiday's values.
                if (GS && GS->ExistShema(1, kind, part, rum) != 0)
                    continue;
                for (int second = 1; second <= 2; ++second) {
                    lv.Lv_Load(2, kind, part, second, rum) = lv.Lv_Load(1, kind, part, second, rum);
                    lv.Lv_SamEne(2, kind, part, second, rum) = lv.Lv_SamEne(1, kind, part, second, rum);
                    lv.Lv_SamEff(2, kind, part, second, rum) = lv.Lv_SamEff(1, kind, part, second, rum);
                }
                // This switch has no day part index but is set inside the day part loop. One part
                // without a weekday schedule is therefore enough to copy it, and the holiday keeps
                // its own value only when both parts have a schedule.
                lv.LI_Different_in_Year(2, kind, rum) = lv.LI_Different_in_Year(1, kind, rum);
            }
}

void CopySystemDayType(ProjectHvac& hvac, std::int16_t target, std::int16_t source)
{
    copyCommon(hvac, target, source);
    copyDay(hvac.Kr_ForcedNightCool_ON, target, source);
}

void CopyDayTypeSettings(ProjectHvac& hvac, std::int16_t source, std::int16_t target)
{
    // This function receives the source first, but the helpers expect the target first, so the
    // arguments change places here.
    copyCommon(hvac, target, source);
    copyDay(hvac.Kr_SpecialInairI, target, source);
    copyDay(hvac.Kr_SpecialInairV, target, source);
    copyDay(hvac.Kr_VerkningsgradVariUse, target, source);
    copyDay(hvac.Kr_VerkningsgradVariabel, target, source);
    copyDay(hvac.Kr_VerkningsgradFull, target, source);
    copyDay(hvac.Kr_SupplyTempByDemand, target, source);
}

WorkHolidayCopies WorkHolidayCopiesOf(const ProjectModel& project)
{
    const auto& k = project.kr;
    const bool workHoliday = k.HotWaterDaySplit == 1 || k.HVACDAY == 1 || k.USERDAY == 1;
    WorkHolidayCopies c;
    // The loads are copied when the system differs between the day types and the loads do not.
    c.loads = k.HVACDAY == 1 && k.USERDAY == 0;
    // This needs HVACDAY to be 0 and the loads flag needs it to be 1, so the two are never set
    // together. With HotWaterDaySplit alone at 1, the system is copied and the loads are not.
    c.system = workHoliday && k.HVACDAY == 0;
    return c;
}

void CopyWorkToHoliday(ProjectModel& project, const ShemaGrupp* GS)
{
    const WorkHolidayCopies c = WorkHolidayCopiesOf(project);
    if (c.loads)
        CopyLoadsToHoliday(project, GS);
    if (c.system) {
        // Both calls copy day type 1 to day type 2, although their arguments stand in opposite
        // order. The second writes the shared settings again with the same values; it is needed
        // for the intake-air and recovery tables, as the first is for Kr_ForcedNightCool_ON.
        CopySystemDayType(project.hvac, 2, 1);
        CopyDayTypeSettings(project.hvac, 1, 2);
    }
}

}  // namespace kr7
