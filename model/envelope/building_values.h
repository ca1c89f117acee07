// The building values of the project that the envelope records read and write: facade, window,
// roof, base and door tables, the window-shading steps, areas, volume and leakage. The project
// model holds one BuildingValues for the project and one BuildingEditValues for the construction
// windows' working copies; the envelope records receive them by reference and never keep them.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7::envelope {

struct BuildingValues {
    // (facade 0..3, value 0..3): 0 facade area incl. windows and doors, 1 heaviness, 2 wall U-value.
    Array<float, 2> Kr_Wall{{0, 3}, {0, 3}};
    // (row 0..4, value 0..4): 0 window area, 1 solar factor, 2 U-value, 3 glass part %, 4 shading.
    Array<float, 2> Kr_Window{{0, 4}, {0, 4}};
    // 0 gross roof area, 1 heaviness, 2 U-value, 3 roof-window area, 4 glass part %, 5 solar factor,
    // 6 roof-window U-value, 7 always 1, 8 shading value.
    Array<float, 1> Kr_Roof{{0, 8}};
    // 0 base area, 2 base U-value, 3 ground temperature under the building.
    Array<float, 1> Kr_Base{{0, 4}};
    // 0 plan area per floor, 3 number of floors.
    Array<float, 1> Kr_Floor{{0, 4}};
    Array<float, 1> Kr_PortArea{{0, 5}};
    Array<float, 1> Kr_PortUVal{{0, 5}};
    Array<std::int16_t, 1> Kr_PortFlag{{0, 3}};
    Array<std::int16_t, 1> Bl_Avskuggning{{0, 4}};
    Array<std::int16_t, 1> Bl_Wall{{0, 2}};
    Array<std::int16_t, 1> Bl_Window{{0, 3}};
    // (window group -1..4, step 0..1); group 0 the roof windows, 1..4 the facades 0..3.
    Array<float, 2> Kr_ShadeFaktorDir{{-1, 4}, {0, 1}};
    Array<float, 2> Kr_ShadeFaktorDiff{{-1, 4}, {0, 1}};
    Array<float, 2> Kr_ShadeOnTemp{{-1, 4}, {0, 1}};
    float Kr_Totalyta = 600.0f;
    float Kr_VOLYM = 0.0f;
    float Kr_Leaking = 0.0f;
    float Kr_Leaking2 = 0.0f;
    float Kr_Leakfakt = 0.0f;
    float Lv_InternalShade = 0.0f;
    float Lv_MaxStoreEffekt = 0.0f;
};

// The construction windows' working copies of the surface tables, same layout as BuildingValues.
struct BuildingEditValues {
    Array<float, 2> Kr_WallEdit{{0, 3}, {0, 3}};
    Array<float, 2> Kr_WindowEdit{{0, 3}, {0, 4}};
    Array<float, 1> Kr_RoofEdit{{0, 8}};
    Array<float, 1> Kr_BaseEdit{{0, 4}};
    Array<float, 1> Kr_PortAreaEdit{{0, 5}};
    Array<float, 1> Kr_PortUValEdit{{0, 5}};
};

}  // namespace kr7::envelope
