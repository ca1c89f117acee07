// What the case heat balance leaves for two views to show after a run: the per-class rows of the
// energy-distribution export and the heat-production diagram of the results window. The engine only
// fills these; the export window writes the rows to its workbook and the results window draws the
// diagram, both once the run is over.
#pragma once

#include "core/base/array.h"

#include <cstdint>
#include <vector>

namespace kr7::casebalance {

// One worksheet row of the energy-distribution export: the row number and the cells of columns 1..49
// (column 1 the class temperature, then day and night pairs of heat lost per m² of floor, the leakage,
// the ventilation, the waste-water heat and the hours).
struct DistributionRow {
    bool written = false;
    std::int16_t Row = 0;
    Array<float, 1> Cells{{1, 49}};
};

// The rows of the latest day type, one per outdoor class (-100..100); a class the run did not reach keeps
// written = false.
struct DistributionExport {
    Array<DistributionRow, 1> rows{{-100, 100}};
};

// A line of the heat-production diagram in the diagram's own coordinates, with its colour as the
// system's BGR number (&HFF red, &HFF00 green, &HFF0000 blue).
struct DiagramLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t colour = 0;
    bool operator==(const DiagramLine&) const = default;
};

// The heat-production diagram: how the production units cover the demand class by class. Mode 0 means
// the diagram is off (the results window hides its picture); the scale values are filled in every case.
struct HeatProductionDiagramData {
    std::int16_t mode = 0;          // 1 against the accumulated day-part hours, 2 against the outdoor temperature
    bool visible = false;           // the window shows the picture
    float Ymax = 0;                 // largest summed unit power of a class, kW
    float Smax = 0;                 // largest second figure (delivered over bought power) of a unit and class
    // The window's scale: the top left and the bottom right corner in diagram coordinates.
    float left = 0, top = 0, right = 0, bottom = 0;
    // The white box of the plot area (corner 1 and corner 2).
    DiagramLine box;
    std::vector<DiagramLine> grid;    // the grid, drawn first
    std::vector<DiagramLine> curves;  // the units' lines, drawn over the grid
};

}  // namespace kr7::casebalance
