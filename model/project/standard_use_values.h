// The arithmetic of the standard input values window: persons from the number of apartments of each
// size by a statistical source, their heat per m² of floor in the day part and the night part, the
// standard use values for indoor temperature and hot water, person heat by activity, and the window
// values of a reference row, and how each goes into the project.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kr7 {

class ProjectModel;

namespace standard_use {

// Occupancy sources and apartment sizes of the persons-per-apartment table.
inline constexpr int SourceCount = 5;
inline constexpr int SizeCount = 7;
// Persons per apartment of size row `size` by source `source`; nothing where the source gives none.
std::optional<double> PersonsPerApartment(int source, int size);

// A person gives off 80 W and is at home 14 hours a day; day and night parts are 12 hours each.
inline constexpr float HeatPerPersonW = 80.0f;
inline constexpr float PresenceHours = 14.0f;

struct PersonHeat {
    float dayWh = 0;          // the persons' heat per day, Wh
    double houseW = 0;        // its mean over the day, W
    double dayPerM2 = 0;      // W per m² of floor in the day part
    double nightPerM2 = 0;    // and in the night part
};
// The heat of `persons` (the sum of the rows as shown, two decimals) with the day and night shares of
// presence in %, over the floor area in m². Without a floor area the per-m² values are 0.
PersonHeat PersonHeatOf(double persons, double dayShare, double nightShare, double floorArea);

// Puts the day and night person heat per m² into the persons load of every room type, both day types
// and both seasons, with diversity factors 1.
void ApplyPersonHeat(ProjectModel& project, float day, float night);

// Standard use values of the one standard offered (SVEBY, rental housing): lowest indoor temperature
// °C, hot water kWh/m², saving by individual metering %, share of the hot water's heat that warms the
// building %.
inline constexpr float StandardIndoorTemperature = 21.0f;
inline constexpr float StandardHotWater = 25.0f;
inline constexpr float StandardMeteringSaving = 20.0f;
inline constexpr float StandardHotWaterHeatShare = 20.0f;
// The lowest allowed indoor temperature of both day types and both day parts.
void ApplyIndoorTemperature(ProjectModel& project, float temperature);
// The hot-water energy: the standard value when `standard`, then less the metering saving when `metering`.
void ApplyHotWater(ProjectModel& project, bool standard, bool metering);

// The value of a reference-list text: a number, or the middle of a range "a-b"; either decimal sign;
// the leading number of each part counts and a text without one reads 0.
double ReferenceValue(const QString& text);

// Person heat per m² of floor from the heat of one person and the floor area per person (0 when there
// is no area per person), or, for a project that counts persons per zone, the persons of the room type:
// floor area x share % / 100 x heat per m² / heat per person (0 without a heat per person).
double PersonHeatPerM2(double heatPerPerson, double areaPerPerson);
double PersonsPerZone(double heatPerM2, double floorArea, double sharePercent, double heatPerPerson);

// The facade (0..3 south, east, west, north) or roof (4) whose window U-value or solar factor is set.
void ApplyWindowValue(ProjectModel& project, int target, bool uValue, float value);

}  // namespace standard_use
}  // namespace kr7
