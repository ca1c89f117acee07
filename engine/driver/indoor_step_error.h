// How the indoor-temperature steps report an error they caught: a message with the routine's name, and
// the run marked incomplete, since the step ends without finishing its tables.
#pragma once

#include <QString>

#include <exception>

namespace kr7 {

struct CalcContext;

// The text of a caught error: the description of a run-time error of the program, else the standard
// library's own text.
QString StepErrorText(const std::exception& e);

// Shows "<description>  Pv_DayPart = <marker><details>" with the exclamation icon and the title
// "<routine>_error", and marks the run incomplete with language text reasonText.
void ReportStepError(CalcContext& ctx, const QString& routine, const QString& description,
                     const QString& details, int reasonText);

}  // namespace kr7
