// Storing the walls of the wall construction window into the construction window's working copy: the
// area including windows, the heaviness factor and the U-value of each facade with the input mode of
// each row, the heaviness class and the three special wall values. The checks come first and nothing is
// stored unless all of them pass, so a refused input leaves the working copy exactly as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

struct ConstructionWorkingCopy;

// The heaviness factor of a heaviness class: 0 light 0.05, 1 medium 0.02, 2 heavy 0.0075.
float WallHeavinessOfClass(int heavinessClass);
// A stored class outside 0..2 is taken as the medium class.
int SafeWallHeavinessClass(int heavinessClass);

struct WallInput {
    // Rows 0 area (m², windows included), 1 heaviness factor, 2 U-value (W/m²·°C); facades 0 south,
    // 1 east, 2 west, 3 north.
    std::array<std::array<float, 4>, 3> values{};
    // Input mode of each row (1, 2, 4); 0 keeps the stored mode.
    std::array<int, 3> modes{};
    // Factors entered per facade (1) or taken from the heaviness class (0).
    int noSimp = 0;
    // The class chosen, when one is.
    std::optional<int> simpClass;
    float alfa = 0, deep = 0, sunheat = 0;
};

enum class WallRefusal {
    None,
    NegativeArea,       // a wall area below 0
    NegativeHeaviness,  // a heaviness factor below 0
};
WallRefusal CheckWalls(const WallInput& input);

// True when some facade's wall area is smaller than its window area in the working copy (a question).
bool WallsSmallerThanWindows(const ConstructionWorkingCopy& copy, const WallInput& input);

// Stores the whole input; call only after CheckWalls gave None. True when a wall value changed by more
// than 0.001 (a changed input mode alone changes no wall).
bool StoreWalls(ConstructionWorkingCopy& copy, const WallInput& input);

}  // namespace kr7
