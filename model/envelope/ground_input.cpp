/*
 * Turns ground-window entries into a ground record and working values, and turns value sets into
 * picture lines and captions. SplitGround is the common step of the ground part:
 * StoreGroundEntries and PutSlabUValue first update the record, then derive the working values
 * from it, while GroundFromWorkingValues goes the opposite way for an empty record.
 * GroundWorkingValues holds references, so passing it by value still writes to the caller's
 * arrays. The period functions share one numbering of list entries and must be changed together.
 * The drawing functions also write to the value sets they are given, and collect lines in painting
 * order.
 */
#include "model/envelope/ground_input.h"

#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/number_format.h"

#include <QBuffer>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kr7::envelope {

namespace {

// The period captions and the legend of the floor-heating picture.
enum : int {
    // The first three are captions handed out by ChoosePeriod; the others are the beginnings or
    // ends of the legend texts that DrawFloorHeatGraph puts together.
    TextAllDays = 1547,
    TextWeekdays = 1548,
    TextWeekends = 1549,
    TextBasementMax = 1550,
    TextBasementConstant = 1551,
    TextMediaMax = 1552,
    TextMediaConstant = 1553,
    TextPowerMax = 1554,
    TextPowerConstant = 1555,
    TextNoGraph = 1556,
};

}  // namespace

namespace {

// A value counts as changed when it moved more than this.
constexpr double ChangeLimit = 0.01;

// The limit is absolute and the same for areas, U-values, temperatures and shares: a U-value going
// from 0.20 to 0.205 does not count as moved, though StoreGroundEntries still stores it.
bool moved(double now, double before) { return std::fabs(now - before) > ChangeLimit; }

// The band of a curve and the flat line of a curve that hardly varies.
constexpr double BandBottom = 300;
constexpr double BandHeight = 735;
// About the middle of the curve band, 300 + 735 / 2 = 667.5.
constexpr double FlatY = 667;
// Used for temperatures in °C and for power in W alike; it also keeps the scale, range /
// BandHeight, away from zero.
constexpr double FlatRange = 0.1;

// Equal parts of red, green and blue make a light grey; the 255 below fills only the red part.
constexpr std::uint32_t GridColor = 192u + 192u * 256u + 192u * 65536u;
constexpr std::uint32_t ZeroColor = 255;
constexpr std::uint32_t Black = 0;

// Classes per user unit across the picture; a climate of one class gets 1.
double classScale(int cmin, int cmax)
{
    // Classes -20 to 20 give 40 / 2415 = 0.01656, which puts class 0 at 20 / 0.01656 = 1207.5, the
    // middle. With a single class the 1 avoids a division by zero, and that class lands at x = 0.
    const double xs = static_cast<double>(cmax - cmin) / GraphWidth;
    return xs == 0 ? 1.0 : xs;
}

}  // namespace

// ------------------------------------------------------------------ the ground split

GroundSplit SplitGround(const BaseOfBuilding_Class& base)
{
    const GroundSlab_Class& slab = base.GroundSlab;
    const Area_Class& below = base.Basement.Ground;
    const Area_Class& above = base.Basement.Outdoor;
    // The areas and loss factors are worked out in the single precision the ground's values are kept in;
    // only the small terms, which keep a ground of no area defined (mean U 0.01, share 0), and the
    // divisions are double.
    const float a = slab.AirInfluence;
    // Example: a slab of 100 m² with U 0.3 and AirInfluence 0.25, 20 m² of wall above ground with
    // U 0.5 and 30 m² below with U 0.4. The ground side gets 75 + 30 = 105 m² and 22.5 + 12 = 34.5
    // W/K, the air side 25 + 20 = 45 m² and 7.5 + 10 = 17.5 W/K.
    const float groundArea = (1 - a) * slab.Area + below.Area;
    const double groundH = double((1 - a) * slab.Area * slab.Uval + below.Uval * below.Area) + 1e-11;
    const float airArea = a * slab.Area + above.Area;
    const float airH = a * slab.Area * slab.Uval + above.Uval * above.Area;
    GroundSplit s;
    // The share is one of heat loss, not of area: in the example 17.5 / 52 = 0.337, although the
    // air side has 45 of the 150 m².
    s.airShare = static_cast<float>(airH / (groundH + airH));
    s.area = airArea + groundArea;
    // The example gives 52 / 150 = 0.347. For an empty ground the two small terms alone remain,
    // 1e-11 / 1e-9 = 0.01.
    s.meanU = static_cast<float>((groundH + airH) / (double(s.area) + 1e-9));
    return s;
}

