// The texts of a running and a finished total analysis: the progress line with its smoothed time
// estimate, times in hours, minutes and seconds, and the rounded figures of the result tables, in the
// language of the texts given.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class Texts;
struct TotalAnalysData;

// The texts of a run: the progress line, the line of a finished run, the summary, the rows of the
// result list and the time units.
enum TotalRunText {
    ProgressLineText = 4783,
    ProgressZonesText = 4784,
    FinishedLineText = 4785,
    SummaryText = 4786,
    FailureRowText = 4787,
    NoGainText = 4788,
    RateBelowText = 4789,
    FixedPlaceText = 4790,
    TimeUnitsText = 4791,
};

// "2tim 2min " for 7322 seconds; "59sek ", "1min 0sek " (in Swedish).
QString TidVisning(std::int32_t Sekunderi, const Texts& texts);

// The progress line for a finished share TotAnalys plus Combinationer combination steps, elapsed
// seconds after Starttid; updates the analysis's estimates of the total and the remaining time.
QString InfoOfAnalyticText(TotalAnalysData& a, float TotAnalys, int Combinationer, std::int64_t elapsed,
                           const Texts& texts, const QLocale& locale = QLocale::system());

// The summary of a finished stepwise run, from the results of its last step that the analysis holds.
QString RunSummary(const TotalAnalysData& a, const Texts& texts, const QLocale& locale = QLocale::system());

// The last line of a finished stepwise run that took `seconds`; a combined building's run also names its
// building simulations and zones.
QString FinishedLine(const TotalAnalysData& a, std::int64_t seconds, bool combined, const Texts& texts,
                     const QLocale& locale = QLocale::system());

// A figure cut to the digits that mean something, towards minus infinity: 5.678 gives "5.67", -5.678
// gives "-5.68", 1234 gives "1230", 139701 gives "139000".
QString GetRough(float x, const QLocale& locale = QLocale::system());

}  // namespace kr7
