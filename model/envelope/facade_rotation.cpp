/*
 * Turns the facades by having each new one fetch its figures from an old one, with a single source
 * table applied to windows, walls and doors alike.
 */
#include "model/envelope/facade_rotation.h"

#include <array>

namespace kr7::envelope {

namespace {

// For each new facade (south, east, west, north) the old facade it takes its figures from.
std::array<int, 4> SourcesOf(FacadeTurn turn)
{
    // In a quarter turn to the east, the new south takes the old west (2) and the new east the old
    // south (0).
    switch (turn) {
    case FacadeTurn::SouthToEast:
        return {2, 0, 3, 1};
    case FacadeTurn::SouthToWest:
        return {1, 3, 0, 2};
    case FacadeTurn::SouthToNorth:
        break;
    }
    return {3, 2, 1, 0};
}

template <typename Get>
void Move(const std::array<int, 4>& from, Get value)
{
    // Copied first, since writing in place would overwrite figures still to be moved.
    std::array<float, 4> old{};
    for (int f = 0; f < 4; ++f)
        old[f] = value(f);
    for (int f = 0; f < 4; ++f)
        value(f) = old[from[f]];
}

}  // namespace

void RotateFacades(BuildingEditValues& e, FacadeTurn turn)
{
    const std::array<int, 4> from = SourcesOf(turn);
    for (int q = 0; q <= 3; ++q)
        Move(from, [&e, q](int f) -> float& { return e.Kr_WindowEdit(f, q); });
    for (int q = 0; q <= 3; ++q)
        Move(from, [&e, q](int f) -> float& { return e.Kr_WallEdit(f, q); });
    Move(from, [&e](int f) -> float& { return e.Kr_PortAreaEdit(f); });
    Move(from, [&e](int f) -> float& { return e.Kr_PortUValEdit(f); });
}

}  // namespace kr7::envelope
