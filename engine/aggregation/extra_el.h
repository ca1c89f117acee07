// The extra electricity users of the project as the energy balances count them.
#pragma once

namespace kr7 {

class ProjectModel;

struct ExtraElSum {
    float power = 0;   // connected power of every user together, W/m² of the total floor area
    float energy = 0;  // their energy over the operating hours of a year, Wh/m²
};

// Sums the users 0 .. Kr_Antal_ExtraEl - 1; the number of units of a user does not enter. A floor area of
// 0 with users is a division by zero.
ExtraElSum ExtraElOf(const ProjectModel& project);

}  // namespace kr7
