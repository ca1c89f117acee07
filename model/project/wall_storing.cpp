#include "model/project/wall_storing.h"

#include "model/project/construction_working_copy.h"

#include <cmath>

namespace kr7 {

float WallHeavinessOfClass(int heavinessClass)
{
    static constexpr float factors[3] = {0.05f, 0.02f, 0.0075f};
    return factors[SafeWallHeavinessClass(heavinessClass)];
}

int SafeWallHeavinessClass(int heavinessClass)
{
    return heavinessClass >= 0 && heavinessClass <= 2 ? heavinessClass : 1;
}

WallRefusal CheckWalls(const WallInput& input)
{
    for (float area : input.values[0])
        if (area < 0)
            return WallRefusal::NegativeArea;
    for (float factor : input.values[1])
        if (factor < 0)
            return WallRefusal::NegativeHeaviness;
    return WallRefusal::None;
}

bool WallsSmallerThanWindows(const ConstructionWorkingCopy& copy, const WallInput& input)
{
    for (int f = 0; f <= 3; ++f)
        if (input.values[0][f] < copy.edit.Kr_WindowEdit(f, 0))
            return true;
    return false;
}

bool StoreWalls(ConstructionWorkingCopy& copy, const WallInput& input)
{
    bool changed = false;
    for (int row = 0; row <= 2; ++row) {
        if (const int mode = input.modes[row]; mode == 1 || mode == 2 || mode == 4)
            copy.Bl_WallEdit(row) = static_cast<std::int16_t>(mode);
        for (int f = 0; f <= 3; ++f) {
            const float value = input.values[row][f];
            if (std::fabs(double(value) - double(copy.edit.Kr_WallEdit(f, row))) > 0.001)
                changed = true;
            copy.edit.Kr_WallEdit(f, row) = value;
        }
    }
    copy.Pl_NoSimpEdit = static_cast<std::int16_t>(input.noSimp != 0 ? 1 : 0);
    if (input.simpClass)
        copy.Pv_SimpValEdit = static_cast<std::int16_t>(SafeWallHeavinessClass(*input.simpClass));
    copy.Kr_WallalfaEdit = input.alfa;
    copy.Kr_WalldeepEdit = input.deep;
    copy.Kr_WallsunheatEdit = input.sunheat;
    return changed;
}

}  // namespace kr7
