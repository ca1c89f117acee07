// Statistics of the current climate that the climate data views show: degree hours and degree days for
// heating and cooling, and the temperature-distribution table of the Sveby view (design temperatures
// exceeded during a share of the time, or the hours at and beyond a temperature).
//
// They read the climate's class hours (day part 1..2, series 1 the real outdoor temperature, class
// -100..100 standing for class/2 °C) and never write them. All arithmetic is single precision, as the
// views have always shown these figures.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

class Texts;

// Degree hours of the day part and of the night part, °C·h; degree days are these divided by 24.
struct DegreeHours {
    float day = 0.0f;
    float night = 0.0f;
    float sum() const { return day + night; }
};

enum class DegreeKind : int { Heating = 0, Cooling = 1, Both = 2 };

// Degree hours of the whole year: heating counts the classes at or below `limit` and below `base`, cooling
// the classes at or above `limit` and above `base`. The counts are scaled to a year of 3650 day and 5110
// night hours. Nothing when the day or the night part holds no hours.
std::optional<DegreeHours> YearDegreeHours(const Array<std::int16_t, 3>& hours, float base, float limit,
                                           DegreeKind kind);

// Degree hours between two outdoor limits (°C, clamped to the table): heating counts classes below `base`,
// cooling above it, both adds the signed difference. The hours between the limits are weighted by the
// same year factors as the whole-year figures (3650 and 5110 over the part's hours of the year), so a
// narrower band gives fewer degree hours, never the band's share blown up to a whole year. Nothing when
// the lower limit lies above the upper one, or when the day or the night part holds no hours.
std::optional<DegreeHours> BandDegreeHours(const Array<std::int16_t, 3>& hours, float base, float upperLimit,
                                           float lowerLimit, DegreeKind kind);

// The upper table of the Sveby view for one part of the day (0 all hours, 1 day hours, 2 night hours).
struct SvebyStatsInput {
    int part = 0;
    // 0: the inputs are shares of the time in %; 1: they are temperatures in °C.
    int mode = 0;
    // Inputs of rows 1, 2, 3 (warm side) and 5, 6, 7 (cold side).
    std::array<float, 6> inputs{};
    // Highest, mean and lowest temperature of the chosen part (rows 0, 4 and 8), °C.
    float maxTemp = 0.0f;
    float meanTemp = 0.0f;
    float minTemp = 0.0f;
};

struct SvebyStats {
    float totalHours = 0.0f;
    // Rows 0..8: temperatures (°C) in the share mode; in the temperature mode rows 1..3 and 5..7 are hours.
    std::array<float, 9> rowValue{};
    // Per input: the hours that belong to it (the time beyond the design temperature in the share mode,
    // the counted hours in the temperature mode) and, in the temperature mode, their share of the part in %.
    std::array<float, 6> inputHours{};
    std::array<float, 6> inputShare{};
};

// Hours of class c in the chosen part of the day (series 1).
float PartHoursOfClass(const Array<std::int16_t, 3>& hours, int part, int c);

SvebyStats ComputeSvebyStats(const Array<std::int16_t, 3>& hours, const SvebyStatsInput& input);

// The time text of a number of hours: "35 timmar" up to a day, else "7 dagar (175 timmar)" with the
// words of the language.
QString SvebyTimeText(float hours, const Texts& texts, const QLocale& locale);

// Language texts of the Sveby view and its time texts.
inline constexpr int TextHoursWord = 8400;        // " timmar"
inline constexpr int TextDaysOpen = 8401;         // " dagar ("
inline constexpr int TextHoursClose = 8402;       // " timmar)"

}  // namespace kr7
