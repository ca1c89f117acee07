// The internal-mass curve of the tool window: for a curve factor k, the relative level of a building's
// internal thermal mass over 10 hours of exponential fall from 10 and 14 hours of rise after it.
#pragma once

#include <QString>

#include <array>

namespace kr7::envelope {

// The level at the hours 0..24: 10 × e^(-k t) for t <= 10, then y10 + 10 - 10 × e^(-k (t - 10)).
std::array<double, 25> InternalMassCurve(double k);

// The factor of a typed text: its leading number with a point as the only decimal sign (a comma ends
// the number); 0 when the text does not begin with a number.
double CurveFactorOf(const QString& text);

}  // namespace kr7::envelope
