// Labels of the units in which results are shown, and the conversion of per-m² results into them. Results are
// computed per m² of floor (power W/m², energy Wh/m²); the user chooses a power unit (index 0..5: W/m², kW/m²,
// W, kW, MW, GW) and an energy unit (index 0..7: Wh/m², kWh/m², MWh/m², GWh/m², Wh, kWh, MWh, GWh). A
// whole-building unit multiplies by the floor area at the moment of the conversion. An index outside the
// table gives "???" labels and the value 0, so that a wrong setting shows on screen instead of stopping a
// print. A separate list labels the air-flow units of the ventilation windows.
#pragma once

#include "core/base/texts.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

QString PowerSortText(std::int32_t index);
// The energy label followed directly by the year word ("kWh/m²,Year"); "???" alone for an unknown index.
QString EnergySortText(std::int32_t index, const QString& yearWord);
// The text followed by the per-unit suffix ("/W", "/kW", ...): a price or factor per unit.
QString PerPowerSortText(const QString& text, std::int32_t index);
QString PerEnergySortText(const QString& text, std::int32_t index);
// The text followed by "/m²" for a per-m² unit, unchanged for a whole-building unit, "/???" otherwise.
QString PowerSortAreaText(const QString& text, std::int32_t index);
QString EnergySortAreaText(const QString& text, std::int32_t index);
// A value in W/m² (Wh/m²) in the chosen unit, with the floor area `totalArea` in m² (`Kr_Totalyta`).
float PowerSortValue(double value, std::int32_t index, float totalArea);
float EnergySortValue(double value, std::int32_t index, float totalArea);

// The air-flow label of index 0..11; index 9 is "% " and language text 3850; an unknown index gives
// "<Class:AirFlow Unknown sort:" + index + ">".
QString AirFlowSortText(std::int16_t index, const Texts& texts);

// Air flows are held in l/s per m² of floor; the windows show each flow in one of twelve display units
// (the index of AirFlowSortText, the "sort"). The whole-building units take the floor area `area` (m²),
// 1/h the building volume `volume` (m³), % the reference flow `reference` (l/s m²). A division by a zero
// area, volume or reference gives 0 and an overflowing one ±1e25; a sort outside 0..11 leaves the number
// as it is. Every conversion uses the same cubic-foot factor, so that a flow converted to a unit and back
// is the flow it was.
inline constexpr double CfmPerLitrePerSecond = 2.119;   // 60 s × 0.035315 ft³ per litre
inline constexpr double FeetPerMetre = 3.28;

// The display-unit value of the internal flow q, and the internal flow of a display-unit value, in
// double precision.
double AirFlowToUnitExact(double q, int sort, double area, double volume, double reference);
double AirFlowFromUnitExact(double value, int sort, double area, double volume, double reference);

// The same as Singles. A result beyond Single raises OverflowError.
float AirFlowToUnit(double q, std::int16_t sort, double area, double volume, double reference);
float AirFlowFromUnit(std::int16_t sort, double value, double area, double volume, double reference);

// An air flow entered as text in display unit `sort`: the text is read with either decimal sign, only its
// leading number counts and a text without one is 0; the number is held as a Single, as the entry boxes
// hold it, then converted. A number or result beyond Single raises OverflowError.
float AirFlowTextFromUnit(const QString& text, std::int16_t sort, double area, double volume, double reference);

// A value in one display unit in another, through the internal unit; the same references serve both steps.
float AirFlowUnitToUnit(std::int16_t fromSort, std::int16_t toSort, double value, double area, double volume,
                        double reference);

// The text, in the general number format, of the internal flow in a display unit.
QString AirFlowToUnitText(std::int16_t sort, double q, double area, double volume, double reference,
                          const QLocale& locale = QLocale::system());

// The optional references of the conversions: -99 (exactly) stands for a missing one, which becomes the
// project's floor area, the project's volume, and 1 for the reference flow.
inline constexpr float MissingAirFlowReference = -99.0f;
struct AirFlowReferences {
    float area = MissingAirFlowReference;
    float volume = MissingAirFlowReference;
    float reference = MissingAirFlowReference;
    // The references with the missing ones taken from the project (`Kr_Totalyta`, `Kr_VOLYM`).
    AirFlowReferences resolved(float projectArea, float projectVolume) const;
};
float AirFlowFromUnitOpt(std::int16_t sort, double value, const AirFlowReferences& refs, float projectArea,
                         float projectVolume);
// The text of the internal flow in a display unit; sort 0 and a sort outside 1..11 give the text of the
// value itself.
QString AirFlowToUnitTextOpt(std::int16_t sort, double q, const AirFlowReferences& refs, float projectArea,
                             float projectVolume, const QLocale& locale = QLocale::system());

// The text of a value rounded to `digits` significant digits (halves toward plus infinity, also for
// negative values), held as a Single, in the general number format: 1250 with 2 digits is "1300", -1250
// is "-1200", 0 is "0".
QString SignificantStr(float value, int digits, const QLocale& locale = QLocale::system());
// The same in the plain number form (no thousands separator) with the given decimal sign, as the program
// writes flow texts in the user's decimal format; an empty sign is a point.
QString SignificantStr(float value, int digits, const QString& decimalSign);

// The unit routines bound to the live settings: a routine called without an index reads the current choice
// (`StaplesPropPSort`, `StaplesPropESort`) at the call, and every conversion reads the current floor area.
class ResultUnits {
public:
    struct Source {
        std::function<std::int32_t()> powerSort;   // StaplesPropPSort of the settings
        std::function<std::int32_t()> energySort;  // StaplesPropESort of the settings
        std::function<float()> totalArea;          // Kr_Totalyta of the project
        std::function<QString()> yearWord;         // YearWord of the language
    };
    explicit ResultUnits(Source source) : source_(std::move(source)) {}

    QString PowerSortText(std::optional<std::int32_t> index = {}) const;
    QString EnergySortText(std::optional<std::int32_t> index = {}) const;
    QString PerPowerSortText(const QString& text, std::optional<std::int32_t> index = {}) const;
    QString PerEnergySortText(const QString& text, std::optional<std::int32_t> index = {}) const;
    QString PowerSortAreaText(const QString& text, std::optional<std::int32_t> index = {}) const;
    QString EnergySortAreaText(const QString& text, std::optional<std::int32_t> index = {}) const;
    float PowerSortValue(double value, std::optional<std::int32_t> index = {}) const;
    float EnergySortValue(double value, std::optional<std::int32_t> index = {}) const;

private:
    std::int32_t power(std::optional<std::int32_t> index) const { return index ? *index : source_.powerSort(); }
    std::int32_t energy(std::optional<std::int32_t> index) const { return index ? *index : source_.energySort(); }
    Source source_;
};

}  // namespace kr7