QByteArray SettingsBytes(const BaseOfBuilding_Class& base)
{
    // The clearing is done on a copy, so the caller's record keeps its walls, slab and switches.
    BaseOfBuilding_Class b;
    b.CopyOf(base);
    // What the main area edits is left out, so that only the settings are compared.
    b.Basement.Outdoor.Zero();
    b.Basement.Ground.Zero();
    b.Basement.Enabled = b.Basement.DifferentZoneEnabled = 0;
    b.FloorHeat.Enabled = 0;
    // This is the building's slab; the basement's own slab, Basement.GroundSlab, is a setting and
    // stays in the bytes.
    b.GroundSlab.Zero();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    b.Save(file);
    return bytes;
}

bool GroundFromWorkingValues(BaseOfBuilding_Class& base, GroundWorkingValues w)
{
    const float area = w.Kr_BaseEdit(0), meanU = w.Kr_BaseEdit(2), temp = w.Kr_BaseEdit(3);
    const float aboveArea = w.Kr_CellarWallEdit(0), belowArea = w.Kr_CellarWallEdit(1);
    const float aboveUval = w.Kr_CellarWallEdit(2), belowUval = w.Kr_CellarWallEdit(3);
    const float share = w.Kr_BaseFloor_AirInfluenceEdit;
    const Basement_Class& b = base.Basement;
    // The test is for exact zeros, and one figure other than zero is enough to keep the record
    // from being overwritten. A filled record holds a slab or wall area above 0, so a second call
    // leaves it alone.
    const bool recordEmpty = base.GroundSlab.Area == 0 && base.GroundSlab.Uval == 0 && b.Outdoor.Area == 0 &&
                             b.Outdoor.Uval == 0 && b.Ground.Area == 0 && b.Ground.Uval == 0;
    // Written as a negation so that a NaN area is refused as well.
    if (!recordEmpty || !(area > 0))
        return false;
    const double totalH = double(area) * meanU;

    Basement_Class& basement = base.Basement;
    basement.Outdoor.SetValue(aboveArea, aboveUval);
    basement.Ground.SetValue(belowArea, belowUval);
    // The conductances are set from the same figures as the areas and U-values, so the three
    // agree.
    basement.Outdoor.UA = aboveArea * aboveUval;
    basement.Ground.UA = belowArea * belowUval;
    // Walls belong to a basement: the slab-on-ground window shows them only with its basement switch on.
    if (aboveArea > 0 || belowArea > 0)
        basement.Enabled = 1;
    const double aboveH = double(aboveArea) * aboveUval;
    const double wallH = aboveH + double(belowArea) * belowUval;
    GroundSlab_Class& slab = base.GroundSlab;
    // This undoes SplitGround. With area 150, mean U 0.347 and walls of 20 and 30 m² the slab gets
    // 100 m²; the loss is 52 - 10 - 12 = 30 W/K, so its U-value is 0.3. Walls larger than the
    // whole area leave a slab of 0, not a negative one.
    slab.Area = std::max(0.0f, area - aboveArea - belowArea);
    const double slabH = std::max(0.0, totalH - wallH);
    slab.Uval = slab.Area > 0 ? static_cast<float>(slabH / slab.Area) : 0.0f;
    slab.GroundTemp = temp;
    // The outdoor share of the whole loss factor, less what the walls above ground give, is the slab's.
    slab.AirInfluence = slabH > 0 ? static_cast<float>(std::clamp((share * totalH - aboveH) / slabH, 0.0, 1.0)) : share;
    return true;
}

void PutSlabUValue(BaseOfBuilding_Class& base, GroundWorkingValues w, float uValue)
{
    // A record that never held the ground first takes the ground the project calculates with.
    GroundFromWorkingValues(base, w);
    // This has to come after the filling: a U-value set earlier would make an empty record look
    // used, so the fill would be refused and the areas would stay 0.
    base.GroundSlab.Uval = uValue;
    const Basement_Class& b = base.Basement;
    // SplitGround would give a mean U-value of 0.01 here and the new value would be lost, so only
    // the U-value used by the summaries is set.
    if (!(base.GroundSlab.Area > 0) && !(b.Outdoor.Area > 0) && !(b.Ground.Area > 0)) {
        // No ground area to average over: the value is the ground's U-value as it stands.
        w.Kr_BaseEdit(2) = uValue;
        return;
    }
    // The walls keep their weight in the mean. With the ground of SplitGround's example, a slab
    // value of 0.6 gives (60 + 22) / 150 = 0.547, not 0.6. The temperature in Kr_BaseEdit(3) is
    // not touched.
    const GroundSplit split = SplitGround(base);
    w.Kr_BaseFloor_AirInfluenceEdit = split.airShare;
    w.Kr_BaseEdit(0) = split.area;
    w.Kr_BaseEdit(1) = split.meanU;
    w.Kr_BaseEdit(2) = split.meanU;
}

