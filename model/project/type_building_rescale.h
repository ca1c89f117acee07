// A type building rescaled to the length, width and storeys the user gives: the south and north
// facades take the length, east and west the width; window areas follow their facade's area and
// door areas its length; the storey height stays the type's. Every result keeps four significant
// digits. Everything else of the type (U-values, use, systems) stays as stored.
#pragma once

namespace kr7::envelope {
struct BuildingValues;
}

namespace kr7 {

// False, and nothing changed, when the type has no floor area, storeys, south or east facade or area
// per storey to scale from, or a new dimension is not above 0.
bool RescaleTypeBuilding(envelope::BuildingValues& b, double length, double width, double storeys);

}  // namespace kr7
