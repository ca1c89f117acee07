// The description of a measure in words, for print: which part of the building it treats, how much of
// it, and the values entered. The lines go into UTempString(1..UTempAntal) of the analysis.
#pragma once

#include <QLocale>

namespace kr7 {

class TotalAnalysClass;
class TotalAnalysÅtgärdClass;

void SetStrings(TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m, const QLocale& locale = QLocale::system());

}  // namespace kr7
