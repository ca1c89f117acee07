// The period records of the day pattern of an outdoor class, and what the pattern view shows of one:
// the texts of its row and the points of its curve.
#pragma once

#include "engine/hvac/day_course_tables.h"

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

class Texts;

namespace hvac {

// One period to store: the shown number (0 or less shows as "*"), the class, the day part (1 day, any
// other night), the start time within the day part, the segment length, the signed slot (its absolute
// value 1..8 is the record), then the record's fields Extra1..Extra3 in order.
struct PatternSegment {
    double Shown = 0;
    int Class = 0;
    int DayPart = 1;
    double Start = 0;
    double Length = 0;
    int Slot = 1;
    double Extra1 = 0, CurveKind = 0, TowardTemp = 0, StartTemp = 0, Extra2 = 0, StopTemp = 0;
    double Duration1 = 0, PartAverage = 0, Duration2 = 0, Rate = 0, Extra3 = 0;
};

// Writes the record of the segment's slot (fields up to Nr; NightCooling and StaticTemp stay). A slot
// outside 1..8 or a class outside -100..100 raises SubscriptError.
void StorePatternPeriod(DayCourseTables& tables, const PatternSegment& s);

// The texts of one row of the pattern view.
struct PatternRowTexts {
    int row = 0;              // 0..3
    bool startLine = false;   // a vertical start line at the start time (drawn green, 49152)
    QString nrtex, st, Starttemp, Stopptemp, Aver, totemp, KURVF;
    bool curve = false;       // false for an empty record: no curve is drawn
};
// The row texts of a record (mode 0 of the view); nothing when the period or the class lies outside
// the records.
std::optional<PatternRowTexts> PatternRow(const Array<PatternPeriod, 2>& records, int period, int cls,
                                          const Texts& texts, const QLocale& locale);

// The curve of a record on the day axis (hours, °C): a step is two points at the start time; a course
// is its start point and eleven points over the drawn length, without the stop at the limit.
struct PatternCurve {
    int count = 0;
    std::array<double, 12> t{};
    std::array<double, 12> T{};
};
PatternCurve PatternCurvePoints(const PatternPeriod& r);

}  // namespace hvac
}  // namespace kr7
