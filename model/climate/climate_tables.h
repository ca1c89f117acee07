// The climate tables the calculation works from, and the readers of the climate-file formats that fill
// them: the binary climate file (numbered *.CLM files with a header, the six old *.klm site files without
// one) and its side files .sta (hours by month) and .hum (hours by humidity).
//
// Binary climate file, little-endian. The header (numbered files only) is read by
// ClimateClass::LoadFromFile. The body is 4720 bytes:
//
//   offset  size  content
//   0       8     two 4-byte head values, carried unchanged (Kv_ClimateFileHead)
//   8       4020  for each class -100..100: day hours of groups 1..5, then night hours of groups 1..5
//   4028    328   41 rows of four Integers a, b, c, d in tenths of a degree: curves 0, 2, 1, 3
//   4356    2     first check marker 1111
//   4358    360   solar block: component 1..2, direction 0..4, parameter -4..4 (fastest), Single
//   4718    2     second check marker 2222
//
// An optional tail follows: 20061 and a solar block (variant 1), then 20062 and a solar block (variant 3);
// or 20101, the two regulation zones (2006 and 2008 divisions) and a closing 20101.
//
// Side file .sta: text, three blocks of 201 lines (classes -100..100); each line a label and then the
// columns 0 (year) and 1..12 (months), TAB-separated, "." as decimal sign.
// Side file .hum: text, a header line, then rows "temperature<TAB>hours at 0 %<TAB>...<TAB>hours at
// 100 %<TAB>"; every value followed by a TAB; "," or "." as decimal sign.
#pragma once

#include "core/base/array.h"
#include "model/climate/hour_sun.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace kr7 {


class BinaryFile;
class Prompt;

struct ClimateTables {
    ClimateTables();

    // Hours of the year per outdoor-temperature class (day part 0..2, group 0..12, class -100..100);
    // day part 1 day hours, 2 night hours; groups 1..5 the hour temperature and four smoothed ones.
    // This is the climate every calculation starts from (it copies the table into its own run tables
    // and never writes here). The readers fill it; the windows that change the climate (an own
    // climate, user-defined outdoor-temperature levels) change it in place, together with
    // Kv_DurationCurves, so that the next calculation uses the changed climate. The copies keep the
    // climate as it was read, which a change starts from again; the next read replaces both.
    Array<std::int16_t, 3> Kv_ClassHours;
    Array<std::int16_t, 3> Kv_ClassHoursCopy;
    // Four outdoor-temperature curves (curve 0..3, point 0..40), °C.
    Array<float, 2> Kv_DurationCurves;
    Array<float, 2> Kv_DurationCurvesCopy;
    // Solar curves (variant 1..3, component 1..2, direction 0..4, parameter -4..4).
    Array<float, 4> Kv_SolarCurves;
    // Variants supplied by the file: 10 variant 2 only, 11 variants 1 and 2, 111 all three.
    std::int16_t Kv_SolarCurveSet = 0;
    // The bit patterns of the first two body values.
    std::array<std::int32_t, 2> Kv_ClimateFileHead{};
    // Regulation climate zone of the climate by the 2006 and the 2008 division; 0 = none given.
    std::int16_t Kv_BBRZone2006 = 0;
    std::int16_t Kv_BBRZone2008 = 0;
    // Hours by month (column 0 year, 1..12 months; class -100..100, 101 column totals).
    Array<std::int16_t, 2> Kv_MonthClassHours;
    Array<std::int16_t, 2> Kv_MonthClassHours2;
    Array<std::int16_t, 2> Kv_MonthClassHours3;
    // Month share factors (day part 0..2, month 0..12, class -100..101).
    Array<float, 3> Kv_MonthShare;
    std::int16_t Kv_MonthDataOk = 0;
    // Hours by outdoor temperature (whole °C, -50..50) and relative humidity (0..100 %).
    Array<std::int16_t, 2> Kv_HumidityHours;
    std::int16_t Kv_HumidityDataOk = 0;
    // Adjustments of an own climate (0..10); element 0 the shift of the mean temperature. Every read
    // sets them to 0.
    Array<float, 1> Kv_ClimateAdjust;
    // The sun hour by hour of a climate read with its hour file (a standard-climate place), from which
    // the months take the sun of each class on a surface; empty for any other climate. Every read of a
    // climate file clears it.
    ClimateHourSunTable Kv_HourSun;
};

// Markers of the body and codes of the tail.
constexpr std::int16_t ClimateMarker1 = 1111;
constexpr std::int16_t ClimateMarker2 = 2222;
constexpr std::int16_t ClimateTailVariant1 = 20061;
constexpr std::int16_t ClimateTailVariant3 = 20062;
constexpr std::int16_t ClimateTailZones = 20101;
constexpr qint64 ClimateBodySize = 4720;

// The two marker values the body reader saw (see climateMarkerWarning).
struct ClimateMarkers {
    std::int16_t first = 0;
    std::int16_t second = 0;
};

// Reads the body and the optional tail from the file's current position into the tables. `step` is set to
// 0 before the first head value, 1, 2 before the class block, 3 before the curve block, 5 before the first
// marker and 6 before the second marker and the tail. A file that ends inside the body raises
// kr7::FileError (reading past the end), a bad closing value of the zone block shows "error last part of
// 2010" and reading goes on.
ClimateMarkers ReadClimateBody(BinaryFile& file, ClimateTables& tables, int& step, Prompt& prompt);

// The warning text when both markers are wrong ("<first> -< second>"), or an empty text.
QString climateMarkerWarning(const ClimateMarkers& markers, const QString& text1252);

// The side-file path of a climate file: ".clm" (any letter case) replaced by the extension; empty when the
// path holds no ".clm".
QString ClimateSidePath(const QString& climatePath, const QString& extension);

// Reads a .sta file into the month tables and derives the month shares. `onBlock` (may be empty) hears the
// block number 2 and 3 before those blocks, 4 after the third block and 5 after the shares. A line with too
// many columns, a number that does not fit an Integer, or a month without hours raise kr7::RuntimeError
// subclasses; the tables are then left as they were before the call.
void ReadMonthFile(const QString& path, ClimateTables& tables, const std::function<void(int)>& onBlock = {});

// The column totals of block 1 and the month shares of every class with at least one year hour.
// DivisionByZeroError for a month without hours.
void ComputeMonthShares(ClimateTables& tables);

// Reads a .hum file into Kv_HumidityHours (cleared first by the caller). A temperature outside -50..50,
// a row of 256 fields or more, or a value that does not fit an Integer raise kr7::RuntimeError subclasses;
// the table is then left as it was before the call.
void ReadHumidityFile(const QString& path, ClimateTables& tables);

// The pieces of a text before each TAB at 1, 2, ...; element 0 holds their count as text; the text after
// the last TAB is dropped. A 256th piece raises SubscriptError.
std::array<QString, 256> SplitTabFields(const QString& text);

}  // namespace kr7
