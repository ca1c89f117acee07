#include "model/envelope/heaviness_class.h"

#include <gtest/gtest.h>

namespace kr7::envelope {
namespace {

TEST(HeavynessClass, ClassesAndTheirLimits)
{
    struct Case {
        double value;
        std::int16_t expected;
    };
    const Case cases[] = {
        {0.05, 0}, {0.02, 1}, {0.0075, 2},                 // each class value maps back to its class
        {0.035, 1}, {0.01375, 1},                           // the limits as doubles are medium-heavy
        {double(0.035f), 0}, {double(0.01375f), 2},         // as Singles they widen past the limits
        {0.0, 2}, {-1.0, 2}, {1e30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetHeavynessClass(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace kr7::envelope
