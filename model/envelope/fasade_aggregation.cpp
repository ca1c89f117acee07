// The calculations of a facade description: from a measured surface area to the areas of its parts
// and the area-weighted U-value, heaviness, leakage, glazing and window shading.
#include "model/envelope/descriptions.h"
#include "model/envelope/graph_result.h"

#include "core/base/conversions.h"

namespace kr7::envelope {

namespace {

// The heaviness weight of a construction's class; another class keeps the weight last set in the pass.
float weightOf(std::int16_t heavyness, float& last)
{
    // The callers start last at 0, so an unknown class ahead of the first known one weighs nothing
    // and the order of the parts matters: classes 0, 9 give 0.05, 0.05, but 9, 0 give 0, 0.05.
    switch (heavyness) {
    case 0: last = 0.05f; break;
    case 1: last = 0.02f; break;
    case 2: last = 0.0075f; break;
    default: break;
    }
    return last;
}

// The six shading parameters in the order of the result slots.
std::array<float, 6> shadingOf(const ConstructData& c)
{
    // AddRoofData adds these into row 0 of WindowOutshadeP and SetKR7_Data reads that row by
    // position, so the order must stay the same in both.
    return {c.solarParDir1, c.solarParDiff1, c.solarParDir2, c.solarParDiff2, c.solarParTemp1, c.solarParTemp2};
}

}  // namespace

// Measure type 1 is a fraction of the surface, 2 an area as given, 3 a number of pieces of the
// construction's own Area, and 0 takes what is left. For a = 100 and FormFactor 1, a fraction of
// 0.2, an area of 10 and 3 pieces of 2 m² give 20 + 10 + 6 = 36, which leaves 64 for type 0.
void FasadeData::CalcAreas(float a)
{
    const float t = FormFactor * a;
    float sum = 0;
    for (int i = 1; i <= ConstructNr; ++i) {
        switch (measureType_(i)) {
        case 1: partArea_(i) = t * part_(i); break;
        case 2: partArea_(i) = part_(i); break;
        case 3: partArea_(i) = construct(i).Area * part_(i); break;
        default: continue;
        }
        sum += partArea_(i);
    }
    // The remainder needs the finished sum, hence a second pass.
    for (int i = 1; i <= ConstructNr; ++i)
        if (measureType_(i) == 0)
            partArea_(i) = t - sum;
    // Holds the measured parts only, without the remainder given to type 0.
    SumAreaForParts = sum;
}

// Divides by the whole area and not by the area of the chosen kinds, so the wall and window
// figures add up to the total: 80 m² of U 0.2 and 20 m² of U 1.5 give 0.16 + 0.30 = 0.46. Without
// an area the answer is the first construction of the lists, whatever the parts are.
float FasadeData::averageUOf(float a, int kindFrom, int kindTo)
{
    if (a <= 0)
        return lists().Construct(1).Uval;
    CalcAreas(a);
    float ua = 0;
    for (int i = 1; i <= ConstructNr; ++i) {
        const ConstructData& c = construct(i);
        if (c.MenuType >= kindFrom && c.MenuType <= kindTo)
            ua += c.Uval * partArea_(i);
    }
    return ua / a;
}

// The bounds span the whole 16-bit range, split between kinds 2 and 3, so a part counts either as
// wall or as window.
float FasadeData::AverageUValue(float a) { return averageUOf(a, -32768, 32767); }
float FasadeData::AverageUValueWall(float a) { return averageUOf(a, -32768, 2); }
float FasadeData::AverageUValueWindow(float a) { return averageUOf(a, 3, 32767); }

float FasadeData::AverageHeavyness(float a)
{
    if (a <= 0)
        return 0.02f;
    CalcAreas(a);
    float w = 0;
    float sum = 0;
    for (int i = 1; i <= ConstructNr; ++i)
        sum += weightOf(construct(i).heavyness, w) * partArea_(i);
    return sum / a;
}

// Averages over the parts of MenuType 1 alone and divides by their area, not by a. A part without
// a leakage reference counts 0.1 for either index: 60 m² at 0.2 and 40 m² without one give (12 +
// 4) / 100 = 0.16.
float FasadeData::AverageLeakage(float a, int index)
{
    if (a <= 0) {
        if (index == 0)
            return lists().Leakage(1).Data1;
        if (index == 1)
            return lists().Leakage(1).Data2;
        return 0;
    }
    CalcAreas(a);
    float wallArea = 0;
    float sum = 0;
    for (int i = 1; i <= ConstructNr; ++i) {
        const ConstructData& c = construct(i);
        if (c.MenuType != 1)
            continue;
        wallArea += partArea_(i);
        float v = 0.1f;
        if (c.LeakageRef != -1) {
            // LeakageRef counts from 0, with -1 for none, while the list counts from 1.
            const LeakageData& l = lists().Leakage(c.LeakageRef + 1);
            v = index == 0 ? l.Data1 : index == 1 ? l.Data2 : 0.0f;
        }
        sum += v * partArea_(i);
    }
    return wallArea > 0 ? sum / wallArea : 0.0f;
}

// Adds sums weighted by area, not averages, so several surfaces can be gathered before
// CalcAverageMe divides them by BaseArea. The temperature belongs to the whole surface and is
// weighted by area itself.
std::int16_t FasadeData::AddBaseData(GraphResultClass& r, float area)
{
    if (area <= 0)
        return 0;
    r.BaseArea += area;
    CalcAreas(area);
    float heavy = 0;
    float ua = 0;
    float w = 0;
    for (int i = 1; i <= ConstructNr; ++i) {
        const ConstructData& c = construct(i);
        heavy += weightOf(c.heavyness, w) * partArea_(i);
        ua += c.Uval * partArea_(i);
    }
    r.BaseHeavy += heavy;
    r.BaseUval += ua;
    r.BaseTemp += Temp * area;
    return 0;
}

std::int16_t FasadeData::AddRoofData(GraphResultClass& r, float area)
{
    if (area <= 0)
        return 0;
    r.RoofArea += area;
    CalcAreas(area);
    float windowArea = 0, glass = 0, windowUA = 0, solar = 0, shade = 0, curtain = 0, heavy = 0, roofUA = 0, w = 0;
    std::array<float, 6> s{};
    for (int i = 1; i <= ConstructNr; ++i) {
        const ConstructData& c = construct(i);
        const float pa = partArea_(i);
        // Window and opaque parts go into separate sums because CalcAverageMe divides them by
        // different areas: the window sums by RoofWindowArea, the others by the roof area less its
        // windows.
        if (c.MenuType == 3) {
            windowArea += pa;
            glass += c.GlasPart * pa;
            windowUA += c.Uval * pa;
            solar += c.SolarFactor * pa;
            shade += c.Shades * pa;
            curtain += c.InternalShades * pa;
            const auto p = shadingOf(c);
            for (int k = 0; k < 6; ++k)
                s[k] += p[k] * pa;
        } else {
            heavy += weightOf(c.heavyness, w) * pa;
            roofUA += c.Uval * pa;
        }
    }
    r.RoofHeavy += heavy;
    r.RoofUVal += roofUA;
    r.RoofWindowArea += windowArea;
    r.RoofWindowProp += glass;
    r.RoofWindowUval += windowUA;
    r.RoofWindowSolarfactor += solar;
    r.RoofWindowShade += shade;
    r.RoofWindowIndCur += curtain;
    for (int k = 0; k < 6; ++k)
        r.WindowOutshadeP(0, k) += s[k];
    return 0;
}

// Returns the glass area, reduced by the solar factor on request, and leaves the averages over the
// glazed parts in the G_ fields. A 10 m² part with GlasPart 0.8 and SolarFactor 0.5 returns 4 with
// the factor and 8 without; G_SolarFactor then reads 0.5 or 1.
float FasadeData::calcGlassData(float a, bool withSolarFactor)
{
    CalcAreas(a);
    // Returns before the reset, so the G_ fields keep the values of the previous call.
    if (a == 0)
        return 0;
    G_SolarFactor = G_GlasPart = G_Shades = G_IndCur = G_WUval = GW_Area = 0;
    shadesProp_.fill(0);
    float glass = 0;
    for (int i = 1; i <= ConstructNr; ++i) {
        const ConstructData& c = construct(i);
        if (c.GlasPart == 0)
            continue;
        const float pa = partArea_(i);
        const float f = withSolarFactor ? c.SolarFactor : 1.0f;
        glass += f * c.GlasPart * pa;
        G_SolarFactor += pa * f;
        G_GlasPart += pa * c.GlasPart;
        G_Shades += c.Shades * pa;
        G_IndCur += c.InternalShades * pa;
        const auto p = shadingOf(c);
        for (int k = 0; k < 6; ++k)
            shadesProp_(k) += p[k] * pa;
        G_WUval += c.Uval * pa;
        GW_Area += pa;
    }
    if (GW_Area > 0) {
        for (float* v : {&G_SolarFactor, &G_GlasPart, &G_Shades, &G_IndCur, &G_WUval})
            *v /= GW_Area;
        for (int k = 0; k <= 5; ++k)
            shadesProp_(k) /= GW_Area;
    } else {
        G_SolarFactor = 0.671f;
        G_GlasPart = 1;
        G_Shades = 0;
        G_IndCur = 0;
        const float defaults[6] = {1, 1, 0, 1, 10, 25};
        for (int k = 0; k <= 5; ++k)
            shadesProp_(k) = defaults[k];
        G_WUval = 1;
    }
    return glass;
}

// The area-weighted sum over the parts of a roof of area a (0 for no area), over the windows only when
// windowsOnly.
template <class Value>
float FasadeData::roofSum(float a, bool windowsOnly, Value value)
{
    if (a <= 0)
        return 0;
    CalcAreas(a);
    float sum = 0;
    for (int i = 1; i <= ConstructNr; ++i)
        if (!windowsOnly || construct(i).MenuType == 3)
            sum += value(construct(i)) * partArea_(i);
    return sum;
}

float FasadeData::AreaHeavynessRoof(float a)
{
    // Captured by reference so that the carried weight survives from one part to the next.
    float w = 0;
    return roofSum(a, false, [&w](const ConstructData& c) { return weightOf(c.heavyness, w); });
}

float FasadeData::AreaUValRoof(float a)
{
    return roofSum(a, false, [](const ConstructData& c) { return c.Uval; });
}

float FasadeData::AreaWindowAreaRoof(float a)
{
    return roofSum(a, true, [](const ConstructData& c) { return c.Area; });
}

float FasadeData::AreaGlasPartRoof(float a)
{
    return roofSum(a, true, [](const ConstructData& c) { return c.GlasPart; });
}

float FasadeData::AreaSolarfactorRoof(float a)
{
    return roofSum(a, true, [](const ConstructData& c) { return c.SolarFactor; });
}

float FasadeData::AreaShadeRoof(float a)
{
    if (a <= 0)
        return 0;
    CalcAreas(a);
    // The sum is made whole again after each window part, so fractions do not carry over: two
    // parts of 2.4 give 4, not 4.8.
    std::int16_t sum = 0;
    for (int i = 1; i <= ConstructNr; ++i)
        if (construct(i).MenuType == 3)
            sum = CInt(double(sum) + construct(i).SolarFactor * partArea_(i));
    return sum;
}

std::int16_t FasadeData::SolarShade()
{
    // The first part with both glass and a solar factor decides; areas play no role, so CalcAreas
    // need not have run.
    for (int i = 1; i <= ConstructNr; ++i) {
        const ConstructData& c = construct(i);
        if (c.GlasPart > 0 && c.SolarFactor > 0)
            return c.Shades;
    }
    return lists().Construct(ref_(1)).Shades;
}

}  // namespace kr7::envelope
