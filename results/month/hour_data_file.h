// The hour-data file of the monthly table: 201 tab-separated lines, one per outdoor-temperature class
// from -100 to +100 in that order. A line's first field is skipped; the next thirteen are the class's
// hours of the whole year and of January to December. The reader hands back its own tables: the hours
// and the month shares of each class (a month's hours over the year's), and leaves the loaded climate's
// alone.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

struct HourDataTables {
    // Hours by class -100..100 and month 0..12 (0 the year).
    Array<std::int16_t, 2> hours{{-100, 100}, {0, 12}};
    // Index 0 the year's hours, 1..12 each month's share of them (0 for a class without hours).
    Array<float, 2> shares{{-100, 100}, {0, 12}};
};

// Reads the file. A missing or unreadable file raises the file error, a file of fewer than 201 lines the
// end-of-file error and a count of hours beyond the Integer range the overflow error; nothing is handed
// back then. A line with fewer fields leaves the other months of its class at 0; fields after the
// thirteenth are not read.
HourDataTables ReadTimdataOut(const QString& path);

}  // namespace kr7
