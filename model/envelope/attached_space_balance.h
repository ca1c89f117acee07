// The balance diagram of the attached space: the space's model run over every outdoor-temperature class
// of the latest calculation, first for the night and then for the day part, giving the space's
// temperature, its working limits, the building's return-air temperature and the space's heating and
// cooling power against the outdoor temperature, and the year's heating and cooling energy of each part.
//
// The diagram is returned as a drawing (lines with colours and widths, and the axis labels) in its own
// coordinate system, x the outdoor temperature in °C from -25 to 45, y temperature in °C and power in W
// on the same scale from -10 to 60, so that a window only has to paint it.
#pragma once

#include "core/base/array.h"
#include "model/envelope/external_building_part.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <vector>

namespace kr7::envelope {

// What the diagram reads of the latest calculation, none of it kept: the space's inputs (outdoor
// temperature of a class per day part, the building's indoor temperature per day type, day part and
// class, the current day type, ...), the class range of the whole day and the hours of a class per day
// part (day part 0..2, class -100..100).
struct AttachedSpaceRun {
    AttachedSpaceContext space;
    std::int16_t firstClass = 0;
    std::int16_t lastClass = -1;
    const Array<float, 2>& Kv_UseHours;
};

// The picture's edges in its own coordinates.
constexpr double BalanceLeft = -25;
constexpr double BalanceRight = 45;
constexpr double BalanceTop = 60;
constexpr double BalanceBottom = -10;

// A colour number of the window system (red in the lowest byte), or the picture's foreground colour.
constexpr std::int32_t BalanceForeground = -1;
constexpr std::int32_t BalanceWhite = 0xFFFFFF;

struct BalanceLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t colour = BalanceForeground;
    int width = 1;
    bool operator==(const BalanceLine&) const = default;
};

// A text whose upper left corner stands at (x, y).
struct BalanceLabel {
    double x = 0, y = 0;
    QString text;
    bool operator==(const BalanceLabel&) const = default;
};

struct AttachedSpaceBalance {
    // Painted in this order: the whole picture white, the axis lines, the labels, then the passes' lines
    // (lines[passLines] onwards).
    std::vector<BalanceLine> lines;
    std::vector<BalanceLabel> labels;
    std::size_t passLines = 0;
    // The year's energy of each day part, Wh.
    double heatNight = 0, coolNight = 0, heatDay = 0, coolDay = 0;
    bool operator==(const AttachedSpaceBalance&) const = default;
};

// Runs the space's model over the run's classes (night pass, then day pass). The model keeps the powers
// and working limits of the last class of the day pass.
AttachedSpaceBalance DrawAttachedSpaceBalance(ExternalBuildingPart& space, const AttachedSpaceRun& run,
                                              const QLocale& locale = QLocale::system());

// An energy sum in Wh as MWh with two decimals and the locale's decimal sign.
QString BalanceMWhText(double wattHours, const QLocale& locale = QLocale::system());

}  // namespace kr7::envelope
