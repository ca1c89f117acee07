#include "model/results/multi_result.h"

#include "core/base/errors.h"

#include <QLocale>

namespace kr7 {

MultiResult::MultiResult(const Texts* texts)
    : res_(std::make_shared<ResultatClass>(texts)), somWint_({-100, 100}, {1, 2})
{
}

void MultiResult::setRes(std::shared_ptr<ResultatClass> set)
{
    res_ = set ? std::move(set) : std::make_shared<ResultatClass>();
}

void MultiResult::SET_SomWintFac(const Array<float, 2>& tempClassWeight)
{
    double S = 0.0;
    for (int t = -100; t <= 100; ++t)
        S += static_cast<double>(tempClassWeight(1, t)) + tempClassWeight(2, t);
    if (S == 0.0)
        throw DivisionByZeroError(QStringLiteral("MultiResult.SET_SomWintFac"));
    Array<float, 2> table({-100, 100}, {1, 2});
    double C = 0.0;
    for (int t = -100; t <= 100; ++t) {
        C += static_cast<double>(tempClassWeight(1, t)) + tempClassWeight(2, t);
        const double R = C / S;
        double summer;
        if (R <= 0.2)
            summer = 0.0;
        else if (R >= 0.8)
            summer = 1.0;
        else
            summer = (R - 0.2) / 0.6;
        table(t, 1) = static_cast<float>(summer);
        table(t, 2) = static_cast<float>(1.0 - summer);
    }
    somWint_ = std::move(table);
}

void MultiResult::AddResult(const ResultatClass& resultat, std::int16_t USERDAY, const Array<float, 1>& daysPerWeek)
{
    // The project holds the days per week as Single, and the share is formed in Single as well.
    const float weight = (USERDAY == 1 ? daysPerWeek(1) : daysPerWeek(2)) / 7.0f;
    AddResult2(resultat, weight);
}

void MultiResult::AddResult2(const ResultatClass& resultat, float weight)
{
    res_->AddTime(*res_, resultat, weight);
}

void MultiResult::SetFact(std::int16_t DayType, const Array<float, 1>& daysPerWeek)
{
    // The share follows the project's days per week, as AddResult does; with the default 5 + 2 it is
    // exactly 5/7 and 2/7.
    if (DayType != 1 && DayType != 2)
        return;
    factValue_ = static_cast<double>(daysPerWeek(DayType)) / 7.0;
    Fact = QLocale().toString(factValue_, 'g', 15);
}

}  // namespace kr7
