// The texts of a running and a finished total analysis: the progress line with its smoothed time
// estimate, times in hours, minutes and seconds, and the rounded figures of the result tables. The
// engine's texts are the program's own Swedish texts.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

struct TotalAnalysData;

// "2tim 2min " for 7322 seconds; "59sek ", "1min 0sek ".
QString TidVisning(std::int32_t Sekunderi);

// The progress line for a finished share TotAnalys plus Combinationer combination steps, elapsed
// seconds after Starttid; updates the analysis's estimates of the total and the remaining time.
QString InfoOfAnalyticText(TotalAnalysData& a, float TotAnalys, int Combinationer, std::int64_t elapsed,
                           const QLocale& locale = QLocale::system());

// A figure rounded to the digits that mean something: 5.678 gives "5.67", 1234 gives "1230".
QString GetRough(float x, const QLocale& locale = QLocale::system());

}  // namespace kr7
