/*
 * Turns the construction windows' working copies into the figures they show: an envelope summary
 * by part with totals, UA sums, leakage curves, and accepted or stored forms of typed values. For
 * the summary, UmClass calculates the bridges first, BridgeTotals copies its sums, and
 * SummarizeEnvelope combines them with the areas and U-values of each part column. Columns 0 to 5
 * are the roof, facades 0 to 3 and the base, and column 6 is the whole envelope. The edit tables
 * are only read; the UmClass object is the one argument that gets recalculated.
 */
#include "model/envelope/construction_rules.h"

#include "core/numbers/axis_scales.h"
#include "model/envelope/um_class.h"

#include <algorithm>
#include <exception>
#include <cmath>

namespace kr7::envelope {

// Copies what um holds at the moment, so its calculation has to run before this call, as
// SummarizeWithBridges does. The direction index is later used as the column index.
BridgeTotals BridgeTotals::Of(const UmClass& um)
{
    BridgeTotals t;
    for (int d = 0; d <= 5; ++d) {
        t.pointUA[d] = um.Point_Bridge_Direction_UA(d);
        t.lengthUA[d] = um.Length_Bridge_Direction_UA(d);
        t.areaArea[d] = um.Area_Bridge_Direction_Area(d);
        t.areaUA[d] = um.Area_Bridge_Direction_UA(d);
    }
    return t;
}

namespace {

// What one part column reads: total area O, U-value B, window area C and U-value D, door area E and
// U-value F (-1: the part has no such opening), and the smallest area that counts as an area.
struct PartSource {
    double O, B, C, D, E, F;
    bool hasArea;
};

PartSource partSource(const BuildingEditValues& e, int column)
{
    if (column == 0) {
        const double O = e.Kr_RoofEdit(0);
        // A missing opening has area 0, so its U-value of -1 adds nothing to the UA sum, while the
        // product stays at or below 0 and setVisibility hides both rows.
        return {O, e.Kr_RoofEdit(2), e.Kr_RoofEdit(3), e.Kr_RoofEdit(6), 0, -1, std::fabs(O) > 0.00001};
    }
    if (column == 5) {
        const double O = e.Kr_BaseEdit(0);
        return {O, e.Kr_BaseEdit(2), 0, -1, 0, -1, std::fabs(O) >= 0.00001};
    }
    const int f = column - 1;
    const double O = e.Kr_WallEdit(f, 0);
    return {O, e.Kr_WallEdit(f, 2), e.Kr_WindowEdit(f, 0), e.Kr_WindowEdit(f, 2), e.Kr_PortAreaEdit(f),
            e.Kr_PortUValEdit(f), std::fabs(O) >= 0.000001};
}

// Reads the column's finished values, so it must run after they are written. An opening's two rows
// appear or vanish together, depending on the product of area and U-value.
void setVisibility(EnvelopeSummary& s, int c)
{
    for (int r = 0; r < SummaryRowCount; ++r)
        s.visible[r][c] = true;
    s.visible[PartUvalue][c] = s.value[PartUvalue][c] > 0;
    const bool windows = s.value[WindowArea][c] * s.value[WindowUvalue][c] > 0;
    s.visible[WindowArea][c] = s.visible[WindowUvalue][c] = windows;
    const bool doors = s.value[DoorArea][c] * s.value[DoorUvalue][c] > 0;
    s.visible[DoorArea][c] = s.visible[DoorUvalue][c] = doors;
}

}  // namespace

EnvelopeSummary SummarizeEnvelope(const BuildingEditValues& edit, const BridgeTotals& bridges)
{
    EnvelopeSummary s;
    auto& v = s.value;
    // Sums of the whole envelope: the areas and the U-values weighted by their areas.
    double sumBA = 0, sumDC = 0, sumFE = 0;
    for (int c = 0; c <= 5; ++c) {
        const PartSource p = partSource(edit, c);
        const double K = bridges.areaArea[c];
        const double A = p.O - p.C - p.E - K;
        if (A < 0)
            s.netAreaNegative = true;
        double H = 0, G = 0;
        // Below the area threshold H and G stay 0, which avoids dividing by nothing; bridge UA
        // still reaches M. Example: a 100 m² wall of U 0.2 with a 20 m² window of U 1.5 and 5 m²
        // of bridge area has A = 75, H = 30 + 15 = 45 and G = 0.45. A bridge UA of 2.5 then makes
        // M 47.5 and N 0.475.
        if (p.hasArea) {
            H = p.D * p.C + p.B * A + p.F * p.E;
            G = H / p.O;
        }
        const double I = bridges.pointUA[c], J = bridges.lengthUA[c], L = bridges.areaUA[c];
        // The bridges with area take their area out of the part's own: their UA counts in its stead, as
        // in the regulation check's average U-value. Leaving it out would make a bridge lower the loss.
        const double M = I + H + J + L;
        const double N = std::fabs(p.O) > 0.00001 ? M / p.O : 0;
        v[NetArea][c] = A;
        v[PartUvalue][c] = p.B;
        v[WindowArea][c] = p.C;
        v[WindowUvalue][c] = p.D;
        v[DoorArea][c] = p.E;
        v[DoorUvalue][c] = p.F;
        v[MeanUvalue][c] = G;
        v[UAWithoutBridges][c] = H;
        v[PointBridgeUA][c] = I;
        v[LengthBridgeUA][c] = J;
        v[BridgeArea][c] = K;
        v[AreaBridgeUA][c] = L;
        v[SumUA][c] = M;
        v[Um][c] = N;
        v[TotalArea][c] = p.O;
        setVisibility(s, c);

        v[BridgeArea][6] += K;
        v[TotalArea][6] += p.O;
        v[NetArea][6] += A;
        // A part's U-value holds for its net area: the windows, doors and bridge areas have their own.
        sumBA += p.B * A;
        v[WindowArea][6] += p.C;
        sumDC += p.D * p.C;
        v[DoorArea][6] += p.E;
        sumFE += p.F * p.E;
        v[PointBridgeUA][6] += I;
        v[LengthBridgeUA][6] += J;
        v[AreaBridgeUA][6] += L;
        v[SumUA][6] += M;
        if (H != -1)
            v[UAWithoutBridges][6] += H;
    }
    // The total column's means divide summed UA by summed area, so large parts weigh more. Without
    // area the result is -1, which makes setVisibility hide the part, window and door U-values.
    auto mean = [](double sum, double divisor) { return divisor != 0 ? sum / divisor : -1.0; };
    v[PartUvalue][6] = mean(sumBA, v[NetArea][6]);
    v[WindowUvalue][6] = mean(sumDC, v[WindowArea][6]);
    v[DoorUvalue][6] = mean(sumFE, v[DoorArea][6]);
    v[MeanUvalue][6] = mean(v[UAWithoutBridges][6], v[TotalArea][6]);
    v[Um][6] = mean(v[SumUA][6], v[TotalArea][6]);
    setVisibility(s, 6);
    return s;
}

EnvelopeSummary SummarizeWithBridges(UmClass& um, const BuildingValues& model, const BuildingEditValues& edit,
                                     Prompt& prompt)
{
    // IntegratedCalc has to come before BridgeTotals::Of, which only reads its results. If it
    // throws a standard exception, the summary is still made, from default bridge totals.
    try {
        um.IntegratedCalc(1, UmSources{model, edit, prompt});
        return SummarizeEnvelope(edit, BridgeTotals::Of(um));
    } catch (const std::exception&) {
        return SummarizeEnvelope(edit, {});
    }
}

// Covers the roof and the four facades; the base takes no part. Converting the first operand to
// double keeps the float table values from being combined in single precision.
EnvelopeUALines EnvelopeUAOf(const BuildingEditValues& e)
{
    EnvelopeUALines l;
    l.opaqueUA = (double(e.Kr_RoofEdit(0)) - e.Kr_RoofEdit(3)) * e.Kr_RoofEdit(2);
    l.openingsUA = double(e.Kr_RoofEdit(6)) * e.Kr_RoofEdit(3);
    double heavy = double(e.Kr_RoofEdit(1)) * e.Kr_RoofEdit(0);
    double opaque = double(e.Kr_RoofEdit(0)) - e.Kr_RoofEdit(3);
    for (int i = 0; i <= 3; ++i) {
        const double wall = e.Kr_WallEdit(i, 0), window = e.Kr_WindowEdit(i, 0), door = e.Kr_PortAreaEdit(i);
        l.opaqueUA += (wall - window - door) * e.Kr_WallEdit(i, 2);
        l.openingsUA += double(e.Kr_PortUValEdit(i)) * door + double(e.Kr_WindowEdit(i, 2)) * window;
        heavy += (wall - window) * e.Kr_WallEdit(i, 1);
        opaque += wall - window;
    }
    l.meanHeaviness = opaque != 0 ? heavy / opaque : 0;
    return l;
}

UATotal UATotalOf(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return {};
    const bool kilo = x >= 1000;
    const double shown = kilo ? x / 1000 : x;
    // The step is one unit of the third significant digit: 1234.5 is shown as 1.2345 in thousands,
    // the step is 0.01 and the result 1.23; 87.65 has the step 0.1 and gives 87.6.
    const double f = std::pow(10.0, std::floor(std::log10(shown)) - 2);
    // The digits are cut, not rounded; a value a hair below a whole step still counts as that step.
    return {f * std::floor(shown / f + 1e-9), kilo};
}

std::optional<float> AcceptedBuildingAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nullopt;
    // fmod keeps the sign, so negative remainders are shifted into 0 to 360 before the range
    // tests. Thus -30 becomes 330 and returns as -30, 405 returns as 45, and 90 is refused.
    double v = std::fmod(degrees, 360.0);
    if (v < 0)
        v += 360.0;
    if (v <= 45)
        return static_cast<float>(v);
    if (v >= 315)
        return static_cast<float>(v - 360);
    return std::nullopt;
}

