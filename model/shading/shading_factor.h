// The horizon of the building or of its solar collectors: a list of obstruction parts (up to 257, part 0
// being the base part round the whole circle) and the tables derived from them by the shading
// calculation (engine/shading): the sky-view grid, the radiation sums, the sun-path declinations and the
// shading factors by radiation type, facade direction and period of the year, also spread over the
// outdoor-temperature classes.
//
// Angles are degrees. A direction is measured from south, negative towards east and positive towards
// west, -180..180 (both ends north); an elevation from the horizontal upwards, 0..90; an opacity is a
// share, 0 transparent .. 1 blocks everything. "Low" and "High" in a part's field names are its start and
// stop direction.
//
// Indices of the factor tables: radiation type 1 direct, 2 diffuse (0 carried, never computed);
// direction 0 the horizontal surface, 1 south, 2 east, 3 west, 4 north facade (5 carried); period 0 the
// whole year, 1 summer, 2 winter; outdoor-temperature class -100..100. A factor is the share of the
// radiation that passes the horizon: 1 unshaded, 0 fully shaded. The sky-view column is the direction +
// 180 (0 and 360 north, 90 east, 180 south, 270 west), its row the elevation.
//
// A horizon is a plain value: copying it copies its parts, so two horizons never share a part.
#pragma once

#include "core/base/array.h"

#include <functional>
#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {

class BinaryFile;
class Texts;

namespace shading {

// Language text of a reset part's name ("Horizon part"), followed by " - 0".
inline constexpr int PartNameText = 7594;
// The largest number of the last part: parts 0..256.
inline constexpr int MaxPartIndex = 256;
// The horizon's name after a reset, whatever the language.
inline constexpr const char* ResetName = "Horizont";

}  // namespace shading

// One horizon part: an obstruction over a range of directions whose upper and lower edge elevations and
// opacities vary linearly from the start to the stop direction.
struct ShadingFactorData {
    std::int16_t nr = 0;   // number given when the part was added; not renumbered when others go
    QString Name;
    float AngleLow = 0;
    float TopAngleLow = 0;
    float BottomAngleLow = 0;
    float AngleHigh = 0;
    float TopAngleHigh = 0;
    float BottomAngleHigh = 0;
    float OpacTopAngleHigh = 0;
    float OpacTopAngleLow = 0;
    float OpacBottomAngleHigh = 0;
    float OpacBottomAngleLow = 0;
    // Set on part 0 by the horizon's reset; neither stored nor copied.
    float ReflexStart = 0;
    float ReflexStop = 0;

    // Where the part lies in the sky-view grid; set by SetSky.
    float StartColumn = 0;
    std::int16_t StartDegree = 0;
    float EndColumn = 0;
    std::int16_t EndDegree = 0;

    // Copies the number, the name and the ten direction, edge and opacity fields.
    void CopyOf(const ShadingFactorData& source);
    // Number 0, the name of a reset part, every direction, edge and opacity 0.
    void Reset(const Texts& texts);
    // The part's record of the horizon section, and back.
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file);

    // Clamps the fields into their ranges (storing them back) and takes the part's share of sky out of
    // the grid (column 0..360, elevation 0..90); no cell goes below 0.
    void SetSky(Array<float, 2>& SkyView);

    bool sameFields(const ShadingFactorData& other) const;

private:
    void SetSkyLine(Array<float, 2>& SkyView, int column, float point, float width) const;
};

// Brings an angle into lower..upper by whole turns: above the upper bound 360 is taken off, then below
// the lower bound 360 is added. A bound itself is kept (360 stays 360).
float NoNegAngle(float angle, float lower, float upper);
// The value at x of the straight line through (xLow, yLow) and (xHigh, yHigh), also outside the two
// points; yLow when the points lie (within 1e-20) on one x or one y.
float LineRegression(double x, double xLow, double xHigh, double yLow, double yHigh);

class ShadingFactor {
public:
    // A new horizon: one part 0 with every value 0, every factor 1, the sky view 0, working mode 1.
    ShadingFactor();

