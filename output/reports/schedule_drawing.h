// The drawing of one day schedule on a printed page: a framed box with the hour lines of 08:00, 18:00
// and 24:00, the two axes with hour, three-hour and value ticks, and the schedule as a step curve. It
// prints no text; the reports print times, values and titles beside the box.
#pragma once

#include <cstdint>

namespace kr7 {

class PrintEngine;
class Shema;
class ShemaGrupp;

// The stored schedule of a combination (day type 1..2, kind -1..3, period 1..2, room type 0..100), or
// null when the set holds none; nothing is created. An index outside those bounds raises the subscript
// error.
const Shema* StoredShema(const ShemaGrupp& GS, int USERDAY_I, int kind, int period, int room);

// The target x of time t (minutes) in a box from x of the given width: time 0 lies width/11.5 inside the
// left edge and 1440 at 22/23 of the width; the page coordinate is clamped to the printable area.
float ShemaCurveX(PrintEngine& engine, double t, double x, double width);
// The target y of value v in a box from y of the given height, the top of the plotting area standing for
// `max`: value 0 lies height/11.5 above the bottom and `max` height/23 below the top. A scale maximum of
// 0 has no plotting height: every value then lies on the time axis.
float ShemaCurveY(PrintEngine& engine, double v, double y, double height, double max);

// Draws the schedule of (USERDAY_I, kind, period, room) of the set in the box (x, y, width, height), page
// units, on the engine's target, in black; it leaves the line width at 8. A combination without a
// schedule draws the box and the axes of an empty schedule. For the fans (kind 0) the middle value tick
// is drawn when the day type's fan schedule has a value resolution of exactly 50.
void PrintShemaCurve(PrintEngine& engine, const ShemaGrupp& GS, int USERDAY_I, int kind, int period, int room,
                     double x, double y, double width, double height);

}  // namespace kr7