float ShownBuildingAngle(float stored) { return stored >= 315 ? stored - 360 : stored; }

// Rounding serves only the test; an accepted number comes back unrounded, so 2.4 stays 2.4. With
// the default rounding mode 0.5 rounds to 0 and gives 1.
double StoreysAboveGroundOf(double typed) { return std::nearbyint(typed) < 1 ? 1.0 : typed; }

float LeakGrowthFactor(double L0, double L20)
{
    if (std::fabs(L0) <= 0.01)
        return 0.0f;
    // Solves L20 = L0 (1 + k sqrt(20) / 100) for k: L0 = 0.2 and L20 = 0.3 give 11.18.
    return static_cast<float>((L20 / L0 - 1) / std::sqrt(20.0) * 100);
}

LeakageCurve LeakageCurveOf(double L0, double L20)
{
    // Only the divisor is replaced when L0 is near 0; the curve still uses the real L0, so an L0
    // of 0 gives a flat curve at 0.
    const double divisor = std::fabs(L0) > 0.0001 ? L0 : 0.0001;
    return LeakageCurveOfGrowth(L0, (L20 / divisor - 1) / std::sqrt(20.0) * 100);
}

LeakageCurve LeakageCurveOfGrowth(double L0, double f)
{
    LeakageCurve c;
    double max = 0, min = 99999;
    for (int T = -25; T <= 25; ++T) {
        const double L = std::fabs(L0 * (1 + f * std::sqrt(std::fabs(20.0 - T)) / 100));
        // Index 0 is -25 degrees and index 50 is 25; at 20 degrees the root is 0 and the value is
        // |L0|.
        c.value[T + 25] = L;
        max = std::max(max, L);
        min = std::min(min, L);
    }
    // A flat curve would leave the axis without height, so its limits are spread by a tenth: 0.5
    // gives 0.55 and 0.45 before scale rounding. At 0 both limits stay 0.
    if (max - min < 0.000001) {
        max *= 1.1;
        min *= 0.9;
    }
    c.max = ScaleRoundValue(max, QStringLiteral("MAX"));
    c.min = ScaleRoundValue(min, QStringLiteral("MIN"));
    if (c.min < 0.1)
        c.min = 0;
    c.drawable = 0.05 * (c.max - c.min) > 0;
    return c;
}

