// The indoor temperature of a period that floats freely along a first-order exponential curve from a
// start value toward a goal value until it meets the limit the climate-control system holds.
//
// A period runs between the upper temperature TH and the lower temperature TL. Rising (Direction > 0)
// it starts at TL and moves toward TH, T(t) = TH - (TH - TL)·e^(-k·t); falling (Direction <= 0) it starts
// at TH and moves toward TL, T(t) = TL + (TH - TL)·e^(-k·t). TLim is the highest (rising) or lowest
// (falling) allowed temperature; once met, the temperature stays there for the rest of the period.
// Duration is in hours, k per hour. Everything is computed in double precision.
#pragma once

namespace kr7::hvac {

class ExpLogMemo;

// Which of the two course operations met an error (the message names it).
enum class CourseKind { Period, Free };

struct CoursePeriodResult {
    double EndTemp = 0;    // temperature at the end of the period
    // Hours until the curve meets TLim: Duration when the limit lies beyond the goal, -1 when TH <= TL;
    // may exceed Duration (the curve would meet the limit only after the period).
    double ReachTime = 0;
    double Average = 0;    // mean over the whole period, the part held at the limit included
    double Integral = 0;   // time integral over the free part, °C·h (unchanged input with NoAverage)
};

struct CourseFreeResult {
    double EndTemp = 0;    // temperature at the end of the free-floating part
    double FreeTime = 0;   // hours of free floating: the time to the limit, or Duration; 0 when TH <= TL
    double Average = 0;    // mean over the free-floating time only (TL when TH <= TL)
};

// The whole period. NoAverage other than 0 makes Average the end temperature and leaves the integral
// unset. A zero rate, or a course whose numbers overflow, raises DivisionByZeroError or OverflowError.
// A memo, where given, supplies the exponentials and logarithms it already knows.
CoursePeriodResult TempCoursePeriod(int NoAverage, double Direction, double TH, double TL, double TLim,
                                    double Duration, double k, ExpLogMemo* memo = nullptr);

// The free-floating part only. A free time of zero (the start already at the limit) gives the start
// temperature as its mean rather than dividing by the zero time. Errors as TempCoursePeriod.
CourseFreeResult TempCourseFree(double Direction, double TH, double TL, double TLim, double Duration, double k,
                                ExpLogMemo* memo = nullptr);

}  // namespace kr7::hvac
