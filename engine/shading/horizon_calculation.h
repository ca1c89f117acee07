// The shading calculation of a horizon: from its parts, the site's latitude and the sun's paths over one
// year it derives the sky view, the radiation sums without and past the horizon, the declinations of the
// reference days and sun paths, and the shading factors of direct and diffuse radiation on the
// horizontal surface and the four facades, for the whole year, the weeks round midsummer and those round
// midwinter.
//
// The calculation is the program's own: no external shading component is used. A horizon's DLL flag
// (which asked for one) is kept and stored, but every run computes here.
#pragma once

#include <functional>

namespace kr7 {

class ShadingFactor;

namespace shading {

// What the window that runs a calculation offers it. Every member may be left empty.
struct ShadingRun {
    // Progress: -N starts a display of N steps, positive values are steps, 256 ends it.
    std::function<void(float pos)> SetAct;
    // The user asked the run to stop; looked at once per simulated day. The factors are then derived
    // from the days simulated so far.
    std::function<bool()> stopRequested;
    // The window's manual-factor box is ticked: the run only says so (showManualMode(true)) and keeps
    // the factors typed in.
    bool manual = false;
    std::function<void(bool visible)> showManualMode;
    // Drawn after a complete run (the editor's diagram).
    std::function<void()> drawDiagram;
};

// The first day of the year (1..365) with the highest noon sun and the first with the lowest.
struct ReferenceDays {
    int summer = 170;
    int winter = 365;
};

// Sets the latitude fields, Decl1, Decl2 and the nine sun-path declinations Decla of horizon h for the
// site latitude (degrees), as a calculation does; gives the two reference days.
ReferenceDays SetSunPaths(ShadingFactor& h, float siteLatitudeDeg);

// Runs the calculation of horizon h for the site latitude (degrees). Writes SkyView, the sums, the
// latitude fields, Decl1, Decl2, Decla and the factors of radiation types 1 and 2, directions 0..4,
// periods 0..2. Leaves the flags, the parts, SFT, type 0 and direction 5 alone; the caller sets Actual.
void Draw(ShadingFactor& h, float siteLatitudeDeg, const ShadingRun& run = {});

// The factors of radiation types 1 and 2 from the sums: shaded / total where the total is above 0,
// otherwise the whole-year factor (the whole-year factor itself 1). A diffuse factor is 80 % the
// weighted open share of the direction's sky and 20 % the direct factor of the same direction and period.
void SetShadingFactors(ShadingFactor& h);

}  // namespace shading
}  // namespace kr7
