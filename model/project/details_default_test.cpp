/*
 * Compares the built-in table with expected rows, read through the lookup, and asks for kinds it
 * does not hold.
 */
#include "model/project/details_default.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(DetailsDefault, KindsZeroAndFourDifferFromTheOthers)
{
    const DetailsDefaultTable t = MakeDetailsDefault();
    // Supply and exhaust count from 0, the table's parameters from 1, hence the j - 1 below.
    struct Row { int kind; float supply[3], exhaust[3], efficiency; };
    // Kinds 1 and 9 stand for the common values; 0 and 4 are the exceptions.
    const Row rows[] = {
        {0, {0, 0, 0}, {0, 0, 0}, 100},
        {1, {0, 5, 35}, {25, 5, 0}, 90},
        {4, {0, 0, 0}, {100, 0, 0}, 90},
        {9, {0, 5, 35}, {25, 5, 0}, 90},
    };
    for (const Row& r : rows) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(DetailsDefault(t, r.kind, 1, j), r.supply[j - 1]) << r.kind << " " << j;
            EXPECT_EQ(DetailsDefault(t, r.kind, 2, j), r.exhaust[j - 1]) << r.kind << " " << j;
        }
        for (int fan = 3; fan <= 4; ++fan) {
            EXPECT_EQ(DetailsDefault(t, r.kind, fan, 1), r.efficiency) << r.kind;
            EXPECT_EQ(DetailsDefault(t, r.kind, fan, 2), r.efficiency) << r.kind;
            EXPECT_EQ(DetailsDefault(t, r.kind, fan, 3), 1.0f) << r.kind;
            EXPECT_EQ(DetailsDefault(t, r.kind, fan, 4), 0.0f) << r.kind;
        }
        // Component 5 is never assigned, so it must read 0.
        EXPECT_EQ(DetailsDefault(t, r.kind, 5, 1), 0.0f) << r.kind;
    }
}

TEST(DetailsDefault, AKindOutsideTheTableHasNoDefaults)
{
    const DetailsDefaultTable t = MakeDetailsDefault();
    // Just below the range, just above it, and the largest 16-bit integer.
    for (int kind : {-1, 10, 32767})
        EXPECT_EQ(DetailsDefault(t, kind, 3, 1), 0.0f) << kind;
}

}  // namespace
}  // namespace kr7
