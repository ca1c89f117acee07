// The key figures of the open project and its latest calculation that the type-building library adds
// to a construction's description: the facades' area-weighted U-value and window share, the weight
// classes, and the day and night powers of lighting, persons and equipment.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

class Texts;

struct TypeBuildingFigures {
    // The four facades: wall area, wall U-value, window area.
    std::array<float, 4> wallArea{}, wallU{}, windowArea{};
    std::int16_t simpVal = 0;     // the simplified input's weight choice, 0..2
    std::int16_t heavyClass = 0;  // the indoor heat-capacity class, 1..3
    // Day and night powers in W/m².
    std::array<float, 2> lighting{}, persons{}, equipment{};
};

// Area-weighted U-value of the facades; 0 when they have no area.
double FacadeUm(const TypeBuildingFigures& f);
// Window area as a percentage of the facade area; 0 when the facades have no area.
double WindowSharePercent(const TypeBuildingFigures& f);

// The lines appended to the description, starting with the line end that closes the old text.
QString TypeBuildingSummaryText(const TypeBuildingFigures& f, const Texts& texts);

}  // namespace kr7
