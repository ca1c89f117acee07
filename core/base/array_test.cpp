/*
 * Checks Array through its public calls: the storage layout behind arbitrary lower bounds, the
 * subscript error in each dimension, empty arrays, copies that own their elements, and the two
 * ways of resizing.
 */
#include "core/base/array.h"

#include <gtest/gtest.h>

#include <cstdint>

using kr7::Array;
using kr7::SubscriptError;

TEST(Array, IndexesFromAnyLowerBoundInEveryDimension)
{
    Array<float, 2> a({-100, 100}, {0, 12});
    EXPECT_EQ(a.size(), 201u * 13u);
    EXPECT_EQ(a.lbound(1), -100);
    EXPECT_EQ(a.ubound(1), 100);
    EXPECT_EQ(a.lbound(2), 0);
    EXPECT_EQ(a.ubound(2), 12);
    a(-100, 0) = 1.0f;
    a(100, 12) = 2.0f;
    a(-5, 3) += 4.5f;
    EXPECT_EQ(a(-100, 0), 1.0f);
    EXPECT_EQ(a(100, 12), 2.0f);
    EXPECT_EQ(a(-5, 3), 4.5f);
    // Contiguous, first dimension slowest.
    EXPECT_EQ(&a(-100, 1) - &a(-100, 0), 1);
    // One step of the first index passes a whole run of the second, 0..12, hence 13 elements.
    EXPECT_EQ(&a(-99, 0) - &a(-100, 0), 13);
    EXPECT_EQ(a.data()[a.size() - 1], 2.0f);
}

TEST(Array, IndexOutsideAnyDimensionRaisesSubscriptError)
{
    Array<int, 4> a({1, 2}, {-1, 1}, {0, 0}, {5, 7});
    EXPECT_NO_THROW(a(2, 1, 0, 7));
    // Each row puts one index a single step outside its bounds and keeps the other three valid, so
    // the error can only come from that dimension.
    const struct { int i, j, k, l; } outside[] = {
        {0, 0, 0, 5}, {3, 0, 0, 5}, {1, -2, 0, 5}, {1, 2, 0, 5}, {1, 0, 1, 5}, {1, 0, -1, 5}, {1, 0, 0, 4}, {1, 0, 0, 8},
    };
    for (const auto& c : outside) {
        try {
            a(c.i, c.j, c.k, c.l);
            ADD_FAILURE() << "no error at " << c.i << "," << c.j << "," << c.k << "," << c.l;
        } catch (const SubscriptError& e) {
            EXPECT_EQ(e.number(), 9);
        }
        EXPECT_FALSE(a.contains(c.i, c.j, c.k, c.l));
    }
    EXPECT_THROW(a.lbound(5), SubscriptError);
}

TEST(Array, EmptyArrayHasNoElement)
{
    Array<double> empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_THROW(empty(0), SubscriptError);
    // An upper bound below the lower one counts as zero elements, so even the lower bound itself,
    // 5, is refused.
    Array<double> inverted({5, 4});
    EXPECT_TRUE(inverted.empty());
    EXPECT_THROW(inverted(5), SubscriptError);
}

TEST(Array, FillCopyAndCompare)
{
    Array<std::int16_t, 3> a({0, 1}, {0, 2}, {-1, 1});
    a.fill(-1);
    for (std::int16_t v : a)
        EXPECT_EQ(v, -1);
    Array<std::int16_t, 3> b = a;
    EXPECT_EQ(a, b);
    b(1, 2, 1) = 0;
    EXPECT_NE(a, b);
    EXPECT_EQ(a(1, 2, 1), -1);  // a copy owns its elements
}

TEST(Array, RedimClearsAndRedimPreserveKeepsTheOverlap)
{
    Array<int, 2> a({0, 2}, {0, 2});
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            a(i, j) = 10 * i + j;
    // Only rows 1..2 and columns 0..1 lie in both shapes, so four values survive at their old
    // indexes; a(1, -1) and a(4, 1) are new and read 0.
    a.redimPreserve({1, 4}, {-1, 1});
    EXPECT_EQ(a.lbound(1), 1);
    EXPECT_EQ(a.ubound(2), 1);
    EXPECT_EQ(a(1, 0), 10);
    EXPECT_EQ(a(2, 1), 21);
    EXPECT_EQ(a(1, -1), 0);
    EXPECT_EQ(a(4, 1), 0);
    EXPECT_THROW(a(0, 0), SubscriptError);

    a.redimPreserve({10, 11}, {0, 0});  // no overlap: all new
    EXPECT_EQ(a(10, 0), 0);

    a.redim({0, 3}, {0, 3});
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a(3, 3), 0);
}
