/*
 * Checks the built-in day shares as FillSolLastData writes them into a project's table, and how
 * SolLastTableIsEmpty tells a filled table from a zero one. Sample rows are compared value by
 * value, while loops over the whole table cover the range 0 to 100. The tests rely on the table of
 * a new ProjectModel starting as zeros, which makes untouched cells recognisable.
 */
#include "model/project/sol_last_data.h"

#include "core/base/errors.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <array>

namespace kr7 {
namespace {

using Row = std::array<std::int16_t, 10>;

// Collects the ten latitude values of one combination so that a whole row is compared at once. The
// season is the table's own index, 0 or 1, not the 1 or 2 that SolLoadDistribution::cell takes.
Row row(const Array5<std::int16_t>& t, int kind, int direction, int season, int storage)
{
    Row r{};
    for (int n = 0; n <= 9; ++n)
        r[std::size_t(n)] = t(kind, direction, season, storage, n);
    return r;
}

// The model is local, so the table is returned as a copy that outlives it.
Array5<std::int16_t> filled()
{
    ProjectModel m;
    FillSolLastData(m.kr.Pv_SolLastFlyttningFacLat);
    return m.kr.Pv_SolLastFlyttningFacLat;
}

constexpr int Direct = 1, Diffuse = 2;
constexpr int South = 1, East = 2, West = 3, North = 4, Horizontal = 5;
constexpr int Summer = 0, Winter = 1;

TEST(SolLastData, TheBuiltInRowsReadAsTheProgramGivesThem)
{
    const Array5<std::int16_t> t = filled();
    struct Case {
        int kind, direction, season, storage;
        Row expected;
    };
    // Direct and diffuse south summer rows for storage 3 agree up to 50° and part at 60° (63
    // against 57), so swapped kinds would show here.
    const Case cases[] = {
        {Direct, South, Summer, 0, {97, 97, 97, 97, 96, 96, 95, 95, 94, 93}},
        {Direct, South, Summer, 3, {64, 63, 63, 62, 62, 61, 63, 62, 61, 60}},
        {Diffuse, South, Summer, 3, {64, 63, 63, 62, 62, 61, 57, 52, 45, 38}},
        {Diffuse, South, Summer, 2, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},
        {Direct, North, Summer, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Diffuse, North, Summer, 0, {93, 92, 90, 88, 86, 83, 78, 67, 54, 41}},
        {Direct, East, Summer, 0, {76, 73, 70, 66, 62, 57, 50, 42, 33, 24}},
        {Diffuse, East, Winter, 2, {84, 83, 83, 81, 79, 83, 100, 100, 100, 100}},
        {Direct, West, Summer, 0, {100, 99, 98, 96, 94, 89, 83, 72, 61, 49}},
        {Diffuse, West, Winter, 3, {65, 66, 66, 67, 68, 68, 100, 100, 100, 100}},
        {Direct, Horizontal, Winter, 1, {84, 86, 87, 88, 89, 93, 96, 100, 100, 100}},
        {Diffuse, Horizontal, Summer, 3, {65, 64, 63, 63, 61, 60, 57, 52, 45, 38}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row(t, c.kind, c.direction, c.season, c.storage), c.expected)
            << "kind " << c.kind << " direction " << c.direction << " season " << c.season << " storage " << c.storage;
}

TEST(SolLastData, WinterKeepsAllTheSunInTheDayWithoutOrWithLightStorage)
{
    const Array5<std::int16_t> t = filled();
    const Row all100{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    // Horizontal is left out because its winter rows begin below 100, for example at 84 for light
    // storage.
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = South; d <= North; ++d)
            for (int storage = 0; storage <= 1; ++storage)
                EXPECT_EQ(row(t, kind, d, Winter, storage), all100) << kind << ' ' << d << ' ' << storage;
}

TEST(SolLastData, EveryValueIsAPercentageAndTheSpareSlotKeepsItsValues)
{
    ProjectModel m;
    auto& t = m.kr.Pv_SolLastFlyttningFacLat;
    // A mark in the last cell of slot 0, at the far end of the other indexes, shows whether the
    // fill strays into that slot.
    t(2, 0, 1, 3, 9) = 7;
    FillSolLastData(t);
    EXPECT_EQ(t(2, 0, 1, 3, 9), 7);
    EXPECT_EQ(t(1, 0, 0, 0, 0), 0);
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 1; d <= 5; ++d)
            for (int s = 0; s <= 1; ++s)
                for (int c = 0; c <= 3; ++c)
                    for (int r = 0; r <= 9; ++r) {
                        EXPECT_GE(t(kind, d, s, c, r), 0);
                        EXPECT_LE(t(kind, d, s, c, r), 100);
                    }
}

TEST(SolLastData, ATableOfTheWrongShapeRaisesTheSubscriptError)
{
    // Direction ends at 4 here. The fill runs directions in ascending order, so the error comes at
    // direction 5, after 1 to 4 have been written.
    Array5<std::int16_t> narrow({1, 2}, {0, 4}, {0, 1}, {0, 3}, {0, 9});
    EXPECT_THROW(FillSolLastData(narrow), SubscriptError);
}

TEST(SolLastData, OnlyATableOfZerosCountsAsEmpty)
{
    ProjectModel m;
    auto& t = m.kr.Pv_SolLastFlyttningFacLat;
    EXPECT_TRUE(SolLastTableIsEmpty(t));
    t(2, 0, 1, 3, 9) = 1;  // the spare slot too: the old values fill it
    EXPECT_FALSE(SolLastTableIsEmpty(t));
    // Clears the 1 set above, so that the last check depends on the built-in values alone.
    t.fill(0);
    FillSolLastData(t);
    EXPECT_FALSE(SolLastTableIsEmpty(t));
}

}  // namespace
}  // namespace kr7
