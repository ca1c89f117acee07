// The figures behind the ground windows (slab on ground, basement walls, the basement as a zone of its
// own and floor heating): the split of the ground into a ground side and an outdoor-air side, the
// periods a value-set editor offers and stores into, the merging of value sets when a variation is
// switched off, and the two curve pictures. Headless: the windows only show what these give.
#pragma once

#include "core/base/array.h"
#include "model/envelope/building_sheild.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QLocale;

namespace kr7 {
class Texts;
}

namespace kr7::envelope {

// ------------------------------------------------------------------ the ground split

// The ground as the calculation sees it: slab and basement walls together.
struct GroundSplit {
    float area = 0;      // slab and basement walls, m²
    float meanU = 0;     // area-weighted mean U-value, W/(m²·°C)
    float airShare = 0;  // share of the heat-loss coefficient that goes to outdoor air, 0..1
};

// The slab counts with the share AirInfluence on the outdoor-air side and the rest on the ground side.
// The basement walls above ground (Basement.Outdoor) lie against outdoor air and count on the air side;
// the walls below ground (Basement.Ground) count on the ground side.
GroundSplit SplitGround(const BaseOfBuilding_Class& base);

// What the user entered in a ground window's main area.
struct GroundEntries {
    float slabArea = 0, slabUval = 0, groundTemp = 0, airInfluence = 0;
    float aboveArea = 0, aboveUval = 0;  // basement walls above ground
    float belowArea = 0, belowUval = 0;  // basement walls below ground
    std::int16_t floorHeat = 0;          // check-box values 0 or 1
    std::int16_t basementZone = 0;
    // The slab-on-ground window's "Källare"; nothing for a window without it, which leaves the flag as it is.
    std::optional<std::int16_t> basement;
};

// The working values of the construction window that the ground windows hand back.
struct GroundWorkingValues {
    Array<float, 1>& Kr_BaseEdit;        // 0..4: area, mean U, U used by the summaries, temperature below
    Array<float, 1>& Kr_CellarWallEdit;  // 0..3: area above, area below, U above, U below ground
    float& Kr_BaseFloor_AirInfluenceEdit;
};

// The ground record as the project calculates with it. The calculation reads the working values (the
// ground's area, mean U-value and temperature, its outdoor share and the basement walls); a record that
// holds no ground at all while the working values do (an envelope that never held the ground, as in a
// project whose ground came from standard values or an older file) is filled from them: the walls as
// they are, the slab as the rest of the area and of the loss factor, the slab's outdoor part as the
// rest of the outdoor share. True when the record was filled.
bool GroundFromWorkingValues(BaseOfBuilding_Class& base, GroundWorkingValues working);

// A slab U-value worked out outside the ground windows (the slab U-value calculator) goes into the
// ground record's slab, and the working values follow it as the ground windows' OK would leave them, so
// that those windows show the value the project calculates with.
void PutSlabUValue(BaseOfBuilding_Class& base, GroundWorkingValues working, float uValue);

// Stores the entries into the ground record and the working values, derives the ground's total area,
// mean U-value and outdoor share, and tells whether the ground changed compared with `loaded`, the
// ground as the window received it. A basement that is switched off (entries.basement 0) has no walls.
// A change is a value that moved more than 0.01, a switch that moved, or a stored value of the
// basement and floor-heating settings that differs.
bool StoreGroundEntries(const GroundEntries& entries, const BaseOfBuilding_Class& loaded, BaseOfBuilding_Class& base,
                        GroundWorkingValues working);

// Whether storing the entries into `base` would leave every derived value finite: the ground's total
// area, mean U-value and outdoor share, and the conductances U × A of the basement walls, the basement's
// own slab and its surface towards the building's zone. Stores nothing.
bool GroundEntriesFit(const GroundEntries& entries, const BaseOfBuilding_Class& loaded,
                      const BaseOfBuilding_Class& base);

// The stored bytes of the basement's and floor heating's settings (value sets, zone surface, own slab,
// heating values), without the walls and switches that the main area edits.
QByteArray SettingsBytes(const BaseOfBuilding_Class& base);

// ------------------------------------------------------------------ periods of the value sets

struct Period {
    int week = 1;  // 1 weekdays (or all days), 2 weekends and holidays
    int day = 1;   // 1 daytime (or the whole day), 2 night
    friend bool operator==(const Period&, const Period&) = default;
};

// The language texts of the period list for the two variation boxes; empty when the list is hidden
// and holds the one entry "All tid".
std::vector<int> PeriodListTexts(bool differentWeek, bool differentDay);

// The period that entry `item` of the list stands for, and the caption naming it; nothing for an entry
// the list does not offer.
struct ChosenPeriod {
    Period period;
    int captionText = 0;  // the language text of the caption; 0 for none
};
std::optional<ChosenPeriod> ChoosePeriod(bool differentWeek, bool differentDay, int item);

// The value sets an edit of entry `item` is stored into, in order; empty for an entry the list does
// not offer. The record's own selection rule folds the pairs of an undivided dimension together.
std::vector<Period> StoredPeriods(bool differentWeek, bool differentDay, int item);

// Switching a variation off merges its value sets: `keepFirst` (the answer yes) gives the night or
// weekend sets the daytime or weekday values, otherwise the other way round. Call it while the record's
// flag is still set.
template <typename Record>
void MergeValueSets(Record& record, bool dayVariation, bool keepFirst)
{
    auto copy = [&record](Period to, Period from) {
        auto source = record.Value(from.week, from.day);
        record.Value(to.week, to.day).CopyOf(source);
    };
    if (dayVariation) {
        if (keepFirst) {
            copy({1, 2}, {1, 1});
            copy({2, 2}, {2, 1});
        } else {
            copy({1, 1}, {1, 2});
            copy({2, 1}, {2, 2});
        }
    } else if (keepFirst) {
        copy({2, 1}, {1, 1});
        copy({2, 2}, {1, 2});
    } else {
        copy({1, 1}, {2, 1});
        copy({1, 2}, {2, 2});
    }
}

// ------------------------------------------------------------------ the curve pictures

// Both pictures are 2415 × 1335 user units, y upwards; a curve uses the band y = 300..1035.
inline constexpr double GraphWidth = 2415;
inline constexpr double GraphHeight = 1335;

struct GraphLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t color = 0;  // blue × 65536 + green × 256 + red
    int width = 1;
};

