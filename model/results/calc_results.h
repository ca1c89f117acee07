// The result sets that one calculation writes: the year set, the month grid and the day-type combination.
// The application object owns the program-wide instance and hands it to each calculation through the
// calculation's context; parallel runs give each calculation its own instance.
#pragma once

#include "model/results/month_results.h"
#include "model/results/multi_result.h"
#include "model/results/resultat.h"

namespace kr7 {

class Texts;

struct CalcResultSets {
    // texts names the result sets; when given it must outlive this object.
    explicit CalcResultSets(const Texts* texts = nullptr) : CalcResult(texts), MonthResults(texts), Multi(texts) {}
    CalcResultSets(const CalcResultSets&) = delete;
    CalcResultSets& operator=(const CalcResultSets&) = delete;

    ResultatClass CalcResult;      // whole-year results of the latest calculation
    MonthResultGrid MonthResults;  // (day type 0..2, month 0..12)
    MultiResult Multi;             // the two day types combined by their shares of the week
};

}  // namespace kr7
