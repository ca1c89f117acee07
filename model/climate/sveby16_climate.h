// The reader of one hour file of the standard reference climates: a text file with three header lines and
// then one line per hour, fields separated by ";", with the file's own decimal sign. Of each line it reads
// field 3 (hour of the day; 8..17 are day hours), field 6 (outdoor temperature, °C) and fields 10 and 11
// (two radiation quantities, summed over the year). From them it derives the temperature statistics of day
// and night, the hours per half-degree class for the hour temperature and four exponentially smoothed
// temperatures, and the two radiation sums.
#pragma once

#include "core/base/array.h"
#include "model/climate/hour_sun.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

class ClimateClass;
class Prompt;
struct ClimateTables;

// The sun alone of an hour file ("," as its decimal sign), hour by hour, measured at the given place:
// nothing when the file is missing, or a line has fewer than 12 fields, a number that is none, one beyond
// what its field takes or a temperature outside the classes, or the file holds other than a whole year's
// hours (8760, or 8784).
std::optional<ClimateHourSunTable> ReadHourFileSun(const QString& path, float latitude, float longitude);

class SVEBY16_ClimateClass {
public:
    SVEBY16_ClimateClass();

    // Mean temperature of the day (1) or night (2) hours of the last file read.
    float AverageTemp(std::int16_t dayPart) const { return averageTemp_(dayPart); }
    float Temp(std::int16_t, std::int16_t, std::int16_t) const { return 0.0f; }
    // Sum of radiation field 1 or 2 of the last file read.
    float STRL(std::int16_t field) const { return strl_(field); }

    // Reads one hour file. A missing file shows "Cant find climatefile " and the path and leaves the results
    // cleared (false). A damaged file (a line of fewer than 12 fields, a temperature outside the classes,
    // no day or no night line) raises a kr7::RuntimeError subclass; the climate object is then unchanged.
    // On success the temperature statistics are written to `climate`.
    bool ReadHourFile(const QString& FullFileName, const QString& decimalSign, ClimateClass& climate, Prompt& prompt);

    // Reads the file with "," as decimal sign and puts its class hours into the tables (both copies),
    // then reads the month side file (".csv" replaced by ".sta") when it exists. A missing hour file, or
    // one that leaves a group without day or night hours, shows "File <path> give zero solar!" and
    // returns false with the tables unchanged.
    bool SetTempDuration_FromFile(const QString& FullFileName, ClimateTables& tables, ClimateClass& climate,
                                  Prompt& prompt);

    // The sun of the last file read, hour by hour, with the class of each hour's outdoor temperature (the
    // position is the caller's to set).
    const ClimateHourSunTable& hourSun() const { return hourSun_; }

    // Class hours of the last file read (class -100..100, group 1..5, day part 1 day, 2 night).
    std::int32_t classHours(int classIndex, int group, int dayPart) const { return hours_(classIndex, group, dayPart); }

private:
    void SetMonthShare_FromFile(const QString& path, ClimateTables& tables);

    float smoothed_[6] = {0, 0, 0, 0, 0, 0};  // S1..S5 (index 0 unused)
    Array<std::int32_t, 3> hours_;            // (class -100..100, group 1..5, day part 1..2)
    Array<float, 1> averageTemp_;             // (1..2)
    Array<float, 1> strl_;                    // (1..2)
    ClimateHourSunTable hourSun_;
};

}  // namespace kr7