bool StoreGroundEntries(const GroundEntries& e, const BaseOfBuilding_Class& loaded, BaseOfBuilding_Class& base,
                        GroundWorkingValues w)
{
    Basement_Class& basement = base.Basement;
    // A window without the basement switch keeps its wall entries; only a switch that is present
    // and 0 drops them.
    const bool hasWalls = !e.basement || *e.basement != 0;
    const float aboveArea = hasWalls ? e.aboveArea : 0, aboveUval = hasWalls ? e.aboveUval : 0;
    const float belowArea = hasWalls ? e.belowArea : 0, belowUval = hasWalls ? e.belowUval : 0;

    const GroundSlab_Class& s0 = loaded.GroundSlab;
    const Basement_Class& b0 = loaded.Basement;
    // The wall figures are compared after the switch has been applied, so switching off a basement
    // that had walls also shows as moved walls. All comparing is done before base is written to.
    bool changed = moved(e.slabArea, s0.Area) || moved(e.slabUval, s0.Uval) || moved(e.groundTemp, s0.GroundTemp) ||
                   moved(e.airInfluence, s0.AirInfluence) || moved(aboveArea, b0.Outdoor.Area) ||
                   moved(aboveUval, b0.Outdoor.Uval) || moved(belowArea, b0.Ground.Area) ||
                   moved(belowUval, b0.Ground.Uval);
    changed = changed || e.floorHeat != loaded.FloorHeat.Enabled || e.basementZone != b0.DifferentZoneEnabled ||
              (e.basement && *e.basement != b0.Enabled);
    // The settings are already in base, not among the entries, so the two records are compared.
    // Here any difference in the stored bytes counts, without the 0.01 margin. The bytes are built
    // only if nothing above has changed.
    changed = changed || SettingsBytes(base) != SettingsBytes(loaded);

    // From here on everything is stored whether or not a change was found; the result only reports
    // it.
    base.FloorHeat.Enabled = e.floorHeat;
    if (e.basement)
        basement.Enabled = *e.basement;
    basement.DifferentZoneEnabled = e.basementZone;
    w.Kr_CellarWallEdit(0) = aboveArea;
    w.Kr_CellarWallEdit(1) = belowArea;
    w.Kr_CellarWallEdit(2) = aboveUval;
    w.Kr_CellarWallEdit(3) = belowUval;
    basement.Outdoor.SetValue(aboveArea, aboveUval);
    basement.Ground.SetValue(belowArea, belowUval);
    basement.Outdoor.UA = aboveArea * aboveUval;
    basement.Ground.UA = belowArea * belowUval;
    // The basement's own slab: its settings frame stores area and U-value, the conductance goes with
    // them here. A window without that frame leaves the record as it is.
    if (e.basement)
        basement.GroundSlab.UA = basement.GroundSlab.Uval * basement.GroundSlab.Area;

    GroundSlab_Class& slab = base.GroundSlab;
    slab.Area = e.slabArea;
    slab.Uval = e.slabUval;
    slab.GroundTemp = e.groundTemp;
    slab.AirInfluence = e.airInfluence;

    // Must follow the storing of both walls and slab, since the split reads them from the record.
    const GroundSplit split = SplitGround(base);
    w.Kr_BaseFloor_AirInfluenceEdit = split.airShare;
    w.Kr_BaseEdit(0) = split.area;
    w.Kr_BaseEdit(1) = split.meanU;
    // The mean goes into both places, so a U-value that PutSlabUValue had left for the summaries
    // alone is replaced.
    w.Kr_BaseEdit(2) = split.meanU;
    w.Kr_BaseEdit(3) = e.groundTemp;
    return changed;
}

