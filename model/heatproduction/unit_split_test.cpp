#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

#include <array>

namespace kr7 {
namespace {

using Grid = std::array<std::array<float, 3>, 2>;  // [day part 1..2][use 1..3]

Array<float, 2> caseTable(const Grid& g)
{
    Array<float, 2> t({1, 2}, {1, 3});
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            t(p, u) = g[p - 1][u - 1];
    return t;
}

void expectGrid(const Array<float, 2>& t, const Grid& g, const char* what)
{
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            EXPECT_NEAR(t(p, u), g[p - 1][u - 1], 1e-5f) << what << " (" << p << ", " << u << ")";
}

struct SplitCase {
    const char* name;
    std::int16_t connect;
    std::array<std::array<std::int16_t, 3>, 3> prior;  // [level][use]
    std::int16_t limited;
    float limit;
    Grid need;
    Grid produced;
    Grid left;
};

class DistrubCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DistrubCases, CoversTheDemandItShould)
{
    const SplitCase& c = GetParam();
    PrimärEnergiUnits unit;
    unit.Connect = c.connect;
    for (int l = 1; l <= 3; ++l)
        for (int u = 1; u <= 3; ++u)
            unit.Prior(l, u) = c.prior[l - 1][u - 1];
    Array<float, 2> need = caseTable(c.need);
    Array<float, 2> prod = caseTable({});
    Array<float, 2> cons = caseTable({});
    std::array<float, 3> parts{};  // the demand of each day part
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            parts[std::size_t(p)] += need(p, u);
    float factor = 0;
    const float energyPart = 0.5f;
    unit.Distrub(c.limited, c.limit, parts, energyPart, factor, unit.Prior, need, prod, cons, energyPart);
    expectGrid(prod, c.produced, "produced");
    expectGrid(need, c.left, "left");
    Grid bought{};
    for (int p = 0; p < 2; ++p)
        for (int u = 0; u < 3; ++u)
            bought[p][u] = c.produced[p][u] / energyPart;
    expectGrid(cons, bought, "bought");
}

constexpr std::array<std::array<std::int16_t, 3>, 3> kFirstAll{{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}};
constexpr std::array<std::array<std::int16_t, 3>, 3> kVentOnly{{{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}};
constexpr std::array<std::array<std::int16_t, 3>, 3> kSecondOnly{{{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}};
constexpr std::array<std::array<std::int16_t, 3>, 3> kWaterThenRad{{{0, 0, 1}, {1, 0, 0}, {0, 0, 0}}};
constexpr std::array<std::array<std::int16_t, 3>, 3> kHeatThenWater{{{1, 1, 0}, {0, 0, 1}, {0, 0, 0}}};
constexpr Grid kNeed{{{2, 1, 1}, {4, 0, 2}}};  // 4 in the day part, 6 in the night part

INSTANTIATE_TEST_SUITE_P(
    Split, DistrubCases,
    ::testing::Values(
        // Unlimited (no limit set, even with a zero power): the whole served demand.
        SplitCase{"unlimited_all", 123, kFirstAll, 0, 0, kNeed, kNeed, {}},
        // Mode 12 with only ventilation ticked still takes the radiators; hot water has no tick.
        SplitCase{"mode12_vent_tick", 12, kVentOnly, 1, 100, kNeed, {{{2, 1, 0}, {4, 0, 0}}}, {{{0, 0, 1}, {0, 0, 2}}}},
        SplitCase{"mode1_vent_tick", 1, kVentOnly, 0, 0, kNeed, {{{0, 1, 0}, {0, 0, 0}}}, {{{2, 0, 1}, {4, 0, 2}}}},
        SplitCase{"switched_off", 0, kFirstAll, 0, 0, kNeed, {}, kNeed},
        // A limit of 5 is 5 in each day part: the day part's 4 is covered in full, the night part's 6
        // with every use first is scaled by 5 / 6.
        SplitCase{"proportional", 123, kFirstAll, 1, 5, kNeed, {{{2, 1, 1}, {10.0f / 3, 0, 5.0f / 3}}},
                  {{{0, 0, 0}, {2.0f / 3, 0, 1.0f / 3}}}},
        // Below both day parts' demand: each scaled by its own share, 3 / 4 and 3 / 6.
        SplitCase{"proportional_both", 123, kFirstAll, 1, 3, kNeed, {{{1.5f, 0.75f, 0.75f}, {2, 0, 1}}},
                  {{{0.5f, 0.25f, 0.25f}, {2, 0, 1}}}},
        // Limit equal to a day part's demand: level by level, the day part covered when its level fits.
        SplitCase{"equal_limit", 12, kFirstAll, 1, 6, kNeed, kNeed, {}},
        // Radiators and ventilation first, hot water second from what the first level left.
        SplitCase{"levels_in_turn", 12, kHeatThenWater, 1, 5, kNeed, {{{2, 1, 1}, {4, 0, 1}}}, {{{0, 0, 0}, {0, 0, 1}}}},
        // Hot water first, then radiators with what remains of the limit.
        SplitCase{"water_then_rad", 0, kWaterThenRad, 1, 2.5f, {{{2, 1, 1}, {4, 0, 2}}}, {{{1.5f, 0, 1}, {0.5f, 0, 2}}},
                  {{{0.5f, 1, 0}, {3.5f, 0, 0}}}},
        SplitCase{"second_level_only", 123, kSecondOnly, 1, 1, kNeed, {}, kNeed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Distrub, LevelShareIsLimitOverLevelDemandAndACollectorBuysNothing)
{
    PrimärEnergiUnits unit;
    unit.Heater_TypeNr = 3;
    unit.Prior(1, 3) = 0;
    Array<float, 2> need = caseTable({{{6, 0, 0}, {0, 3, 0}}});
    Array<float, 2> prod = caseTable({});
    Array<float, 2> cons = caseTable({{{9, 9, 9}, {9, 9, 9}}});
    float factor = 0;
    unit.Distrub(1, 2, {0, 6, 3}, 0.5f, factor, unit.Prior, need, prod, cons, 0.5f);
    expectGrid(prod, {{{2, 0, 0}, {0, 2, 0}}}, "produced");
    expectGrid(cons, {}, "bought");
    EXPECT_FLOAT_EQ(factor, 2.0f / 3.0f);
}

}  // namespace
}  // namespace kr7
