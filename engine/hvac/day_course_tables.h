// The tables of a run that the indoor-temperature day course and the supply-air step of each outdoor
// class write: the period records of the day pattern, the trace of the day course's decisions, the
// period hours, the final supply-air temperatures, the fan values and the run's storage figure.
//
// Index conventions: U the day type 1..2, d the day part 1 (day) or 2 (night), c the outdoor class
// -100..100 (c / 2 °C).
#pragma once

#include "engine/hvac/exp_log_memo.h"

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

// One floating period of the day course of a class, as the pattern view shows it.
struct PatternPeriod {
    float Extra1 = 0;       // kept, not shown
    float CurveKind = 0;    // > 0 rising from StartTemp toward TowardTemp; 99 a step; else falling
    float TowardTemp = 0;   // upper temperature, °C
    float StartTemp = 0;    // lower temperature, °C
    float Extra2 = 0;       // kept, not shown (the limit)
    float StopTemp = 0;     // end temperature, °C
    float Duration1 = 0;    // a length, h; the curve is drawn over the larger of Duration1 and Duration2
    float PartAverage = 0;  // mean temperature of the period, °C
    float Duration2 = 0;    // a length, h
    float Rate = 0;         // rate constant of the curve, 1/h
    float Extra3 = 0;       // kept, not shown (the course's integral)
    float StartHour = 0;    // start on the day axis, h (the night part follows the 10 hours of the day)
    float Extra4 = 0;       // kept, not shown (the segment's length)
    std::int16_t Nr = 0;    // the period number shown; -1 for an empty record
    std::int16_t NightCooling = 0;  // period 1 only: 1 when active night cooling runs at the class
    float StaticTemp = 0;   // not written by the calculation
    bool operator==(const PatternPeriod&) const = default;
};

struct DayCourseTables {
    // Trace of the day course's decision points (class, item 1..229); 0: not passed.
    Array<std::uint8_t, 2> Pv_DayCourseTrace{{-100, 100}, {1, 229}};
    // Labels of the class-export columns 1..40 (the values are RunTables::Pv_ClassValue).
    Array<QString, 1> Pv_ClassValueText{{1, 40}};
    // The columns the day course has labelled in this run (bit k for column k).
    std::uint64_t labelledColumns = 0;
    // Period records of the day pattern (period 1..8, class) and the signed number each was stored with.
    Array<PatternPeriod, 2> Pv_PatternPeriod{{1, 8}, {-100, 100}};
    Array<std::int16_t, 2> Pv_PatternPeriodNr{{1, 8}, {-100, 100}};
    // Hours of each period (period 1..2 by day part, class, 0 the free-floating time, 1 the rest after
    // it); the case heat balance reads them.
    Array<float, 3> Lv_PeriodHours{{1, 2}, {-100, 100}, {0, 1}};
    // Final supply-air temperatures of the day parts (U, d, c), °C, read by the case heat balance.
    Array<float, 3> Lv_SupplyTempPart{{1, 2}, {1, 2}, {-100, 100}};
    // The fan routines' values of the day parts of a class (d, c).
    Array<float, 2> Lv_FanValueClass{{1, 2}, {-100, 100}};
    // The building's storage figure as the day course uses it: the project's value, raised to 100000
    // for the preset heaviness choices; the raised value holds for the rest of the run.
    float Lv_MaxStoreEffekt = 0;
    std::int16_t StoreEffektSet = 0;   // -1 once the run has taken its copy
    // The exponentials and logarithms the day courses of the run have worked out.
    hvac::ExpLogMemo courseMemo;
};

}  // namespace kr7
