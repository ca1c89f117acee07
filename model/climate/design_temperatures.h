// The design temperatures of a climate from its hour table: the temperatures exceeded during 0.4 %, 1 %
// and 2 % of the year's hours, counted from the warm end, the temperatures exceeded during 99 % and
// 99.6 % of them, counted from the cold end, and the hour-weighted mean. The climate-data panels show
// them beside the station data.
//
// Class c (-100..100) covers c/2 to c/2 + 0.5 °C. A count that lands on a threshold exactly at the end of
// a class takes the class edge; otherwise the threshold is placed linearly inside the class.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

class Texts;

struct HourSummary {
    HourSummary();
    Array<std::int32_t, 1> ClassHours;  // (class -100..100): day and night hours of series 1
    std::int32_t TotalHours = 0;
    float MeanTemp = 0.0f;               // hour-weighted mean, °C; 0 for an empty table
    std::int32_t Threshold1Pct = 0;      // TotalHours / 100, 1 / 50 and 1 / 250, rounded halves to even
    std::int32_t Threshold2Pct = 0;
    std::int32_t Threshold04Pct = 0;
};

// The summary of series 1 of an hour table (day part 0..2, series 0..12, class -100..100).
HourSummary SummariseHours(const Array<std::int16_t, 3>& hours);

// The temperature at which the count from the cold (warm) end reaches the threshold; nothing for an
// empty table, which has no such temperature.
std::optional<float> ColdEndTemperature(const HourSummary& summary, std::int32_t threshold);
std::optional<float> WarmEndTemperature(const HourSummary& summary, std::int32_t threshold);

// The years of record as the panel shows them: 6190 as "61 - 90", 30 as "30", -1 as the short
// description, anything else as text 539.
QString YearsOfRecordText(float years, const QString& descriptionSmall, const Texts& texts);

// A period of record of two two-digit years (8201 as "82 - 01").
QString PeriodOfRecordText(double period);

}  // namespace kr7