std::optional<double> LeakagePerFloorArea(double changesPerHour, double volume, double area)
{
    if (!(area > 0))
        return std::nullopt;
    // With m³ and m², dividing by 3.6 turns m³/h into l/s: 0.5 changes of 250 m³ over 100 m² give
    // 0.35 l/s per m².
    return changesPerHour * volume / area / 3.6;
}

// The limits are the midpoints between neighbouring values of InternalMassPreset, so each preset
// maps back to its own class. A capacity exactly on a limit is class 1.
int InternalMassClassOf(double capacity)
{
    if (capacity > 1250000)
        return 0;
    if (capacity < 300000)
        return 2;
    return 1;
}

double InternalMassPreset(int massClass)
{
    switch (massClass) {
    case 0: return 2000000;
    case 1: return 500000;
    default: return 100000;
    }
}

int ProposedInternalMassHours(double capacityBefore)
{
    // Adding 0.99 rounds up unless the excess is under a hundredth of an hour: 500000 / 36000 =
    // 13.89 gives 14, while 36100 gives 1.
    return static_cast<int>(std::floor(capacityBefore / 36000 + 0.99));
}

float StoredInternalMassCapacity(int mode, int hours, double typedCapacity)
{
    const double capacity = mode == OwnInternalMass ? double(hours) * 36000 : typedCapacity;
    // The lower bound of 1 keeps a zero or negative capacity from being stored.
    return static_cast<float>(std::max(1.0, capacity));
}

}  // namespace kr7::envelope