bool GroundEntriesFit(const GroundEntries& e, const BaseOfBuilding_Class& loaded, const BaseOfBuilding_Class& base)
{
    // The storing is run for real, but on a copied record and local arrays, so the caller's base
    // and working values stay as they are. The array bounds must cover the indices
    // StoreGroundEntries writes.
    BaseOfBuilding_Class trial;
    trial.CopyOf(base);
    Array<float, 1> baseValues{{0, 4}}, walls{{0, 3}};
    float share = 0;
    StoreGroundEntries(e, loaded, trial, {baseValues, walls, share});
    const Basement_Class& b = trial.Basement;
    // Finite entries can still overflow: an area of 1e30 times a U-value of 1e30 exceeds the range
    // of a float and becomes infinite. BuildingZon.UA is not worked out by the storing and is
    // checked as it came with the copy.
    for (float v : {baseValues(0), baseValues(1), baseValues(2), baseValues(3), share, b.Outdoor.UA, b.Ground.UA,
                    b.GroundSlab.UA, b.BuildingZon.UA})
        if (!std::isfinite(v))
            return false;
    return true;
}

// ------------------------------------------------------------------ periods

std::vector<int> PeriodListTexts(bool differentWeek, bool differentDay)
{
    // The position in the list is the item number that ChoosePeriod and StoredPeriods take. With
    // both variations the day part changes fastest: items 0 and 1 are week part 1, items 2 and 3
    // week part 2.
    if (differentWeek && differentDay)
        return {4430, 4431, 4432, 4433};
    if (differentWeek)
        return {4428, 4429};
    if (differentDay)
        return {4426, 4427};
    return {};
}

std::optional<ChosenPeriod> ChoosePeriod(bool differentWeek, bool differentDay, int item)
{
    // With nothing varied the item is not looked at, so even -1 gives the one period.
    if (!differentWeek && !differentDay)
        return ChosenPeriod{{1, 1}, TextAllDays};
    if (!differentWeek) {
        if (item == 0 || item == 1)
            return ChosenPeriod{{1, item + 1}, 0};
        return std::nullopt;
    }
    // Only the week is varied here, so the day part is always 1 for display; StoredPeriods writes
    // both day parts.
    if (!differentDay) {
        if (item == 0)
            return ChosenPeriod{{1, 1}, TextWeekdays};
        if (item == 1)
            return ChosenPeriod{{2, 1}, TextWeekends};
        return std::nullopt;
    }
    // The captions are the same text numbers as PeriodListTexts gives, in the same order.
    switch (item) {
    case 0: return ChosenPeriod{{1, 1}, 4430};
    case 1: return ChosenPeriod{{1, 2}, 4431};
    case 2: return ChosenPeriod{{2, 1}, 4432};
    case 3: return ChosenPeriod{{2, 2}, 4433};
    default: return std::nullopt;
    }
}

std::vector<Period> StoredPeriods(bool differentWeek, bool differentDay, int item)
{
    if (differentWeek && differentDay) {
        if (item < 0 || item > 3)
            return {};
        // Item 2 gives week 2 / 2 + 1 = 2 and day 2 % 2 + 1 = 1, the same period as ChoosePeriod's
        // case 2.
        return {{item / 2 + 1, item % 2 + 1}};
    }
    if (differentWeek) {
        if (item < 0 || item > 1)
            return {};
        // An undivided day means that both day sets of the chosen week part get the edit: item 1
        // is stored into (2, 1) and (2, 2).
        return {{item + 1, 1}, {item + 1, 2}};
    }
    if (differentDay) {
        if (item < 0 || item > 1)
            return {};
        // The other way round: item 1 goes into the night sets of both week parts, (1, 2) and (2,
        // 2).
        return {{1, item + 1}, {2, item + 1}};
    }
    return {{1, 1}};
}

// ------------------------------------------------------------------ pictures

