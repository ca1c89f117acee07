// Small arithmetic helpers of the envelope records: guarded division, interpolation on a falling
// line, and rounding or cutting to significant digits. The averages of the geometry results are
// stored to 4 significant digits and handed to the building values cut to 3, so both behaviours
// must match exactly what users see in the acceptance window.
#pragma once

namespace kr7::envelope {

// a / b; 0 when b is 0; a quotient beyond the float range gives sign(a) * sign(b) * 1e25 (sign of 0 is +1).
double SafeDiv(double a, double b);

// y1 when x > x1 - 1e-10, y2 when x < x2, else the straight line between (x2, y2) and (x1, y1).
double InterpolateDescending(double x, double x1, double x2, double y1, double y2);

// The larger of two values; the second on a tie.
inline double MaxOf(double a, double b) { return a > b ? a : b; }
// The smaller of two values; the first on a tie.
inline double MinOf(double a, double b) { return a > b ? b : a; }

// x rounded to n significant digits (0 gives 0).
double RoundSignificant(double x, int n);
// x cut down to n significant digits (0 gives 0); x itself when the cut value would print longer.
double CutToSignificant(double x, int n);

}  // namespace kr7::envelope
