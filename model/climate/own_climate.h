// Own climates: a climate made from the current one by a changed mean outdoor temperature, a climate
// generated from monthly (or yearly) mean temperatures with their spreads, and user-set outdoor
// temperature levels of the day and the night part.
//
// They work on the climate tables the calculation reads (ClimateTables): the class hours Kv_ClassHours
// (day part 1..2, series 1 the real and 2..5 the smoothed outdoor temperatures, class -100..100 standing
// for class/2 °C) and the extreme temperatures Kv_DurationCurves (curve 0 highest day, 1 highest night,
// 2 lowest day, 3 lowest night, °C, rows 0..40). The copies as read from the climate file
// (Kv_ClassHoursCopy, Kv_DurationCurvesCopy) are only read, so every change starts from the climate as
// read and reading a climate file again undoes it. A window edits a copy of the tables and hands it back
// whole when the user confirms.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

struct ClimateTables;

// ---------------------------------------------------------------------------------------------------
// Generation from monthly values.

// How a month (or the year) is described: 0 mean only, 1 mean with one spread for day and night, 2 mean
// with a spread each, 3 maxima and minima.
enum class GenerationMethod : int { MeanOnly = 0, OneSpread = 1, TwoSpreads = 2, MaxMin = 3 };

// The built-in standard climate: per month (1..12) day mean, night mean and spread, °C.
struct StandardMonth {
    const char* dayMean;
    const char* nightMean;
    const char* spread;
};
extern const std::array<StandardMonth, 12> StandardMonthClimate;

// Days of the months 1..12 (no leap day).
extern const std::array<int, 12> MonthDays;

// The extremes of a generated climate and the range the drawings use.
struct GeneratedExtremes {
    float highestDay = -999.0f, lowestDay = 999.0f;
    float highestNight = -999.0f, lowestNight = 999.0f;
    float dayTotal = 0.0f, nightTotal = 0.0f;
    float low = -30.0f, high = 30.0f;
};

class ClimateGenerator {
public:
    ClimateGenerator();

    // The monthly values (value 1..10, month -5..12): values 1..4 of months 1..12 are the four input
    // columns of the month rows.
    Array<float, 2> MonthValues;
    // Weight of each class in the distribution last made for a month (part 0 day / 1 night, month 0..12).
    Array<float, 3> MonthClassWeights;

    // Replaces the day and night hours (series 1..5) by those of the twelve months of MonthValues.
    GeneratedExtremes Generate(ClimateTables& tables, GenerationMethod method);

    // The yearly description: mean and spread (or maximum and minimum) of the day and the night part and
    // their hours in a year. Replaces the day and night hours (series 1..5).
    struct Simple {
        float dayMean = 0, nightMean = 0, daySpread = 0, nightSpread = 0;
        float dayMin = 0, nightMin = 0, dayMax = 0, nightMax = 0;
        double dayHours = 3650, nightHours = 5110;
    };
    // maxMin false: mean and spread given, minimum and maximum derived; true: the reverse.
    GeneratedExtremes GenerateSimple(ClimateTables& tables, Simple& values, bool maxMin);

    // Adds the hours of month m (1..12) with n days.
    void SetMD(ClimateTables& tables, GenerationMethod method, int m, int n);

    // The distribution of one part: the hours H spread over mean ± spread with the weight of a sine arch
    // cubed, added to day part d of series 1..5; the weights go to MonthClassWeights(part, month).
    void Distribute(ClimateTables& tables, float mean, float spread, double H, int d, int part, int month,
                    bool sharesInDouble);
    // All hours H into the class of the mean (day part d, series 1..5).
    static void MeanOnly(ClimateTables& tables, float mean, double H, int d);

    // Extremes and totals of the generated hours; writes the extreme curves (every row 0..40).
    static GeneratedExtremes Extremes(ClimateTables& tables);

private:
    static void clear(ClimateTables& tables);
};

// What the own-climate editor keeps for the run (not stored in the project file): the kind of the
// current climate (0 as read, 1 mean changed, 10..13 generated from monthly values by method 0..3) and
// the monthly values of the last generated climate (values 1..4 of months 1..12).
struct OwnClimateState {
    std::int16_t Kv_OwnClimateMode = 0;
    Array<float, 2> Kv_OwnMonthValues{{1, 10}, {-5, 12}};
};

// The names and climate numbers of an own climate.
inline constexpr std::int32_t MeanChangedSiteNr = -99;
inline std::int32_t GeneratedSiteNr(GenerationMethod m) { return -910 - int(m); }
QString GeneratedClimateName(GenerationMethod m);

// ---------------------------------------------------------------------------------------------------
// Changed mean temperature.

enum class MeanChangeOutcome { Restored, Changed, TooHigh, TooLow };

// Moves the climate as read (the copies) by dT °C: by whole half-degree classes, then the remaining
// error of the mean is spread out in two sine-shaped passes so that the mean of the hours lands on
// averageTemperature + dT. The extremes move by dT; Kv_ClimateAdjust(0) takes dT. A dT of 0 restores
// the climate as read. A change that would carry hours beyond the ends of the class table is refused
// (TooHigh, TooLow) and changes nothing. The mean of series 1 (day and night) of the climate as read is
// averageTemperature.
MeanChangeOutcome ChangeMeanTemperature(ClimateTables& tables, float averageTemperature, float dT);

// Mean temperature of the hours of series 1 (day and night parts), or 0 for an empty table.
float MeanOfHours(const Array<std::int16_t, 3>& hours);

// ---------------------------------------------------------------------------------------------------
// User-set outdoor temperature levels.

// Kind of temperature: the smoothed (fictitious) series 2..5 or the real series 1.
enum class CurveKind : int { Fictitious = 1, Real = 2 };

// The whole part (1 day, 2 night) at one temperature: all its hours of the year (3650 or 5110) in the
// class of T. For the fictitious kind also the part's highest and lowest extreme temperature become T.
void SetOneLevel(ClimateTables& tables, int part, CurveKind kind, float T);

// Every hour of the part below T moves up into the class of T. For the fictitious kind the part's lowest
// extreme temperature becomes T.
void SetLowerLimit(ClimateTables& tables, int part, CurveKind kind, float T);

// A duration curve as the diagram draws it: the cumulative share in % up to and including each class,
// and the lowest and highest class with hours (lowest > highest when the part holds no hours).
struct DurationCurve {
    Array<float, 1> share{{-100, 100}};
    int lowest = 101;
    int highest = -101;
};
// The curve of day part `part` and the series of the kind (the fictitious kind shows series 2).
DurationCurve DurationCurveOf(const ClimateTables& tables, int part, CurveKind kind);

// The class of a temperature: 2·T rounded to the nearest whole number, halves to the even one.
int TemperatureClass(double T);

}  // namespace kr7
