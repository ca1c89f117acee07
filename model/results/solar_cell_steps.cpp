/*
 * Keeps the solar-cell figures of each step in one flat array and combines whole tables figure by
 * figure. Access by subscript goes through one checked index calculation, while adding and scaling
 * run over the storage directly, which works because every table has the same layout.
 */
#include "model/results/solar_cell_steps.h"

#include "core/base/errors.h"

#include <QString>

namespace kr7 {

std::size_t SolarCellSteps::index(int dayType, int dayPart, int cls)
{
    if (dayType < 1 || dayType > 2 || dayPart < 1 || dayPart > 2 || cls < LowClass || cls > HighClass)
        throw SubscriptError(QStringLiteral("solar-cell step %1, %2, %3").arg(dayType).arg(dayPart).arg(cls));
    // Classes vary fastest, then day part, then day type. Step (2, 1, 10) lands at (1 × 2 + 0) ×
    // 201 + 110 = 512, and the last valid step at 803.
    return std::size_t(((dayType - 1) * 2 + (dayPart - 1)) * ClassCount + (cls - LowClass));
}

SolarCellStep& SolarCellSteps::at(int dayType, int dayPart, int cls) { return steps_[index(dayType, dayPart, cls)]; }

const SolarCellStep& SolarCellSteps::at(int dayType, int dayPart, int cls) const
{
    return steps_[index(dayType, dayPart, cls)];
}

void SolarCellSteps::clear() { steps_.fill(SolarCellStep{}); }

void SolarCellSteps::add(const SolarCellSteps& other, double factor)
{
    // The sum is formed in double and rounded to float once per figure.
    const auto plus = [factor](float& own, float x) { own = float(own + factor * x); };
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        SolarCellStep& s = steps_[i];
        const SolarCellStep& o = other.steps_[i];
        for (std::size_t m = 0; m < s.cells.size(); ++m) {
            plus(s.cells[m], o.cells[m]);
            plus(s.building[m], o.building[m]);
        }
        for (std::size_t k = 0; k < s.uses.size(); ++k)
            plus(s.uses[k], o.uses[k]);
    }
}

void SolarCellSteps::multiply(float factor)
{
    for (SolarCellStep& s : steps_) {
        for (float& x : s.cells)
            x *= factor;
        for (float& x : s.building)
            x *= factor;
        for (float& x : s.uses)
            x *= factor;
    }
}

double SolarCellSteps::cells() const
{
    double sum = 0;
    // Month 0 is unused and left out.
    for (const SolarCellStep& s : steps_)
        for (int m = 1; m <= 12; ++m)
            sum += s.cells[std::size_t(m)];
    return sum;
}

}  // namespace kr7
