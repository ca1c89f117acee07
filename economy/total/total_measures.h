// Applying one energy-saving measure of a total analysis to a building: the dispatch by measure type and
// sub-type and the handlers of the seventeen types (envelope, climate-control system, heating, indoor
// climate, hot water, solar shading, solar collectors and cells, internal loads, tightness and doors).
//
// A measure is applied to the case's own project model (its heat production, hot-water profile and
// collector horizon included) and reads the analysis only: what the application finds out about the
// measure (whether it could be applied and why not, the solar area it takes, its treated area, the
// electricity need it read, the messages it has) comes back in the outcome, which the run books into
// the analysis in case order. So cases side by side never write into one analysis.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace kr7 {

class Prompt;
class ShemaGrupp;
class ProjectModel;
class ResultatClass;
class Texts;
class TotalAnalysClass;
class TotalAnalysÅtgärdClass;

// What a measure reads besides its own values and the building.
struct MeasureSurroundings {
    float SolarArea = 999999;             // the area still free for collectors and cells
    // The reference case's electricity need, kWh a year per m² of floor; 0 until the run sets it.
    float ElBehov = 0;
    const ResultatClass* startYear = nullptr;  // the year result of the building the measure starts from
    const Texts* texts = nullptr;         // for the messages of the heat-supply file reader
    QLocale locale = QLocale::system();   // the "converted" values and the texts written back
    // The schedule set that a climate-control system file's own system schedules go into: the case's
    // own set (a copy the caller makes when first asked), or the open project's. Without it the file's
    // schedules are left out and only its system values are taken.
    std::function<ShemaGrupp*()> schedules;
    // Where the schedule set's messages go; without it they come back in the outcome's messages.
    Prompt* prompt = nullptr;
};

struct MeasureOutcome {
    bool ok = true;         // ÅtgärdOK
    QString reason;         // Felbeskrivning when not ok
    bool solar = false;     // the measure took a solar area
    float solarAreaUse1 = 0, solarAreaUse2 = 0;
    bool treated = false;   // ÅtgärdadArea was set
    float treatedArea = 0;
    bool elBehovRead = false;
    float ElBehov = 0;      // kWh a year per m² of floor, read from the starting year result
    QStringList messages;   // shown once after the run
    void fail(const QString& why)
    {
        ok = false;
        reason = why;
    }
};

// True when the dispatch has a handler for the type and sub-type.
bool MeasureHandled(int typ, int underTyp);

// The question for a measure without a handler, asked before the run on the window thread: Yes stops
// (false), No makes the measure sub-type 1 and, when that has no handler either, type 1 (manual, no
// change of the building). Every measure 1..AntalÅtgärder is checked.
bool SettleUnhandledMeasures(TotalAnalysClass& analysis, Prompt& prompt, const Texts& texts);

// Applies measure n (its number in the analysis) to the building `project`. The analysis is only read.
MeasureOutcome SetTotalAnalysFaktorer(const TotalAnalysClass& analysis, int n, ProjectModel& project,
                                      const MeasureSurroundings& around);

// The leakage factor of the two leakage values: (the 20 K leakage / the small one - 1) / sqrt(20) x 100,
// 0 when the small leakage is within 0.01 of 0.
float LeakFactorOf(float leaking, float leaking20);

}  // namespace kr7
