// Pieces the frame and curve routines of the result diagrams share: the error text, the duration
// position of a class, the curve segment and the curve register's rows.
#pragma once

#include "output/diagrams/result_diagrams.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <vector>

namespace kr7 {

struct CurveRegister;

// The colour numbers of the diagrams (red in the low byte).
namespace dc {
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t LightGrey = 0xE0E0E0;
inline constexpr std::uint32_t Silver = 0xC0C0C0;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t Red = 0x0000FF;
inline constexpr std::uint32_t Blue = 0xFF0000;
inline constexpr std::uint32_t DarkGreen = 0x008000;
inline constexpr std::uint32_t Green = 0x00FF00;
inline constexpr std::uint32_t Magenta = 0xFF00FF;
}  // namespace dc

// The description of an error as the messages quote it.
QString ErrorDescription(const std::exception& e);

// The natural-draught air changes per hour of a class: loss coefficient (W/K) over the volume and the
// heat capacity of air, 1215.6 J/(m³·K).
double AirChangeRate(const DiagramInputs& in, int tempClass);

// The x of a duration share (percent) when the axis starts at s percent: the classes below the start pile
// up on the left edge.
double DurationX(double share, double s);

// One step of a curve from the previous class (x0, y0) to this one (x1, y1): a step (vertical at x0, then
// horizontal) when bars is set, else one sloped line.
void CurveSegment(DiagramTarget& t, bool bars, double x0, double y0, double x1, double y1, std::uint32_t color);

// The header of a curve in the register: name, unit, label colour and back colour.
struct CurveRow {
    QString name;
    QString unit;
    std::uint32_t label = 0;
    std::uint32_t back = 0xFFFFFF;
};
// Writes the header rows 0..rows.size()-1 and the count, and clears the row of picture p: every class
// at x 0 without curve values, and x 100 from the class below the highest of the day part upwards.
void BeginCurveRegister(CurveRegister& r, int p, const std::vector<CurveRow>& rows, int highestClass);
// Records curve s at class k: its diagram y and the value to show.
void SetCurve(CurveRegister& r, int p, int s, int k, double y, double value);

// Shows a curve routine's error: the pointer back to the default, the text and the error's description.
void ReportCurveError(DiagramContext& ctx, int textNumber, const QString& routine, const std::exception& e);

}  // namespace kr7
