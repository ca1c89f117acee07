#include "model/heatproduction/heat_pump_on_building.h"

#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/production_unit.h"

#include <algorithm>

namespace kr7 {

BuildingClassDemand::BuildingClassDemand()
    : radiator({1, 2}, {-100, 100}), ventilation({1, 2}, {-100, 100}), hotWater({1, 2}, {-100, 100}),
      hours({0, 2}, {-100, 100})
{
}

void BuildingClassDemand::fillEdges()
{
    const int low = std::clamp<int>(lowestClass, -100, 100);
    const int high = std::clamp<int>(highestClass, low, 100);
    for (Array<float, 2>* table : {&radiator, &ventilation, &hotWater})
        for (int d = 1; d <= 2; ++d)
            for (int c = -100; c <= 100; ++c) {
                if (c < low)
                    (*table)(d, c) = (*table)(d, low);
                else if (c > high)
                    (*table)(d, c) = (*table)(d, high);
            }
}

float BuildingClassDemand::demand(int dayPart, int consumer, int tempClass) const
{
    switch (consumer) {
    case 1:
        return radiator(dayPart, tempClass);
    case 2:
        return ventilation(dayPart, tempClass);
    default:
        return hotWater(dayPart, tempClass);
    }
}

namespace {

// The consumer of each column of the panel: hot water, radiators, ventilation.
constexpr std::array<int, 3> ColumnConsumer{3, 1, 2};

bool noDemand(const BuildingClassDemand& b, int t)
{
    float sum = 0;
    for (int d = 1; d <= 2; ++d)
        for (int c = 1; c <= 3; ++c)
            sum += b.demand(d, c, t);
    return sum == 0;
}

// One pass over the classes of the climate with the unit as it is set. `perClass` gets the class, the
// demand table and what the unit delivered and used.
template <typename PerClass>
void overClasses(PrimärEnergiUnits& unit, BuildingClassDemand& b, PerClass perClass)
{
    Array<float, 2> need({1, 2}, {1, 3}), heat({1, 2}, {1, 3}), electricity({1, 2}, {1, 3});
    for (int t = b.lowestClass; t <= b.highestClass; ++t) {
        if (t < -100 || t > 100 || noDemand(b, t))
            continue;
        for (int d = 1; d <= 2; ++d)
            for (int c = 1; c <= 3; ++c)
                need(d, c) = b.demand(d, c, t);
        const Array<float, 2> demand = need;
        float ackPower = 0, toMuch = 0;
        unit.CalcForTemp(nullptr, static_cast<std::int16_t>(t), need, heat, electricity, ackPower, toMuch, b.tables);
        perClass(t, demand, heat, electricity);
    }
}

}  // namespace

HeatPumpBuildingResult HeatPumpBuildingTest(PrimärEnergiUnits& unit, const Array<std::int16_t, 2>& prior,
                                            std::int16_t connect, BuildingClassDemand& b)
{
    HeatPumpBuildingResult r;
    r.compressorPower = unit.LimitedPowerTemp;
    // A heat power at a heat factor of 0 gives no compressor power (the division's guard makes it
    // 10^12 times the heat power).
    r.compressorKnown = !(unit.LimitedPowerType == 1 && unit.LimitedPowerTypeData == 0.0f);
    unit.Right();
    // Right derives the compressor power anew from a heat power at a heat factor: the test's own stays.
    unit.LimitedPowerTemp = r.compressorPower;

    for (std::size_t row = 0; row < HeatPumpTestTemps.size(); ++row) {
        const int T = HeatPumpTestTemps[row];
        unit.CalcHeatPumpCOP(static_cast<float>(T));
        for (std::size_t col = 0; col < 3; ++col) {
            const int c = ColumnConsumer[col];
            r.maxPower[row][col] = r.compressorPower * unit.ResultingCOP(c);
            r.maxDemand[row][col] = MaxSingle(b.demand(1, c, 2 * T), b.demand(2, c, 2 * T));
        }
    }

    unit.Efficiency = 1;
    for (int level = 1; level <= 3; ++level)
        for (int c = 1; c <= 3; ++c)
            unit.Prior(level, c) = 0;
    unit.Connect = 1;
    r.energy.fill(0);

    // Runs 1 to 3: the unit serves one consumer only, at the first priority.
    for (int c = 1; c <= 3; ++c) {
        for (int k = 1; k <= 3; ++k)
            unit.Prior(1, k) = k == c ? 1 : 0;
        overClasses(unit, b, [&](int t, const Array<float, 2>& demand, const Array<float, 2>& heat, const Array<float, 2>&) {
            for (int d = 1; d <= 2; ++d) {
                r.energy(c, 3) += double(b.hours(d, t)) * demand(d, c);
                r.energy(c, 1) += double(b.hours(d, t)) * heat(d, c);
            }
        });
    }

    // Run 4: the edited unit's priorities and work mode.
    for (int level = 1; level <= 3; ++level)
        for (int c = 1; c <= 3; ++c)
            unit.Prior(level, c) = prior(level, c);
    unit.Connect = connect;
    overClasses(unit, b, [&](int t, const Array<float, 2>& demand, const Array<float, 2>& heat, const Array<float, 2>& electricity) {
        for (int d = 1; d <= 2; ++d)
            for (int c = 1; c <= 3; ++c) {
                r.energy(c, 4) += double(b.hours(d, t)) * demand(d, c);
                r.energy(c, 5) += double(b.hours(d, t)) * heat(d, c);
                r.energy(c, 2) += double(b.hours(d, t)) * electricity(d, c);
            }
    });
    return r;
}

HeatPumpBuildingTexts HeatPumpBuildingTestTexts(const HeatPumpBuildingResult& r, const QLocale& locale)
{
    HeatPumpBuildingTexts t;
    auto f = [&locale](double v, const char* pattern) { return Format(v, QString::fromLatin1(pattern), locale); };
    for (std::size_t row = 0; row < 5; ++row)
        for (std::size_t col = 0; col < 3; ++col) {
            const std::size_t k = 3 * row + col;
            t.ResVPt[k] = r.compressorKnown ? f(r.maxPower[row][col], "0.0") : QStringLiteral("-");
            t.ResVPtp[k] = f(r.maxDemand[row][col], "0.0");
        }
    const auto& e = r.energy;
    double demand = 0, heat = 0, electricity = 0;
    for (std::size_t col = 0; col < 3; ++col) {
        const int c = ColumnConsumer[col];
        t.ResVPtp[15 + col] = f(e(c, 3) / 1000, "0.0");
        t.ResVPt[15 + col] = f(e(c, 1) / 1000, "0.0");
        t.ResVPt[18 + col] = f(e(c, 5) / 1000, "0.0");
        t.ResVPt[21 + col] = f(e(c, 2) / 1000, "0.0");
        // The heat factor of the run whose electricity it divides: the run by the priorities.
        t.ResVPt[27 + col] = f(e(c, 5) / (e(c, 2) + 0.001), "0.00");
        demand += e(c, 3);
        heat += e(c, 5);
        electricity += e(c, 2);
    }
    t.ResVPtp[24] = f(demand / 1000, "0.0");
    t.ResVPt[24] = QStringLiteral("-");
    t.ResVPt[25] = f(heat / 1000, "0.0");
    t.ResVPt[26] = f(electricity / 1000, "0.0");
    t.ResVPt[30] = f(heat / (electricity + 0.001), "0.0");
    return t;
}

}  // namespace kr7
