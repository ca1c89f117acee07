// The flow diagram of the air-handling unit: how its air flow runs through the 24 hours of a day (night
// 0-8 h, day 8-18 h, night 18-24 h), as levels in percent of the largest flow, for each system kind. The
// drawing is a list of filled boxes and lines in the diagram's own scale: x the time of day in tenths of
// an hour (-10..250), y the flow in percent (-2..102).
#pragma once

#include <cstdint>
#include <vector>

namespace kr7::ahu {

struct FlowDiagramInputs {
    int kind = 1;                 // system kind 0..5
    float F = 0;                  // full flow, l/s m²
    float L = 0;                  // low-speed flow, l/s m²
    float Hd = 0, Hn = 0;         // hygiene flows of the day and the night, l/s m²
    float P = 1;                  // reference flow of the percent unit; 0: nothing is drawn
    bool nightfan = false;        // the fans run at night
    bool twoSpeed = false;
    bool nightLowOnly = false;    // only the low speed at night
    bool activeNightCooling = false;
};

struct FlowDiagramShape {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t colour = 0;     // program colour number (blue × 65536 + green × 256 + red)
    int width = 1;                // pixels
    bool filled = false;          // a filled box; otherwise a line
};

struct FlowDiagram {
    bool drawn = false;           // false: the picture keeps what it shows
    std::vector<FlowDiagramShape> shapes;
};

inline constexpr std::uint32_t DiagramNightGrey = 0xC0C0C0, DiagramDayGrey = 0xE0E0E0,
                               DiagramGreen = 0xC0FFC0, DiagramBlue = 0xFF0000, DiagramRed = 0x0000FF,
                               DiagramBlack = 0x000000;

FlowDiagram UnitFlowDiagram(const FlowDiagramInputs& in);

}  // namespace kr7::ahu
