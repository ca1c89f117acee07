// How often the last calculation's outdoor temperature (plain or damped), indoor temperature and solar
// gain reach chosen levels: for five limits, the hours per year at or above each level (temperature
// mode), or the level reached or exceeded during the given hours (time mode), for the day part and the
// night part; and the hours above an indoor temperature that the bar chart of the indoor extremes draws.
// Everything is read from the run's per-class tables; nothing is computed about the building itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

struct RunTables;

// The value kinds: 0 outdoor temperature, 1 damped outdoor temperature, 2 indoor temperature, 3 solar
// gain through the windows per m² of floor.
enum class ExtremeKind : std::int16_t { Outdoor = 0, DampedOutdoor = 1, Indoor = 2, Solar = 3 };
// 0: the limits are hours and levels are found; 1: the limits are levels and hours are counted.
enum class ExtremeMode : std::int16_t { Time = 0, Level = 1 };

struct ExtremeRequest {
    ExtremeKind kind = ExtremeKind::Indoor;
    ExtremeMode mode = ExtremeMode::Level;
    std::array<double, 5> limits{};
    // The day type the indoor temperature and the solar gain are read for (1 weekday, 2 holiday).
    std::int16_t USERDAY_I = 1;
    // Weekdays and holidays have settings of their own (the internal gains or the climate-control system).
    bool dayTypesApart = false;
};

struct ExtremeValues {
    // Highest and lowest value of the day part and of the night part, one decimal rounded down.
    std::array<double, 2> dayHighLow{}, nightHighLow{};
    // The result per limit: hours, or a level with one decimal rounded down.
    std::array<double, 5> day{}, night{};
    // Indoor temperature in level mode with the day types apart: the hours of the weekday and the
    // holiday shown beside the totals (which are then their sums).
    bool perDayType = false;
    std::array<double, 5> dayWeekday{}, dayHoliday{}, nightWeekday{}, nightHoliday{};
};

// True when the run has hours to count in both day parts (a calculation has run).
bool HasExtremeHours(const RunTables& t);

// The figures of the extreme-value panel. Nothing when no calculation has run (no hours in a day part)
// or a limit lies outside what the tables can count (its doubled level beyond a 16-bit class).
std::optional<ExtremeValues> ComputeExtremeValues(const RunTables& t, const ExtremeRequest& request);

// Hours per year in which the indoor temperature of the day type (1, 2) in the day part (1, 2) is above
// the limit (°C): the damped hours of every class whose indoor temperature lies strictly above it,
// added up and rounded once. With `weekShareOf` (0 weekday, 1 holiday) the total is that day type's
// share of the week, 5/7 or 2/7, rounded.
std::int32_t SetHr(const RunTables& t, std::int16_t dayPart, float limit, std::int16_t dayType,
                   std::optional<std::int16_t> weekShareOf = {});

// The hour axis of the indoor extremes' bar chart for the largest total it must hold.
struct ExtremeChartScale {
    double YS = 100;
    double major = 10;
    double minor = 1;
};
ExtremeChartScale ExtremeChartScaleFor(double top);

}  // namespace kr7
