// The sums of the U-value calculators, without any window: the layer construction's U-value, the
// construction file (*.krm) of the layer calculator, the slab-on-ground U-value by the simplified
// relations of SS-EN ISO 13370, the reading of a window-library value text, and how a layer U-value
// goes into the facades, roof and slab of a building or of the construction window's working copy.
#pragma once

#include "core/base/array.h"
#include "core/settings/settings_parts.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {
class BinaryFile;
}

namespace kr7::envelope {

class Material;

// The layer construction: slot -1 the outer surface (Tjocklek = its resistance, m²K/W), slots 0..11 the
// layer rows from the outdoor side (Tjocklek in mm), slot 12 the inner surface.
inline constexpr int OuterSurfaceSlot = -1;
inline constexpr int InnerSurfaceSlot = 12;
inline constexpr int LayerRows = 12;
using LayerSlots = Array<LayerPart, 1>;
LayerSlots MakeLayerSlots();

// The resistance of an air gap of the summed thickness d (mm), m²K/W.
float AirGapResistance(float gapMm);

// The sum of thermal resistances of the construction (single precision, m²K/W). Air-gap rows next to
// each other count as one gap; a gap that is not closed by a material on both sides counts nothing; a
// material whose conductivity or resistance is at most 1e-25 makes the sum 1e20.
float LayerResistanceSum(const LayerSlots& layers, Material& library);

// 1 / R cut downwards to 3 decimals below 1, 2 below 10 and 1 from 10 upwards; 0 for R = 0.
float TruncatedUValue(float resistance);
// The calculator's result text: "-*-" for a sum of 0, else the cut U-value as its shortest text with
// the locale's decimal sign ("5.88", "0.374").
QString UValueCaption(float resistance, const QLocale& locale = QLocale::system());
inline const QString NoUValueCaption = QStringLiteral("-*-");

// The conductance of one layer, W/m²K: lambda / (d / 1000) with d in mm; a zero thickness gives a very
// large number rather than a division by zero.
double LayerConductance(float thicknessMm, float lambda);

// ---- Construction file (*.krm) ----
//
// Little-endian: the outer surface switch (Integer 0/1) and resistance (Single), the inner switch and
// resistance, the record count (Integer), then one record per layer row i: the row's name as a coded
// string, the shown thickness (Single), and the fields of the layer slot after it, i + 1: nr (Integer),
// Exist and Editerad (Boolean -1/0) and Tjocklek (Single). So the twelfth record carries the inner
// surface and the first row's slot has no record among the twelve. Files are written with a count of
// 13 and a thirteenth record carrying the first row's slot, so that a construction comes back whole;
// a reader that knows twelve records only loads those and ends there.
struct ConstructionFileContent {
    bool outerOn = true;
    float outerResistance = 0.04f;
    bool innerOn = true;
    float innerResistance = 0.13f;
    std::array<QString, LayerRows> rowName;
    std::array<float, LayerRows> rowThickness{};   // the number of the thickness list's row text
    std::array<LayerPart, LayerRows> rows;          // layer slots 0..11
    std::array<bool, LayerRows> slotRead{};         // the slots that a read took from the file
    std::int16_t recordCount = LayerRows;           // rows named in the file; rows beyond it were not in it
};
// Writes the header and 13 records at the file's position. Raises FileError when a write fails.
void WriteConstructionFile(BinaryFile& file, const ConstructionFileContent& content);
// Reads a whole file. False, leaving `content` as it was, when the file ends early or its record
// count lies outside 0..13.
bool ReadConstructionFile(BinaryFile& file, ConstructionFileContent& content);

// ---- Slab on ground (SS-EN ISO 13370, simplified) ----

struct SlabOnGroundInput {
    float area = 234;        // A, m²
    float perimeter = 100;   // P, m
    int inputMode = 0;       // 0 resistances, 1 a given U-value of the floor construction
    float ri = 0.13f;        // m²K/W
    float rf = 1.0f;         // floor construction without the ground, m²K/W
    float ry = 0;            // m²K/W
    float lambda = 2.3f;     // ground conductivity, W/mK
    float uf = 1;            // floor construction's U-value in input mode 1, W/m²K
};
struct SlabOnGroundResult {
    double B = 0;            // characteristic width, m
    double d = 0;            // characteristic thickness, m
    bool ufFromResistances = false;   // input mode 0 with a resistance sum that is not 0
    double uf = 0;           // 1 / (Ri + Rf + Ry) then
    double U = 0;            // W/m²K
};
SlabOnGroundResult SlabUValue(const SlabOnGroundInput& in);
// The resistance of the floor-construction options 0..2 and the conductivity of the ground options 0..2.
float SlabRfOption(int option);
float SlabLambdaOption(int option);

// ---- Window library values ----

// A value text of the window library as a number: a decimal comma or point, or a range "a-b" of two
// such numbers read as their mean ("1,1-1,3" gives 1.2); a minus sign in the first place is a sign.
double WindowTypeValue(const QString& text, const QLocale& locale = QLocale::system());

// ---- Standard solar protection of a facade ----

// The factors (1 no reduction of the radiation) and the outdoor limit temperatures, °C, of winter and
// summer that a standard solar protection gives a facade.
struct StandardShade {
    float winterDirect = 1, winterDiffuse = 1, summerDirect = 1, summerDiffuse = 1;
    float winterLimit = 0, summerLimit = 10;
};
// Choice 0 none, 1 solar-control film, 2 fixed dense, 3 fixed sparse, 4 folding awning; facade 1..4
// (south, east, west, north); temp20 and temp80 the outdoor temperatures below which 20 % and 80 % of
// the year's hours lie. Any other choice (the user's own values) gives nothing.
std::optional<StandardShade> StandardSolarProtection(int choice, int facade, float temp20, float temp80);

// ---- Writing a layer U-value into a building ----

// The number stores of facades, roof and slab: the building values or the construction window's
// working copy. Facade f is 0 south, 1 east, 2 west, 3 north; element 2 of each table is the U-value.
struct UValueStore {
    Array<float, 1>& roof;
    Array<float, 1>& slab;
    Array<float, 2>& wall;
    std::int16_t& grouping;   // 1 one value for all facades, 2 one per pair of opposite facades, 4 each its own
};
// The building parts ticked: 0 roof, 1..4 south, east, west, north facade, 5 slab on ground.
using UValueParts = std::array<bool, 6>;
// Writes v into the ticked parts of the store and sets the grouping the written facades leave; returns
// whether anything was written. With all four facades ticked the grouping stays; with one pair of
// opposite facades the other pair decides between 2 and 4; with any other choice it becomes 4.
bool ApplyLayerUValue(float v, const UValueParts& parts, UValueStore store, bool roof = true, bool slab = true);

// The facades the layer calculator ticks when it opens over the wall window, from the option set for the
// wall window's U-value row (1 one value for all facades, 2 one per pair of opposite facades, 4 each its
// own; 0 none) and the name of the wall window's control that has the focus: all four for one value;
// south and north, or east and west, for the pair whose box ("vns0_…", "vov0_…") has the focus; the one
// facade whose box ("vs0_…", "vo0_…", "vv0_…", "vn0_…") has it; none otherwise.
UValueParts WallWindowFacades(int option, const QString& activeControl);

}  // namespace kr7::envelope