    bool DLL = true;                 // try the external shading engine first
    float NrOfPoint = 0;             // index of the last part, 0..256
    std::int16_t WorkingMode = 1;    // 1 the simplified window edits it, any other the detailed editor
    std::int16_t EditData = 0;       // 1: in use by the calculation
    std::int16_t Actual = 0;         // 1: the factors are up to date with the parts
    std::int16_t Manual = 0;         // 1: the factors were typed in by hand
    QString Name;
    float Decl1 = 0;                 // declination of the summer reference day (radians)
    float Decl2 = 0;                 // declination of the winter reference day
    float LattitudeDeg = 0;          // latitude the factors were computed for, degrees
    float Lattitude = 0;             // the same in radians (with 3.14 for pi)

    // Factor by radiation type 0..2, direction 0..5, period 0..2.
    Array<float, 3> ShadingFactors{{0, 2}, {0, 5}, {0, 2}};
    // Factor by radiation type 0..2, direction 0..5, outdoor-temperature class -100..100.
    Array<float, 3> SFT{{0, 2}, {0, 5}, {-100, 100}};
    // Visible share of each one-degree sky patch: column 0..360, elevation 0..90.
    Array<float, 2> SkyView{{0, 360}, {0, 90}};
    // Radiation summed without and past the horizon: type 0..2, direction 0..4, counting period 0..2.
    Array<float, 3> TotalCounter{{0, 2}, {0, 4}, {0, 2}};
    Array<float, 3> ShadeCounter{{0, 2}, {0, 4}, {0, 2}};
    // Declinations of the nine sun paths, summer reference day first.
    Array<float, 1> Decla{{0, 8}};

    // Part 0..NrOfPoint; SubscriptError for any other number.
    ShadingFactorData& Part(int PartNr);
    const ShadingFactorData& Part(int PartNr) const;
    int NrOfPart() const { return static_cast<int>(parts_.size()) - 1; }

    // Appends a part with the given fields, numbered by its index. SubscriptError on a full horizon
    // (parts 0..256), which is left as it was.
    void AddPart(const ShadingFactorData& fields);
    // Removes part 1..NrOfPoint, the parts above moving down one place; any other number does nothing.
    void DelPart(int PartNr);
    // An open horizon: part 0 from -180 to 180 with heights 0 and opacities 1, name "Horizont", not in
    // use, factors 1, sky view 1, SFT 0. Keeps WorkingMode, DLL, the sums and the declinations.
    void Reset(const Texts& texts);
    // This horizon becomes an independent copy of source.
    void CopyOf(const ShadingFactor& source);
    // Every factor and every SFT entry 1.
    void ZeroShades();

    // The horizon section of project and horizon files, at the file's current position. load takes the
    // section only when all of it was read: a damaged section (a part count outside 0..256, a file that
    // ends inside it) throws and leaves the horizon unchanged.
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file);

    // Prepares a calculation: the sky view is rebuilt from the parts (part 0 first) and the sums are
    // cleared. Factors, SFT, declinations and flags stay.
    // `progress` (may be empty) is told step 1 once the sky view is cleared and steps 2 and 3 once the
    // parts have taken their shares out of it.
    void RebuildSkyView(const std::function<void(float)>& progress = {});

    // Spreads the summer and winter factors over the outdoor-temperature classes by the running share of
    // the year (rows 1 and 2 of the distribution, class -100..100): winter up to a fifth of the total,
    // summer from four fifths, linear between. False, with SFT unchanged, when the total is 0.
    bool TempDistrube_SFT(const Array<float, 2>& Kv_FikPartOfYear);

    // The 20 factors of the manual table (radiation types 1..2, directions 0..4, periods 1..2).
    struct ManualFactors {
        // Row = direction 0..4; columns: diffuse winter, direct winter, diffuse summer, direct summer.
        float value[5][4] = {};
    };
    ManualFactors manualFactors() const;
    void SetFactor(const ManualFactors& factors);

    // The same parts, flags, name and tables (the comparison of a horizon that went through a file).
    bool operator==(const ShadingFactor& other) const;

private:
    std::vector<ShadingFactorData> parts_;
};

}  // namespace kr7
