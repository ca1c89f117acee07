// The printed page of one solar-collector unit: its identity and name, area, direction and tilt, the
// collector's values from the heat-plant library's solar entry, the view from above and from the side,
// the ten gain figures of the collector on the building and how a horizon shades it.
#pragma once

#include <QString>

#include <array>

namespace kr7 {

class PrimEnergyData;
class PrimärEnergiUnits;
class PrintEngine;
class ShadingFactor;
class Texts;

// What the page shows, filled from the unit (the print form's DrawData).
// Solar cells (the library's heater 14) among the solar units: their page shows what they catch, under
// their own name, without a collector's heat losses and heat to the building.
bool IsSolarCellUnit(const PrimärEnergiUnits& unit);
// The language text of the page's title: solar cells or solar collector.
int SolarUnitTitle(const PrimärEnergiUnits& unit);

struct SolarCollectorPage {
    QString identity;  // "Unit no. 3"
    QString name;      // "Solar collector" and the unit's name
    QString area, direction, tilt;
    // Rows 1..6 of the library's solar entry: caption, value and unit. A seventh row (the collector's
    // optimisation) exists in the library but is never printed.
    std::array<QString, 6> detailLabel, detailValue, detailUnit;
    // The angles the two views are drawn for (as the unit holds them; the drawings bring them into
    // 0..360 degrees) and the compass words in front of and behind the collector.
    float directionAngle = 0, tiltAngle = 0;
    QString front, back;
    std::array<QString, 10> gains;
    // The solar cells' page: their own captions, and the rows of a collector's losses and heat to the
    // building left out.
    bool cells = false;
    // The two lines on the horizon shading; both empty for a horizon choice other than 0, 1 or 2.
    std::array<QString, 2> horizon;
};

// The collector's horizon shading is the building's (UseHorisont 1) or its own (2): a horizon in the
// simple mode (WorkingMode 1) is told by the top angle of its first part, a detailed one by a pointer to
// its own printout. `gains` are the ten texts of the collector's gain table.
SolarCollectorPage SolarCollectorPageOf(const PrimärEnergiUnits& unit, int nr, const PrimEnergyData* library,
                                        const std::array<QString, 10>& gains, const ShadingFactor& buildingHorizon,
                                        const ShadingFactor& collectorHorizon, const Texts& texts);

// Prints the page with its top edge `top` cm down the sheet (the sheet header is the caller's); starts
// no job and ends no document.
void PrintSolarCollectorPage(PrintEngine& engine, const SolarCollectorPage& page, double top, const Texts& texts);

}  // namespace kr7
