// Combines the whole-year results of the two day types of a calculation (1 workday, 2 holiday) into one
// result set, each weighted by its share of the week, and tells the case heat balance the share of the week
// of the day type being calculated. Also keeps a summer and winter weight per outdoor-temperature class.
#pragma once

#include "model/results/resultat.h"

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class Texts;

class MultiResult {
public:
    explicit MultiResult(const Texts* texts = nullptr);

    QString Name = QStringLiteral("Result");
    // The share of the week of the day type set last by SetFact, as text (system decimal sign).
    QString Fact;
    // The same share as a number, so that readers need not parse the text back (0 before any SetFact).
    double FactValue() const { return factValue_; }

    // Summer (column 1) and winter (column 2) weight of class ITemp (-100..100); SubscriptError outside.
    float SomWintFac(std::int16_t ITemp, std::int16_t column) const { return somWint_(ITemp, column); }
    void setSomWintFac(std::int16_t ITemp, std::int16_t column, float value) { somWint_(ITemp, column) = value; }

    // The combined result set.
    ResultatClass& res() const { return *res_; }
    std::shared_ptr<ResultatClass> resShared() const { return res_; }
    void setRes(std::shared_ptr<ResultatClass> set);

    // Fills the summer and winter table from the hours of the classes (tempClassWeight indexed by day part
    // 1..2 and class -100..100): the coldest fifth of the year is winter, the warmest fifth summer, linear
    // between. All weights 0 raise DivisionByZeroError and leave the table as it was.
    void SET_SomWintFac(const Array<float, 2>& tempClassWeight);
    // Adds resultat with the week share of day type USERDAY: daysPerWeek(1) / 7 for workdays (USERDAY 1),
    // daysPerWeek(2) / 7 for any other value. daysPerWeek is the project's table indexed 0..3.
    void AddResult(const ResultatClass& resultat, std::int16_t USERDAY, const Array<float, 1>& daysPerWeek);
    // Accumulates resultat with a time weight (AddTime of the combined set).
    void AddResult2(const ResultatClass& resultat, float weight);
    // Sets Fact to the week share of DayType (1 or 2) from the project's days per week; any other value
    // leaves Fact unchanged.
    void SetFact(std::int16_t DayType, const Array<float, 1>& daysPerWeek);

private:
    std::shared_ptr<ResultatClass> res_;
    Array<float, 2> somWint_;
    double factValue_ = 0.0;
};

}  // namespace kr7
