// The two-bar result picture of the FEBY12 criteria windows: for the heat-loss number and for the
// weighted energy, the building's value as a bar (green when it meets the requirement, red when not)
// against the requirement as a line, on a scale of 1.5 times the requirement.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kr7 {

class PictureBox;

namespace feby12 {

// One panel in picture units: the bars stand in the band 0..100.
struct RequirementPanel {
    bool scaled = false;            // the requirement gives a scale count (1.5 R rounded, not 0)
    int N = 0;                      // the scale count
    std::vector<double> ticks;      // heights of the ticks
    bool bar = false;               // the value has a bar
    bool red = false;               // the value exceeds the requirement
    double barTop = 0;
    double requirementY = 0;
};

// The panel of requirement R and value V (none: no value, no bar) with ticks every `step` units.
RequirementPanel PanelOf(float R, std::optional<float> V, int step);

// Draws both panels on the picture: heat-loss number (requirement R1, value V1) at x 0, energy (R2, V2)
// at x 2. `titles` holds the two panels' titles and the requirement line's word, apart by "|"
// ("Värmeförlusttal|Energiförbrukning|Max").
void DrawRequirementPicture(PictureBox& picture, float R1, std::optional<float> V1, float R2, std::optional<float> V2,
                            const QString& titles);

}  // namespace feby12
}  // namespace kr7
