// What solar cells did at each time step of a calculation, so that a regulation check can credit their
// electricity against the property electricity used at the same time, counted by its own rules. A step is
// a day type (1..2), a day part (1..2), an outdoor-temperature class (-100..100) and a month (1..12) of
// that class: the cells' electricity the building used there, the building's electricity there, and
// the electricity of each use over the class and day part. All figures are Wh per m² of floor over the
// year, like the result set's energies, and all add up: result sets combine them as they combine their
// energies (a day type's share of the week, a zone's share of the floor).
#pragma once

#include "model/results/solar_cell_uses.h"

#include <array>
#include <cstdint>

namespace kr7 {

struct SolarCellStep {
    // By month 1..12 of the class (0 unused): the cells' electricity the building used, and the
    // building's electricity that the cells could cover (all its uses together).
    std::array<float, 13> cells{}, building{};
    // The electricity of each use (SolarCellUse) over the class and day part.
    std::array<float, SolarCellUseCount> uses{};
};

class SolarCellSteps {
public:
    static constexpr int LowClass = -100, HighClass = 100;

    // A step outside day type 1..2, day part 1..2 or class -100..100 is a subscript error.
    SolarCellStep& at(int dayType, int dayPart, int cls);
    const SolarCellStep& at(int dayType, int dayPart, int cls) const;

    void clear();
    // Each figure += factor x other's.
    void add(const SolarCellSteps& other, double factor);
    void multiply(float factor);
    // The cells' electricity the building used over all steps, Wh/m² of floor.
    double cells() const;

    template <typename Fn>
    void forEachStep(Fn&& fn) const
    {
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 2; ++p)
                for (int c = LowClass; c <= HighClass; ++c)
                    fn(d, p, c, steps_[index(d, p, c)]);
    }

private:
    static constexpr int ClassCount = HighClass - LowClass + 1;
    static std::size_t index(int dayType, int dayPart, int cls);
    std::array<SolarCellStep, 2 * 2 * ClassCount> steps_{};
};

}  // namespace kr7
