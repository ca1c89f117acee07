// The scenario run without its window: the count rows and the cases they give, the parameter variants
// (shares of the building stock and factors), the estimate and duration texts, the scenario climates and
// type buildings, and one line of the result list per case.
#pragma once

#include "core/base/array.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <functional>
#include <vector>

namespace kr7 {
class Texts;
}

namespace kr7::scenario {

// Twelve count rows: 0 climates, 1 type buildings, 2..10 parameter variants, 11 scenario steps.
inline constexpr int CountRows = 12;
using Counts = std::array<double, CountRows>;

// A count text read as a plain leading number: a comma ends it, a text without one gives 0.
double ReadCount(const QString& text);
// The same, or nothing for a count no 32-bit float holds ("1e40", or "1e400", which no number holds),
// which the count's field refuses.
std::optional<double> ReadableCount(const QString& text);

// The variant table of rows 0..12 by variant 1..5: the share of the building stock that has variant v
// and the factor on the parameter. It belongs to the program, not to the window.
struct VariantTable {
    Array<float, 2> VariantPart{{0, 12}, {1, 5}};
    Array<float, 2> VariantTrim{{0, 12}, {1, 5}};
};
// The standard (share, factor) texts of the panel with n variants (2..5); empty for others.
std::vector<std::pair<QString, QString>> StandardValues(int n);

// The count per type building (rows 2..11 multiplied in order, rounded to a whole number, halves to the
// even one, after each multiplication) and the total (times rows 0 and 1, rounded once).
struct CaseCounts {
    std::int32_t perBuilding = 0;
    std::int32_t total = 0;
};
CaseCounts CountCases(const Counts& counts);

// One case of the run, in the order the run calculates them.
struct Case {
    int climate = 0;       // scenario climate c, 1..
    int building = 0;      // type building b, 1..
    int facadeVariant = 0; // 1.. (1 when row 5 has one variant)
    int step = 0;          // scenario step s, 1..
    float facadeTrim = 1;  // ScenarioFacadeTrim
    float uaFactor = 1;    // the factor on the building's total UA: facade trim × (1 - (s - 1) / 10)
    QString facadeText;    // empty, or a tab and "Fasadarea(share;factor)"
};
// The cases of the counts, or an error when a count gives no sensible case: a step whose UA factor is 0
// or below (eleven steps or more), more than 5 facade variants, more climates or type buildings than
// the run can show (110), or more cases than one run holds (MaxCases), which are refused before any is
// made.
struct Cases {
    std::vector<Case> cases;
    int errorText = 0;  // the language text of why there are none
};
inline constexpr int NoFactorText = 5656;
inline constexpr int TooManyFacadesText = 5657;
inline constexpr int TooManyText = 5658;
inline constexpr int TooManyCasesText = 2835;
// The same when the count of cases passes what a number holds.
inline constexpr int TooManyToCountText = 4685;
inline constexpr double MaxCases = 1000000;
// The number of cases the loops of the counts run: each row from 1 to its count, none below 1.
double LoopedCases(const Counts& counts);
Cases MakeCases(const Counts& counts, const VariantTable& variants, const QLocale& locale = QLocale::system());

// The scenario climate of c: 37401, 37403, 37405, 37407, 37408, 37409, 37410 for 1..7, else 37411.
std::int32_t ScenarioClimateNumber(int c);
// The file name of type building b (b above 5 uses the fifth).
QString TypeBuildingFileName(int b);

// The texts of the durations, the estimates, the run's progress and the result list.
inline constexpr int DaysText = 5132;
inline constexpr int HoursText = 5133;
inline constexpr int MinutesText = 5134;
inline constexpr int SecondsText = 5135;
inline constexpr int PerBuildingText = 5136;
inline constexpr int WholeScenarioText = 5137;
// The estimates when the product of the counts passes what a 32-bit float holds.
inline constexpr int PerBuildingTooLargeText = 4683;
inline constexpr int WholeScenarioTooLargeText = 4684;
inline constexpr int ProgressDoneText = 5138;
inline constexpr int ProgressElapsedText = 5139;
inline constexpr int RunEndText = 5140;
inline constexpr int BuildingLabelText = 5141;
inline constexpr int ResultText = 5142;
inline constexpr int ResultUnitText = 2103;

// A duration in seconds in words ("23timmar 59minuter ").
QString TimSTr(double seconds, const Texts& texts);
// A whole number with its digits grouped in threes ("-1 234").
QString LargeStr(double value);
// The two estimate texts beside the counts: per type building and for the whole scenario, at 0.14 s a
// calculation.
QStringList EstimateTexts(const Counts& counts, const Texts& texts);
// The progress text of the run before a type building.
QString ProgressText(std::int32_t done, std::int32_t total, double secondsPerRun, double elapsed, const Texts& texts);
// The text at the end of a run.
QString EndText(std::int32_t done, double elapsed, const Texts& texts);
// The calculation-time measurement: `calculate` run over and over until more than two whole seconds
// (second boundaries of `now`) have passed, at least once; the seconds per calculation, 0.15 when that
// is below 0.001.
double MeasureSecondsPerRun(const std::function<void()>& calculate, const std::function<QDateTime()>& now);
// The whole seconds from one time to a later one, counted as the second boundaries passed: 12:00:00.9
// to 12:00:01.1 is one second.
qint64 SecondsBetween(const QDateTime& from, const QDateTime& to);
// Seconds per calculation from a measurement; a figure below 0.001 gives `fallback`.
double SecondsPerRun(double elapsed, std::int32_t runs, double fallback);

// The result-list line of a case: the climate's name, a tab, the type building's label, the facade
// text, a tab, "Resultat =" and the heat in kWh/m² with two decimals and its unit.
QString CaseLine(const QString& climateName, int building, const QString& facadeText, double heatWhPerM2, const Texts& texts,
                 const QLocale& locale = QLocale::system());

}  // namespace kr7::scenario