std::vector<GraphLine> BasementTempGraph(Basement_Value_Class& v, int cmin, int cmax)
{
    std::vector<GraphLine> lines;
    // Has to run before the extremes and the curve values are read below, or the picture would
    // show the set as it was before the latest edit.
    v.SetTempCurve();
    const double xs = classScale(cmin, cmax);
    auto x = [&](double c) { return (c - cmin) / xs; };
    const double r = double(v.SetTemp_Max - v.SetTemp_Min);  // in single precision
    // A range of 0 would make the scale below 0 and the heights undefined. The negated test sends
    // a NaN range this way too.
    if (!(r > FlatRange)) {
        lines.push_back({0, FlatY, GraphWidth, FlatY, Black, 2});
        return lines;
    }
    // Degrees per user unit: a range of 7.35 °C gives 0.01, so a temperature 2 °C above the
    // minimum is drawn at 200 + 300 = 500.
    const double s = r / BandHeight;
    const double tMin = v.SetTemp_Min;
    auto y = [&](double t) { return (t - tMin) / s + BandBottom; };
    // Thin lines at every 5 come first, then thick ones at every 10 on top. The grid runs from -50
    // to 50 whatever the classes and the temperature range are, so lines can get coordinates
    // outside the picture; nothing is clipped here.
    for (int step : {5, 10}) {
        const int width = step == 5 ? 1 : 2;
        for (int t = -50; t <= 50; t += step)
            lines.push_back({0, y(t), GraphWidth, y(t), GridColor, width});
        for (int c = -50; c <= 50; c += step)
            lines.push_back({x(c), 0, x(c), GraphHeight, GridColor, width});
    }
    // Added after the grid and before the curve, so the zero lines cover the grid and the curve
    // covers both.
    lines.push_back({0, y(0), GraphWidth, y(0), ZeroColor, 1});
    lines.push_back({x(0), 0, x(0), GraphHeight, ZeroColor, 1});
    // The curve starts at its own first point, so the first segment has no length and a climate of
    // one class still gives one line.
    double xp = 0, yp = y(v.SetTemp(cmin));
    for (int c = cmin; c <= cmax; ++c) {
        const double xc = x(c), yc = y(v.SetTemp(c));
        lines.push_back({xp, yp, xc, yc, Black, 2});
        xp = xc;
        yp = yc;
    }
    return lines;
}

namespace {

// Draws valueOf(c) with bottom at y = 300 and s units of value per user unit. The caller must pass
// an s other than 0, which the callers ensure by drawing only when the range exceeds FlatRange.
template <typename Of>
void addCurve(std::vector<GraphLine>& lines, int cmin, int cmax, double xs, double bottom, double s, Of valueOf,
              std::uint32_t color)
{
    auto y = [&](double v) { return (v - bottom) / s + BandBottom; };
    double xp = 0, yp = y(valueOf(cmin));
    for (int c = cmin; c <= cmax; ++c) {
        const double xc = (c - cmin) / xs, yc = y(valueOf(c));
        lines.push_back({xp, yp, xc, yc, color, 2});
        xp = xc;
        yp = yc;
    }
}

}  // namespace

