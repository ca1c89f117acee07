// What the pump check of a heat pump (PrimärEnergiUnits::TempIncrease) needs of the heat-pump test
// window: its result boxes, its Running flag, a chance to let the window handle pending events, and the
// message that the pump is too small. The curve itself goes to the unit's picture (mPicW). The window
// implements it; tests give a recording fake.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

// The result boxes of the check. Result r: 1 mean temperature of the cycle, 2 running time per cycle,
// 3 mean pump power, 4 pass number and then the lower switching temperature, 5 upper end of the band,
// 6 effective COP, 7 cycle time, 8 heat put in (MJ), 9 heat taken out (MJ). Column k = 3 (day part - 1) +
// (use - 1), 0..5; any other day part or use writes every result into box 0.
constexpr int HeatPumpResultBox(int result, int DP, int Types)
{
    constexpr int boxes[9][6] = {
        {0, 3, 4, 5, 6, 7},       {1, 8, 9, 10, 11, 12},    {2, 13, 14, 15, 16, 17},
        {18, 19, 20, 21, 22, 23}, {24, 25, 26, 27, 28, 29}, {30, 31, 32, 33, 34, 35},
        {36, 37, 38, 39, 40, 41}, {42, 43, 44, 45, 46, 47}, {48, 49, 50, 51, 52, 53},
    };
    if (result < 1 || result > 9 || DP < 1 || DP > 2 || Types < 1 || Types > 3)
        return 0;
    return boxes[result - 1][(DP - 1) * 3 + (Types - 1)];
}

class HeatPumpTestView {
public:
    virtual ~HeatPumpTestView() = default;
    // Writes a result text into box Energyneed(index), 0..53; an empty text clears the box.
    virtual void setEnergyneed(int index, const QString& text) = 0;
    // 1 while the test may go on; the window's stop button sets it to 0.
    virtual std::int16_t Running() const = 0;
    // Lets the window handle pending events (the stop button among them).
    virtual void processEvents() = 0;
    // Tells the user that the running pump cannot raise the circuit's temperature.
    virtual void tooSmallPump() = 0;
};

}  // namespace kr7
