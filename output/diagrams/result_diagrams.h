// The result diagrams of the results window, the graph-copy window, the preview and the printer: the
// frame of each diagram kind and the curves of the kinds, drawn over the outdoor-temperature classes of
// one day type and one day part. Class k (-100..100) stands for k/2 °C; a duration diagram places a class
// at the cumulative share of the period's hours up to it. Diagram kinds: -3 natural-draught indoor
// temperature, -2 indoor temperature, -1 building temperatures, 0 climate-control system, 1 building
// balance, 4 air flow and heat recovery.
//
// The routines read what the last calculation left (DiagramInputs, a copy made for the drawing) and the
// display switches, draw through the target only, and record in the curve register which curve lies
// where, so that the results window can name the curve under the pointer. A drawing never writes into
// the calculation's tables or the project; the indoor-temperature diagram alone updates the memory
// curves the calculation keeps for comparison (DiagramContext::memory). Every routine catches its own errors: it shows the message
// and returns, and what was drawn stays.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

class DiagramTarget;
class ProgramSettings;
class Prompt;
class Texts;
struct CurveRegister;
struct RunKeep;

// What the diagrams read of the last calculation and of the project. Day parts: 1 day, 2 night, 0 the
// whole day; day types 1 weekday, 2 holiday.
struct DiagramInputs {

    std::int16_t USERDAY_I = 1;   // the day type shown
    QString climateName;          // ends the day-part titles

    // Project.
    std::int16_t Bl_TwoDayTypes = 0;     // -1 when the project separates weekdays and holidays at all
    std::int16_t Bl_SystemDayTypes = 0;  // 1: the climate-control system does
    std::int16_t Bl_GainsDayTypes = 0;   // 1: the internal gains do
    float Kr_VOLYM = 0;                  // heated volume, m³
    Array<std::int16_t, 1> Kr_Systemval{{1, 2}};      // kind of climate-control system by day type
    Array<float, 1> Kr_SupplyAirFlow_Dim{{1, 2}};     // design supply flow of the run, l/(s·m²)
    Array<float, 2> Lv_MaxTillatenTemp{{1, 2}, {-2, 2}};  // highest allowed indoor temperature, 500 = none

    // Outdoor classes of the run (day part 0..2).
    Array<std::int16_t, 1> Kv_MinTempClass{{0, 2}};   // lowest and highest class with hours
    Array<std::int16_t, 1> Kv_MaxTempClass{{0, 2}};
    Array<float, 1> Kv_MinTempFik{{0, 2}};            // their temperatures, °C
    Array<float, 1> Kv_MaxTempFik{{0, 2}};
    Array<float, 1> Kv_MinTempReal{{0, 2}};           // lowest temperature of the climate, °C
    Array<float, 2> Kv_FikPartOfYear{{0, 2}, {-100, 100}};  // cumulative share of the hours, %
    Array<float, 2> Kv_MeanOutTemp{{0, 2}, {-100, 100}};    // outdoor temperature of a class, °C

