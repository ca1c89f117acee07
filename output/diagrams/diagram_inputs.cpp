/*
 * Gathers the results of the last calculation, the memory curves and some project settings into
 * one DiagramInputs value, so that a curve routine reads a single set of tables. The run supplies
 * temperatures and flows per class, the project the system choices, and keep the curves that
 * outlast a run. On the way the differing day-part numbers are brought to one numbering.
 */
#include "output/diagrams/diagram_inputs.h"

#include "engine/driver/driver.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"

namespace kr7 {

// The run must be complete before the call, since its tables are taken as they stand and no value
// is checked. An unsuitable dayType passes through here and is refused by DrawKlimatTemp when it
// draws.
DiagramInputs DiagramInputsFrom(const RunTables& run, const RunKeep& keep, const ProjectModel& project,
                                std::int16_t dayType, const QString& climateName)
{
    DiagramInputs in;
    in.USERDAY_I = dayType;
    in.climateName = climateName;
    in.Bl_TwoDayTypes = WorkHolidayFlag(project) != 0 ? -1 : 0;
    in.Bl_SystemDayTypes = project.kr.HVACDAY;
    in.Bl_GainsDayTypes = project.kr.USERDAY;
    in.Kr_VOLYM = project.building.Kr_VOLYM;
    in.Lv_MaxTillatenTemp = project.hvac.Lv_MaxTillatenTemp;
    const ClimateStepTables& climate = run.climateStep;
    // Index 0 is copied along with day parts 1 and 2, as these tables are numbered alike on both
    // sides.
    for (int p = 0; p <= 2; ++p) {
        in.Kv_MinTempClass(p) = run.Kv_MinTempClass(p);
        in.Kv_MaxTempClass(p) = run.Kv_MaxTempClass(p);
        in.Kv_MinTempFik(p) = climate.Kv_MinTempFik(p);
        in.Kv_MaxTempFik(p) = climate.Kv_MaxTempFik(p);
        in.Kv_MinTempReal(p) = climate.Kv_MinTempReal(p);
        for (int c = -100; c <= 100; ++c) {
            in.Kv_FikPartOfYear(p, c) = climate.Kv_FikPartOfYear(p, c);
            in.Kv_MeanOutTemp(p, c) = climate.Kv_MeanOutTemp(p, c);
        }
    }
    in.Lv_InDoorTempCase = run.Lv_InDoorTempCase;
    in.Lv_InDoorTempFreq = run.Lv_InDoorTempFreq;
    in.Lv_AirFlowCase = run.Lv_AirFlowCase;
    in.Lv_PowerSet = run.Lv_PowerSet;
    in.Lv_BalansTempOffset = run.hvac.Lv_BalansTempOffset;
    in.Lv_BalansB = run.hvac.Lv_BalanceHeat;
    in.Lv_MinTillatenTemp = project.hvac.Lv_MinTillatenTemp;
    in.Lv_SupplyTemp2 = run.Lv_SupplyTemp2;
    in.Lv_SupplyTemp3 = run.Lv_SupplyTemp3;
    in.Lv_SupplyAirTemp = run.Lv_SupplyAirTemp;
    in.Lv_ExhaustTemp1 = run.Lv_ExhaustTemp1;
    in.Lv_ExhaustTemp2 = run.Lv_ExhaustTemp2;
    in.Lv_CoilInTemp = run.hvac.Lv_CoilInTemp;
    in.Lv_ReheatTemp = run.caseBalance.Lv_ReheatTemp;
    in.Lv_FlowCaseCode = run.hvac.Lv_FlowCaseCode;
    in.Lv_KlimatMark = run.caseBalance.Lv_KlimatMark;
    in.Lv_DiagramMarks = run.Lv_DiagramMarks;
    in.Lv_VerkningsgradClass = run.Lv_VerkningsgradClass;
    for (int u = 0; u <= 2; ++u) {
        for (int p = 1; p <= 2; ++p) {
            for (int c = -100; c <= 100; ++c)
                in.Lv_IntakeAirTemp(u, p, c) = run.Lv_IntakeAirTemp(u, p, c);
        }
    }
    for (int u = 1; u <= 2; ++u) {
        in.Kr_CoolRegen(u) = project.hvac.Kr_CoolRegen(u);
        // The advanced heat-exchanger window's switch "Transmission i lufttrumväggar" (the calculation's
        // duct-wall transmission) shows the temperatures along the ducts.
        in.ductCurves(u) = project.hvac.Kr_VerkningsgradVariabel(u, 1, 5) == 1.0f ? 1 : 0;
        in.Kr_Systemval(u) = project.hvac.Kr_Systemval(u);
        in.Kr_SupplyAirFlow_Dim(u) = run.hvac.Kr_SupplyAirFlow_Dim(u);
        // The run counts the day parts of this table from 0, so part 1 of the inputs takes the
        // run's part 0 and part 2 takes its part 1.
        for (int p = 1; p <= 2; ++p) {
            for (int c = -100; c <= 100; ++c)
                in.Lv_BalansTemp(u, p, c) = run.Lv_BalansTemp(u, p - 1, c);
        }
    }
    for (int p = 1; p <= 2; ++p) {
        for (int c = -100; c <= 100; ++c) {
            // Shifted like the balance temperatures above, while the tables in keep already count
            // from 1 and are read with p itself.
            in.Lv_RecoveryEff(p, c) = run.Lv_RecoveryEff(p - 1, c);
            in.Lv_DiagBalansTemp(p, c) = keep.Lv_DiagBalansTemp(p, c);
            in.Lv_DiagBalansB(p, c) = keep.Lv_DiagBalansB(p, c);
            in.Lv_DiagIndoorTemp(p, c) = keep.Lv_DiagIndoorTemp(p, c);
            in.Lv_DiagPartOfYear(p, c) = keep.Lv_DiagPartOfYear(p, c);
            in.Lv_DiagPower(p, c) = keep.Lv_DiagPower(p, c);
        }
    }
    return in;
}

}  // namespace kr7
