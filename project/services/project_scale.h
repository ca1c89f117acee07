// A project made `factor` times as large: the same building in every respect but its size. Every
// area, the volume and every input that the project gives for the whole building (not per m² of
// floor) are multiplied by the factor; U-values, shares, temperatures, inputs per m² of floor, per
// m² of facade and per m³ of volume stay. Such a building has the same heat, cooling and
// electricity per m² of floor and the factor times each whole-building figure, which is what the
// readers of a run's results are checked against.
//
// Scaled: the floor area (total and per storey; the storeys stay), the volume, the facade, window,
// roof, roof-window, base and door areas, the basement walls, the summed envelope area, the thermal
// bridges counted in pieces (those counted per m² of facade follow the facades), the envelope
// aggregate's areas and UA values with the ground slab and the basement, the attached unheated space
// (its areas, air flows and internal loads), the air flows typed in a whole-building unit (l/s, m³/h,
// cfm ...), the cooling-power limit in kW, the persons when typed as a number, the extra electricity
// users (their number and power), the hot water of the detailed model when typed as a volume or an
// energy of the building (not per m²) and its tank, circulation, losses and design power, the hot-
// water profile's area and apartments, the locked design power in kW and the UA value, and of every
// production unit its power limits typed in kW, its solar area and the medium's mass, its storage
// volumes typed in litres and its capital cost; the economy calculation's investment, maintenance
// and reference amounts.
//
// Not scaled: the geometry editor's drawing (a project whose building values come from the drawing
// takes them anew from it), the schedules (persons given as a number through a schedule stay) and
// the records of the project's own sections (total analysis, passive-house criteria, regulation),
// which hold settings, not sizes.
#pragma once

namespace kr7 {

class ProjectModel;

// False, and nothing changed, when the factor is not a finite number above 0.
bool ScaleProject(ProjectModel& project, double factor);

}  // namespace kr7
