/*
 * Stores the periods of a day pattern as records in the shared tables and turns a stored record
 * into the row texts and curve points of the pattern view. Storing comes first: it narrows the
 * values to single precision and puts day and night times on one hour axis. Row and curve are then
 * derived independently from the same record, and both place themselves by its start hour.
 */
#include "engine/hvac/day_pattern.h"

#include "engine/hvac/day_course_texts.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <cstdlib>

namespace kr7::hvac {

void StorePatternPeriod(DayCourseTables& tables, const PatternSegment& s)
{
    // The sign of the slot survives only in Pv_PatternPeriodNr: slot -3 fills record 3 and stores
    // -3 as its number.
    const int P = std::abs(s.Slot);
    const int c = s.Class;
    PatternPeriod& r = tables.Pv_PatternPeriod(P, c);
    tables.Pv_PatternPeriodNr(P, c) = static_cast<std::int16_t>(s.Slot);
    r.Nr = s.Shown > 0 ? CInt(s.Shown) : std::int16_t(-1);
    // Night times follow the 10 hours of the day part on the day axis.
    r.StartHour = CSng(s.DayPart == 1 ? s.Start : s.Start + 10);
    r.Extra4 = CSng(s.Length);
    r.Extra1 = CSng(s.Extra1);
    r.CurveKind = CSng(s.CurveKind);
    r.TowardTemp = CSng(s.TowardTemp);
    r.StartTemp = CSng(s.StartTemp);
    r.Extra2 = CSng(s.Extra2);
    r.StopTemp = CSng(s.StopTemp);
    r.Duration1 = CSng(s.Duration1);
    r.PartAverage = CSng(s.PartAverage);
    r.Duration2 = CSng(s.Duration2);
    r.Rate = CSng(s.Rate);
    r.Extra3 = CSng(s.Extra3);
}

std::optional<PatternRowTexts> PatternRow(const Array<PatternPeriod, 2>& records, int period, int cls,
                                          const Texts& texts, const QLocale& locale)
{
    if (!records.contains(period, cls))
        return std::nullopt;
    const PatternPeriod& R = records(period, cls);
    const double x0 = R.StartHour;
    PatternRowTexts row;
    bool line = false;
    // Hours 0 and 10 are the starts of the day and night parts, where the period number decides
    // the row: hour 10 gives row 3 for period 2 but row 2 for period 1. Strictly between them the
    // hour alone decides.
    if (x0 == 0) {
        row.row = period == 2 ? 1 : period == 4 ? 3 : 0;
    } else if (x0 < 10) {
        row.row = 1;
        line = true;
    } else if (x0 == 10) {
        row.row = period == 2 || period == 4 ? 3 : 2;
    } else if (x0 < 24) {
        row.row = 3;
        line = true;
    } else {
        row.row = 0;
    }
    row.startLine = line && R.Nr > 0;
    if (R.Nr < 1) {
        row.nrtex = QStringLiteral("*");
        row.st = texts.Strings(DayCourseText::EmptyPeriod);
        return row;
    }
    const auto text = [&](float v) { return PlainText(DynamicValue(v), locale); };
    row.nrtex = QString::number(R.Nr);
    row.st = text(R.StartHour);
    row.Aver = text(R.PartAverage);
    row.KURVF = text(R.Rate);
    row.Stopptemp = text(R.StopTemp);
    // A kind of 0 or less swaps the two temperatures, matching PatternCurvePoints, which then
    // starts its course at TowardTemp.
    if (R.CurveKind > 0) {
        row.Starttemp = text(R.StartTemp);
        row.totemp = text(R.TowardTemp);
    } else {
        row.Starttemp = text(R.TowardTemp);
        row.totemp = text(R.StartTemp);
    }
    row.curve = true;
    return row;
}

PatternCurve PatternCurvePoints(const PatternPeriod& r)
{
    PatternCurve curve;
    const double x0 = r.StartHour;
    if (r.CurveKind == 99) {
        curve.count = 2;
        curve.t[0] = x0;
        curve.T[0] = r.StartTemp;
        curve.t[1] = x0;
        curve.T[1] = r.TowardTemp;
        return curve;
    }
    const double L = r.Duration1 > r.Duration2 ? r.Duration1 : r.Duration2;
    const double S = double(r.TowardTemp) - r.StartTemp;
    const bool rising = r.CurveKind > 0;
    curve.t[0] = x0;
    curve.T[0] = rising ? r.StartTemp : r.TowardTemp;
    curve.count = 1;
    // Eleven steps of a tenth of the length, the step summed as the drawing always did.
    for (double s = 0; s <= 1 && curve.count < 12; s += 0.1) {
        // At s = 0 the exponent is 0, so the first pass repeats the start point. With Rate 0.5 and
        // L 4 the last exponent is about -2, and a rise from 20 toward 22 ends near 21.73.
        const double exponent = -double(r.Rate) * L * s;
        const double e = exponent == 0 ? 1 : std::exp(exponent);
        curve.t[curve.count] = x0 + L * s;
        curve.T[curve.count] = rising ? r.StartTemp + S * (1 - e) : r.TowardTemp - S * (1 - e);
        ++curve.count;
    }
    return curve;
}

}  // namespace kr7::hvac
