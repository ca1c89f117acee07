// The calculation driver: the one entry of every energy calculation of the open project. It prepares the
// run, loops over the day types (the weekday, and the holiday when a weekday/holiday split is on) with
// the steps of the engine in their fixed order, and finishes with the year results. Every run-time error
// of a run, a floating-point fault of a step included, ends the run with one message naming the step that
// was under way. The messages the steps show during a run are collected and shown once after it, and
// the caller is told whether the run is complete: an error, a cancel or a step whose code is not there
// leaves it incomplete, with the reasons.
#pragma once

#include "engine/driver/calc_context.h"
#include "model/project/input_ranges.h"

#include "core/numbers/dynamic_value.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kr7 {

class ResultatClass;

// How a run ended.
struct RunOutcome {
    bool complete = false;      // every step ran, and neither an error nor a cancel stopped the run
    bool cancelled = false;     // the cancel flag stopped the run
    bool refused = false;       // an input outside its range stopped the run before its first step
    QString error;              // the message of the error that ended the run; empty without one
    QStringList messages;       // what the steps had to say during the run, in order, each once
    QStringList incomplete;     // why the run is not complete (the steps that are not there, ...)
    explicit operator bool() const { return complete; }
};

// Runs one whole calculation. CalcSun true runs the solar step in each day type; HeatModel is the
// heat-production model, handed to the steps that use it and back to the caller, which keeps what it
// holds afterwards; BalanceOnly 1 ends after the year balance (no summary, economy or results window).
// The two texts and number5 are not read; callers pass "", "" and 1.
RunOutcome D____M_A_I_N(const QString& text1, const QString& text2, bool CalcSun, HeatModelRef& HeatModel,
                        std::int16_t number5, std::int16_t BalanceOnly, CalcContext& ctx);

// The same with the arguments every window passes.
inline RunOutcome RunCalculation(HeatModelRef& HeatModel, CalcContext& ctx)
{
    return D____M_A_I_N(QString(), QString(), true, HeatModel, 1, 0, ctx);
}

// What a run leaves in the project, as the calculation's own steps have it: the building's orientation
// angle brought into 0..360, and on the fan schedule of each day type the levels the run gave it (the
// full speed and both hygiene levels, the value axis no longer automatic) with its mean flows. The
// program applies them to its own project after a run; runs on copies (multi-runs, studies) leave them.
void ApplyRunToProject(const RunTables& tables, ProjectModel& project, ShemaGrupp& GS);

// The message of a failed run: language text 2715, the error's description and the step under way.
QString CalculationErrorText(const Texts& texts, const QString& description, const DynamicValue& step,
                             const QLocale& locale);

// The title of that message.
QString CalculationErrorTitle();

// The message of a run that does not start because an input lies outside its range (language text 9236:
// the input's name, its value and the two ends of the range).
inline constexpr int InputOutsideRangeMessage = 9236;
QString InputOutsideRangeText(const Texts& texts, const InputOutsideRange& input, const QLocale& locale);
// The message of a run that does not start because a production unit that buys energy has no efficiency
// above 0 (language text 9398: the unit's efficiency row, named as the range message names it, and its
// value).
inline constexpr int UnitCannotDeliverMessage = 9398;
QString UnitCannotDeliverText(const Texts& texts, const InputOutsideRange& input, const QLocale& locale);

// A year figure of a run beyond what any building uses: a quantity of more than 10 000 kWh/m² a year (or
// one that is no number) comes of inputs that lie each within its window's range but make no building
// together (a facade of a million m² on a floor of 1 m²); such a run is not complete.
inline constexpr double YearFigureLimitWhPerM2 = 1e7;
inline constexpr int YearFigureBeyondSenseMessage = 9717;
// The text naming the first such quantity of the year result (language text 9717: its name and its
// figure in kWh/m²); empty when every figure makes sense.
QString YearFigureBeyondSenseText(const ResultatClass& year, const Texts& texts, const QLocale& locale);

// The inputs of the usage-schedule step for a day type, from the project: the loads of the room types
// in use (the count Ll_Max_rumstyper, at most 100).
UsageScheduleInputs UsageInputsOf(const ProjectModel& project, std::int16_t USERDAY_I);

// -1 when the climate-control system, the internal loads or the hot water differ between weekday and
// holiday, else 0.
std::int16_t WorkHolidayFlag(const ProjectModel& project);

}  // namespace kr7