    // Results by class (day type 1..2).
    // Rows -2 operating mode, -1 lowest, 0 highest indoor temperature, 1 and 2 the day parts' means.
    Array<float, 3> Lv_InDoorTempCase{{1, 2}, {-2, 2}, {-100, 100}};
    // Rows -1 and -2: sorted hourly indoor temperatures of day parts 1 and 2.
    Array<float, 3> Lv_InDoorTempFreq{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_BalansTemp{{1, 2}, {1, 2}, {-100, 100}};        // (day type, day part 1..2, class)
    Array<float, 3> Lv_BalansTempOffset{{1, 2}, {1, 2}, {-100, 100}};  // the second balance temperature
    Array<float, 3> Lv_AirFlowCase{{1, 2}, {1, 2}, {-100, 100}};       // supply air flow, l/(s·m²)
    Array<float, 2> Lv_RecoveryEff{{1, 2}, {-100, 100}};               // heat-recovery efficiency (day part 1..2)
    // Balance curve (day type, day part, class) and its parts (day type, part 0..4, day part, class), in
    // the units of the balance diagram's value axis; part 0 is taken off the curve.
    Array<float, 3> Lv_BalansB{{1, 2}, {1, 2}, {-100, 100}};
    Array<float, 4> Lv_PowerSet{{1, 2}, {0, 4}, {1, 2}, {-100, 100}};
    Array<float, 1> Lv_NaturalDraughtLoss{{-100, 100}};                // natural-draught loss, W/K

    // The climate-control system diagram.
    Array<std::int16_t, 1> Kr_CoolRegen{{1, 2}};          // the heat exchanger also recovers cold
    // 1: the duct temperatures are shown, as the duct-wall transmission of the day type is on.
    Array<std::int16_t, 1> ductCurves{{1, 2}};
    Array<float, 2> Lv_MinTillatenTemp{{1, 2}, {-2, 2}};  // lowest allowed indoor temperature
    Array<float, 3> Lv_IntakeAirTemp{{0, 2}, {1, 2}, {-100, 100}};  // outdoor air by day type
    // Air temperatures along the unit (day type, plane -2..2, class), the points of the calculation's air
    // paths: supply air after the heat exchanger (point 2), after the coils, before the supply duct
    // (point 3), delivered into the room; exhaust air before and after the heat exchanger.
    Array<float, 3> Lv_SupplyTemp2{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_SupplyTemp3{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_SupplyAirTemp{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_ExhaustTemp1{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_ExhaustTemp2{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_CoilInTemp{{1, 2}, {1, 2}, {-100, 100}};     // air entering the coil
    Array<float, 3> Lv_ReheatTemp{{1, 2}, {1, 2}, {-100, 100}};     // supply air after reheating in the rooms
    Array<float, 1> Lv_FlowCaseCode{{-100, 100}};                   // flow-control state, -1 or 0..6
    Array<float, 1> Lv_KlimatMark{{1, 2}};                          // x of the lowest-allowed mark
    Array<float, 1> Lv_DiagramMarks{{0, 7}};                        // 4..7: x limits of the flow band
    Array<std::int16_t, 2> Lv_VerkningsgradClass{{1, 2}, {-100, 100}};  // heat-recovery percentage

    // Memory curves kept from an earlier calculation (day part 1..2, class).
    Array<float, 2> Lv_DiagBalansTemp{{1, 2}, {-100, 100}};   // balance temperature
    Array<float, 2> Lv_DiagIndoorTemp{{1, 2}, {-100, 100}};   // room temperature
    Array<float, 2> Lv_DiagPartOfYear{{1, 2}, {-100, 100}};   // duration positions, %
    Array<float, 2> Lv_DiagPower{{1, 2}, {-100, 100}};        // outdoor (part 0) curve
    Array<float, 2> Lv_DiagBalansB{{1, 2}, {-100, 100}};      // balance curve
};

// The display switches of the options windows that are not program settings.
struct DiagramSwitches {
    std::int16_t Pl_DrawCurvesAsBars = 0;  // non-zero: curves as steps
    std::int16_t Pl_ShowMaxMinTemp = 0;    // -1: the band of lowest and highest indoor temperature
    std::int16_t Pl_AdvancedInput = 0;     // non-zero: the air-change curve of the natural draught
    std::int16_t Pl_DebugFlag0 = 0;        // non-zero: the operating-mode band on the screen
};

// What the frames work out for the curves drawn after them.
struct DiagramScales {
    float Pv_FlowAxisTop = 1;      // top of the flow axis of kind 4
    float Pv_FlowScale = 1000;     // 1000 / Pv_FlowAxisTop
    float Pv_AirChangeScale = 1;   // air changes per hour spanned by the natural-draught band
};

// Everything one diagram drawing uses. The day part drawn is target.state.VarakIndex.
struct DiagramContext {
    DiagramTarget& target;
    const DiagramInputs& in;
    const ProgramSettings& settings;
    const DiagramSwitches& switches;
    const Texts& texts;
    Prompt& prompt;
    CurveRegister& curves;
    DiagramScales& scales;
    // Sets the main window's pointer back to the default after an error (may be empty).
    std::function<void()> pointerToDefault;
    // The memory curves kept between calculations, which the indoor-temperature diagram brings up to
    // the temperatures it has drawn (none: nothing is kept).
    RunKeep* memory = nullptr;
};

// The frame of every kind but -3: titles, grid, axes, ticks and labels, and for kind 4 the flow axis
// (scales.Pv_FlowAxisTop, Pv_FlowScale). A power scale of 0 becomes 40. dayPart 0 whole day, 1 day part,
// 2 night part, 3 the whole day on the 24-hour scale; resultsPicture says that the target is a picture of
// the results window, which has pictures 1 and 2 only.
void Axlar(DiagramContext& ctx, std::int16_t dayPart, std::uint32_t backColor, std::uint32_t axisColor,
           std::uint32_t gridColor, bool resultsPicture = true);
// The frame of kind -3, with the natural-draught band and its scale (scales.Pv_AirChangeScale).
void AxlarIndoorTempSpec(DiagramContext& ctx, std::int16_t dayPart, std::uint32_t backColor, std::uint32_t axisColor,
                         std::uint32_t gridColor, bool resultsPicture = true);

// The curves of the kinds.
void Draw_Build_Temp(DiagramContext& ctx);      // -1
void DrawBuilding(DiagramContext& ctx);         // 1
void Draw_Klimat_FTemp(DiagramContext& ctx);    // 4
void DrawIndoorTemp(DiagramContext& ctx);       // -2
void DrawIndoorTempSpec(DiagramContext& ctx);   // -3
// Kind 0; subArea -1 for none, 0..4 marks one sub-area between two of the air temperatures.
void DrawKlimatTemp(DiagramContext& ctx, std::int16_t subArea);

// The scale top of kind 4's flow axis for the largest flow: 1 for no flow; else the power of ten above
// it, brought down to a fifth or a half of that when the flow fits.
struct DiagramFlowAxis {
    double top;
    double step;
};
DiagramFlowAxis DiagramFlowAxisFor(double largestFlow);
// The air changes per hour that the natural-draught band spans for the largest rate.
float AirChangeScaleFor(double largestRate);

}  // namespace kr7
