// The arithmetic helpers of the envelope records, as plain doubles over the program's shared routines
// (guarded division, interpolation on a falling line, significant digits): the averages of the
// geometry results are stored to 4 significant digits and handed to the building values cut to 3.
#pragma once

#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

namespace kr7::envelope {

using kr7::InterpolateDescending;
using kr7::MaxOf;
using kr7::MinOf;

inline double SafeDiv(double a, double b) { return kr7::SafeDiv(a, b).toDouble(); }
inline double RoundSignificant(double x, int n) { return kr7::RoundSignificant(x, n).toDouble(); }
inline double CutToSignificant(double x, int n) { return kr7::CutToSignificant(DynamicValue(x), n).toDouble(); }

}  // namespace kr7::envelope