// The basement set temperature of one value set over the climate's classes cmin..cmax: grid, zero
// lines and curve, or one flat line when the temperature hardly varies. Recomputes the set's curve.
std::vector<GraphLine> BasementTempGraph(Basement_Value_Class& values, int cmin, int cmax);

// The floor-heating picture of one period: basement temperature, media temperature and floor-heating
// power over the classes cmin..cmax, with the legend captions. Stores the basement temperatures and
// the extremes into the value sets (and, with FloorTemp_HighAuto, the design floor temperature).
struct FloorHeatGraph {
    std::vector<GraphLine> lines;
    QString caption[3];       // basement temperature, media temperature, power
    bool basementShown = false;
};
// Curve colours: the legend labels' text colours.
inline constexpr std::uint32_t BasementCurveColor = 192;           // RGB 192, 0, 0
inline constexpr std::uint32_t MediaCurveColor = 128u * 65536u;    // RGB 0, 0, 128
inline constexpr std::uint32_t PowerCurveColor = 128u * 256u;      // RGB 0, 128, 0
FloorHeatGraph DrawFloorHeatGraph(BuildingSheild_Class& sheild, Period period, int cmin, int cmax, float groundTemp,
                                  const QLocale& locale, const Texts& texts);

// A power in W as a short text with a magnitude letter ("12M", "2.5k", "150", "-300.0").
QString FKM_Format(double value, const QLocale& locale);

}  // namespace kr7::envelope
