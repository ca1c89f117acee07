/*
 * Checks the grouping under the C locale, so the expected decimal mark is a point.
 */
#include "output/profitability/axis_numbers.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(AxisNumber, SetsTheThousandsApartByABlank)
{
    // 999.6 rounds to 1000 before grouping and so gains a blank, while 999 has too few digits for
    // one.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0, 0, "0"},           {999, 0, "999"},         {1000, 0, "1 000"},       {12500, 0, "12 500"},
                 {1250000, 0, "1 250 000"}, {-4500, 0, "-4 500"}, {2.5, 2, "2.50"},        {1234.5, 2, "1 234.50"},
                 {999.6, 0, "1 000"}};
    for (const auto& c : cases)
        EXPECT_EQ(AxisNumber(c.value, c.decimals, QLocale::c()), QString::fromLatin1(c.text)) << c.value;
}

}  // namespace
}  // namespace kr7
