// The arithmetic of the building-construction window, apart from the window: the U-value summary of
// the envelope by part, the UA and mean-heaviness lines, the orientation rule, the leakage growth and its
// curve over the outdoor temperature, the internal-mass classes and the number format of the summary.
// Everything works on the construction windows' working copies and on thermal-bridge totals by direction.
#pragma once

#include "model/envelope/building_values.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace kr7 {
class Prompt;
}

namespace kr7::envelope {

class UmClass;

// Thermal-bridge totals by direction 0..5 (0 roof, 1..4 facades 0..3, 5 ground slab).
struct BridgeTotals {
    std::array<double, 6> pointUA{};
    std::array<double, 6> lengthUA{};
    std::array<double, 6> areaArea{};   // area of the bridges that have an area
    std::array<double, 6> areaUA{};
    // The totals an average U-value record left after its calculation.
    static BridgeTotals Of(const UmClass& um);
};

// Rows of the summary, top to bottom.
enum SummaryRow {
    NetArea,          // A: part without windows, doors and bridge areas
    PartUvalue,       // B
    WindowArea,       // C
    WindowUvalue,     // D
    DoorArea,         // E
    DoorUvalue,       // F
    MeanUvalue,       // G: mean U-value without thermal bridges
    UAWithoutBridges, // H
    PointBridgeUA,    // I
    LengthBridgeUA,   // J
    BridgeArea,       // K
    AreaBridgeUA,     // L
    SumUA,            // M = I + H + J + L
    Um,               // N = M / O
    TotalArea,        // O
    SummaryRowCount
};
// Columns: 0 roof, 1..4 facades 0..3 (south, east, west, north), 5 ground slab, 6 the whole envelope.
inline constexpr int SummaryColumnCount = 7;

struct EnvelopeSummary {
    std::array<std::array<double, SummaryColumnCount>, SummaryRowCount> value{};
    std::array<std::array<bool, SummaryColumnCount>, SummaryRowCount> visible{};
    // A part whose windows, doors and bridge areas together exceed its whole area.
    bool netAreaNegative = false;
    // The whole envelope's Um (row N of the sum column); -1 when there is no area.
    float summaryUm() const { return static_cast<float>(value[Um][6]); }
};

// The U-value summary by part and for the whole envelope. Every window that shows or prints it sums
// alike, so screen and paper agree: a part's sum UA (M) holds its own UA and all its bridges, the bridges
// with area among them (their area is out of the part's net area); the whole envelope's U-value of the
// parts is weighed by the net areas it applies to.
EnvelopeSummary SummarizeEnvelope(const BuildingEditValues& edit, const BridgeTotals& bridges);

// The summary of a record's thermal bridges over the construction windows' working copies: the record's
// per-direction values are worked out first (IntegratedCalc from the working copies); bridges too large
// to sum leave the summary without them.
EnvelopeSummary SummarizeWithBridges(UmClass& um, const BuildingValues& model, const BuildingEditValues& edit,
                                     Prompt& prompt);

// The UA of the opaque parts (net walls and net roof) and of the openings (windows, doors, roof windows)
// in W/K, and the area-weighted mean heaviness of walls and roof (0 when there is no opaque area).
struct EnvelopeUALines {
    double opaqueUA = 0;
    double openingsUA = 0;
    double meanHeaviness = 0;
};
EnvelopeUALines EnvelopeUAOf(const BuildingEditValues& edit);

// A UA total cut to three significant digits, in kW/°C from 1000 W/°C on: 1234.5 gives 1.23 kW/°C,
// 987.6 gives 987 W/°C, nothing or less gives 0 W/°C.
struct UATotal {
    double value = 0;
    bool kilo = false;
};
UATotal UATotalOf(double ua);

// The orientation rule: the building may be turned up to 45° either way; an angle is taken modulo 360
// and written between -45 and 45 (350 gives -10, 315 gives -45). Nothing for any other angle.
std::optional<float> AcceptedBuildingAngle(double degrees);

// The shown angle of a stored one: less 360 from 315 degrees on.
float ShownBuildingAngle(float stored);

// The storeys above ground that a typed count stands for: a count whose whole number (halves to even)
// is below 1 is one storey, as the house sketch draws it; any other count as typed.
double StoreysAboveGroundOf(double typed);

// The leakage growth with the temperature difference, % per square root of K, from the leakage without
// (L0) and at a 20 K difference (L20): 0 when |L0| <= 0.01.
float LeakGrowthFactor(double L0, double L20);

// The leakage curve over the outdoor temperature -25..25 °C (indoors 20 °C), with the axis ends of its
// drawing; `drawable` is false when the curve has no height to draw.
struct LeakageCurve {
    std::array<double, 51> value{};  // index T + 25
    double max = 0;
    double min = 0;
    bool drawable = false;
};
LeakageCurve LeakageCurveOf(double L0, double L20);
// The same curve from the leakage without a temperature difference and its growth k, % per square root
// of K, as two measurements give them.
LeakageCurve LeakageCurveOfGrowth(double L0, double k);

// The air flow per floor area of a leakage in air changes per hour, l/s per m²; nothing when the area is
// not above 0.
std::optional<double> LeakagePerFloorArea(double changesPerHour, double volume, double area);

// Internal mass: the class of a stored capacity (0 heavy above 1,250,000, 2 light below 300,000, else 1
// medium), the capacities of the three preset classes, the own time constant proposed after a preset, and
// the capacity the project keeps for a choice.
inline constexpr int OwnInternalMass = 3;
int InternalMassClassOf(double capacity);
double InternalMassPreset(int massClass);
int ProposedInternalMassHours(double capacityBefore);
float StoredInternalMassCapacity(int mode, int hours, double typedCapacity);

}  // namespace kr7::envelope
