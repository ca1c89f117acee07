// Labels of the units in which results are shown, and the conversion of per-m² results into them. Results are
// computed per m² of floor (power W/m², energy Wh/m²); the user chooses a power unit (index 0..5: W/m², kW/m²,
// W, kW, MW, GW) and an energy unit (index 0..7: Wh/m², kWh/m², MWh/m², GWh/m², Wh, kWh, MWh, GWh). A
// whole-building unit multiplies by the floor area at the moment of the conversion. An index outside the
// table gives "???" labels and the value 0, so that a wrong setting shows on screen instead of stopping a
// print. A separate list labels the air-flow units of the ventilation windows.
#pragma once

#include "core/base/texts.h"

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

// An air flow entered in display unit `sort` (the index of AirFlowSortText) as l/s per m² of floor, the
// unit the calculation uses. The text is read with either decimal sign, only its leading number counts
// and a text without one is 0. The whole-building units divide by the floor area `area` (m²), 1/h
// takes the volume `volume` (m³), % takes the reference flow `reference` (l/s m²); a divisor of 0 gives
// 0 and a sort outside 0..11 gives the number unchanged. A number or result beyond Single raises
// OverflowError.
float AirFlowTextFromUnit(const QString& text, std::int16_t sort, double area, double volume, double reference);

// A flow in l/s per m² of floor in display unit `sort`, the inverse of AirFlowTextFromUnit: a divisor of 0
// gives 0 and a sort outside 0..11 gives the flow unchanged. A result beyond Single raises OverflowError.
float AirFlowToUnit(double flow, std::int16_t sort, double area, double volume, double reference);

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
