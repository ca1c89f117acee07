// The pointer over the results window's duration diagrams: which curve lies nearest to it and what the
// description box says of it, and, when the button is released, the outdoor temperatures and hours
// that belong to the pointed duration.
//
// The diagram routines leave what they drew in the curve register: for each curve its name, unit and
// colours, and for each picture (part 1 day part, 2 night part) and outdoor-temperature class (-100..100)
// the plotted value (curve 0: the class's duration position in percent) and the value to show. The
// pictures' horizontal scale runs from 0 % of the part's time at x = 100 to 100 % at x = 700.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

class Texts;

struct CurveRegister {
    static constexpr float NoPoint = -9999.0f;
    std::int16_t CurveCount = 0;  // curves 1..CurveCount, at most 25
    std::array<QString, 26> CurveName, CurveUnit;
    // 0..25 the text colour of each curve, 26..51 its background (red in the low byte).
    std::array<std::uint32_t, 52> CurveColor{};
    // (part 0..2, curve 0..25, class -100..100); NoPoint where a curve has no point.
    Array<float, 3> CurvePlotValue{{0, 2}, {0, 25}, {-100, 100}};
    Array<float, 3> CurveShownValue{{0, 2}, {0, 25}, {-100, 100}};
};

// The description box of an identified curve: its five lines, and the colours of the last line.
struct CurveDescription {
    std::array<QString, 5> text;
    std::uint32_t foreground = 0;
    std::uint32_t background = 0;
    int curve = 0;
};

// The curve nearest the pointer (x, y in the picture's scale) on picture part (1 or 2) of a diagram of
// kind diagramKind (-1 temperatures, 0 climate-control system, -2 indoor temperature, 1 power); nothing
// for other kinds, when no curve has a point at the pointed class, or when the pointer lies beyond the
// last class. Of two curves at the same distance the lower-numbered one is taken.
std::optional<CurveDescription> ShowCurvID(const CurveRegister& curves, std::int16_t diagramKind, int part, float x,
                                           float y, const Texts& texts, const QLocale& locale = QLocale::system());

// What the information window shows for a button release at x: the fictitious and the real outdoor
// temperature at the pointed duration of the day part and the night part, and their hours.
struct DurationInfo {
    std::array<QString, 6> Ftemp;  // 0/1 fictitious day/night, 2/3 outdoor day/night, 4/5 hours day/night
    QString caption;                // kind -1 only: text 3234/3235 and the pointed temperature
};

// The climate's class tables as the release reads them, for part 1 (day) and 2 (night).
struct ClassTables {
    std::function<float(int part, int tempClass)> duration;      // time share of a class
    std::function<float(int part, int tempClass)> outdoorTemp;   // real outdoor temperature of a class
    std::function<int(int part)> lowest, highest;                // the part's lowest and highest class
};

// picture is the picture released over (1 or 2), y the pointer's height in its scale. A temperature
// that the tables cannot give (a class without time, or a class outside -100..100) shows "-.-".
DurationInfo DurationInfoAt(const ClassTables& tables, std::int16_t diagramKind, int picture, float x, float y,
                            const Texts& texts, const QLocale& locale = QLocale::system());

}  // namespace kr7