FloorHeatGraph DrawFloorHeatGraph(BuildingSheild_Class& sheild, Period p, int cmin, int cmax, float groundTemp,
                                  const QLocale& locale, const Texts& texts)
{
    FloorHeatGraph g;
    const double xs = classScale(cmin, cmax);
    BaseOfBuilding_Class& base = sheild.Base;
    // Stored before the class loop, so the temperature is in the record when TempOfBasement runs.
    base.GroundTemp_NoFloorHeat_Fix = groundTemp;
    {
        Basement_Value_Class& bv = base.Basement.Value(p.week, p.day);
        Floorheat_Value_Class& fv = base.FloorHeat.Value(p.week, p.day);
        // The calculation raises the design floor temperature from 0 to the highest media temperature
        // it needs; without floor heating it computes none, and the entered value must stay.
        if (fv.FloorTemp_HighAuto == 1 && base.FloorHeat.Enabled == 1)
            fv.FloorTemp_High = 0;
        // Start values beyond any real figure, so the first class replaces both the highest and
        // the lowest.
        bv.IndoorTemp_Max = fv.MediaTemp_Max = fv.HeatingPower_Max = -1e25f;
        bv.IndoorTemp_Min = fv.MediaTemp_Min = fv.HeatingPower_Min = 1e25f;
    }
    for (int c = cmin; c <= cmax; ++c) {
        // Media temperature and power are read for a class only after this call has run for it.
        // The value sets are looked up again after the call, so no reference is held across it.
        const float t = sheild.TempOfBasement(p.week, p.day, c);
        Basement_Value_Class& bv = base.Basement.Value(p.week, p.day);
        Floorheat_Value_Class& fv = base.FloorHeat.Value(p.week, p.day);
        bv.indoortemp(c) = t;
        auto extremes = [](float v, float& mx, float& mn) {
            // Two separate tests, because the first value must set both extremes; with an else the
            // lowest would keep its start value on a steadily rising curve.
            if (mx < v)
                mx = v;
            if (mn > v)
                mn = v;
        };
        extremes(bv.indoortemp(c), bv.IndoorTemp_Max, bv.IndoorTemp_Min);
        extremes(fv.MediaTemp(c), fv.MediaTemp_Max, fv.MediaTemp_Min);
        extremes(fv.HeatingPower(c), fv.HeatingPower_Max, fv.HeatingPower_Min);
    }
    Basement_Value_Class& bv = base.Basement.Value(p.week, p.day);
    Floorheat_Value_Class& fv = base.FloorHeat.Value(p.week, p.day);
    auto f1 = [&locale](double v) { return Format(v, QStringLiteral("0.0"), locale); };

    // Without a basement the first caption stays empty and no curve is added, but the temperatures
    // have been stored all the same.
    g.basementShown = base.Basement.Enabled != 0;
    if (g.basementShown) {
        const float r = bv.IndoorTemp_Max - bv.IndoorTemp_Min;
        if (r > FlatRange) {
            g.caption[0] = texts.Strings(TextBasementMax) + f1(bv.IndoorTemp_Max) + QStringLiteral("°C Min=") +
                           f1(bv.IndoorTemp_Min) + QStringLiteral("°C ");
            addCurve(g.lines, cmin, cmax, xs, bv.IndoorTemp_Min, r / BandHeight,
                     [&bv](int c) { return double(bv.indoortemp(c)); }, BasementCurveColor);
        } else {
            // An almost constant temperature is told in words only; no line is added for it.
            g.caption[0] =
                texts.Strings(TextBasementConstant) + f1(bv.IndoorTemp_Max) + QStringLiteral("°C ") + texts.Strings(TextNoGraph);
        }
    }
    // The caption gives the extremes of the media temperature itself, while the curve below is
    // scaled by the design floor temperatures.
    const float rm = fv.MediaTemp_Max - fv.MediaTemp_Min;
    if (rm > FlatRange)
        g.caption[1] = texts.Strings(TextMediaMax) + f1(fv.MediaTemp_Max) + QStringLiteral("°C Min=") +
                       f1(fv.MediaTemp_Min) + QStringLiteral("°C ");
    else
        g.caption[1] = texts.Strings(TextMediaConstant) + f1(fv.MediaTemp_Max) + QStringLiteral("°C");
    // Read after the loop, because the calculation may have raised FloorTemp_High for any class.
    // From 20 to 34.7 °C the scale is 14.7 / 735 = 0.02, so a media temperature of 30 °C is drawn
    // at 10 / 0.02 + 300 = 800.
    const float rf = fv.FloorTemp_High - fv.FloorTemp_Low;
    if (rf > FlatRange)
        addCurve(g.lines, cmin, cmax, xs, fv.FloorTemp_Low, rf / BandHeight,
                 [&fv](int c) { return double(fv.MediaTemp(c)); }, MediaCurveColor);
    else
        g.lines.push_back({0, BandBottom, GraphWidth, BandBottom, MediaCurveColor, 2});
    // The power curve has a scale of its own, so its height in the picture cannot be compared with
    // the temperature curves.
    const float rp = fv.HeatingPower_Max - fv.HeatingPower_Min;
    if (rp > FlatRange) {
        g.caption[2] = texts.Strings(TextPowerMax) + FKM_Format(fv.HeatingPower_Max, locale) +
                       QStringLiteral("W Min=") + FKM_Format(fv.HeatingPower_Min, locale) + QStringLiteral("W ");
        addCurve(g.lines, cmin, cmax, xs, fv.HeatingPower_Min, rp / BandHeight,
                 [&fv](int c) { return double(fv.HeatingPower(c)); }, PowerCurveColor);
    } else {
        g.caption[2] = texts.Strings(TextPowerConstant) + FKM_Format(fv.HeatingPower_Max, locale) +
                       QStringLiteral("W ") + texts.Strings(TextNoGraph);
    }
    return g;
}

QString FKM_Format(double v, const QLocale& locale)
{
    // The limits are tested from the largest down and are exclusive: 12000000 gives 12M and 2500
    // gives 2.5k, but exactly 1000 is still written as 1000 and 10000 as 10.0k. Negative values
    // pass all the limits and get one decimal without a letter, however large they are.
    if (v > 10000000)
        return Format(v / 1000000, QStringLiteral("0"), locale) + QLatin1Char('M');
    if (v > 1000000)
        return Format(v / 1000000, QStringLiteral("0.0"), locale) + QLatin1Char('M');
    if (v > 10000)
        return Format(v / 1000, QStringLiteral("0"), locale) + QLatin1Char('k');
    if (v > 1000)
        return Format(v / 1000, QStringLiteral("0.0"), locale) + QLatin1Char('k');
    if (v > 100)
        return Format(v, QStringLiteral("0"), locale);
    return Format(v, QStringLiteral("0.0"), locale);
}

}  // namespace kr7::envelope
