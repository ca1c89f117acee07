// Turning the construction input's facades: the descriptions of the south, east, west and north
// facades (wall, window and door figures) move between the compass directions as if the building were
// turned, so that the old south facade becomes the east, the west or the north one.
#pragma once

#include "model/envelope/building_values.h"

namespace kr7::envelope {

// Where the old south facade goes: 1 east, 2 west, 3 north.
enum class FacadeTurn : int { SouthToEast = 1, SouthToWest = 2, SouthToNorth = 3 };

// Moves facades 0..3 (south, east, west, north) of the wall and window figures 0..3 and of the door
// areas and U-values. Everything else (window figure 4, doors 4 and 5) stays where it is. Choice 3
// twice, choice 1 then 2, and choice 1 four times each give the figures back.
void RotateFacades(BuildingEditValues& edit, FacadeTurn turn);

}  // namespace kr7::envelope
