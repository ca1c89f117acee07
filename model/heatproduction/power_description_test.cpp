#include "model/heatproduction/power_description.h"

#include "core/numbers/number_format.h"
#include "core/numbers/numbers_test_support.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

PrimärEnergiUnits heatPump(float limit, float givenCop, float cornerCop)
{
    PrimärEnergiUnits u;
    u.LimitedPower = limit;
    u.LimitedPowerTypeData = givenCop;
    u.COPBrineHighHeatCircHigh = cornerCop;
    u.COPBrineLowHeatCircLow = cornerCop - 1;
    return u;
}

QString n(float v) { return Format(v, QStringLiteral("0.0")); }

TEST(DescribePower, TheCompressorPowerTimesTheLargestCop)
{
    const PrimärEnergiUnits u = heatPump(2, 3, 3.5f);
    const PowerFigures f = DescribePowerFigures(u, true);
    EXPECT_FLOAT_EQ(f.cop, 3.5f);
    EXPECT_FLOAT_EQ(f.compressor, 2);
    EXPECT_FLOAT_EQ(f.heat, 7);
    testing::NumberedTexts texts;
    const QStringList lines = DescribePower(u, true, false, texts).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], texts.Strings(8010) + u' ' + n(7) + QStringLiteral(" kW"));
    EXPECT_EQ(lines[1], texts.Strings(8011) + u' ' + n(2) + u' ' + texts.Strings(8012) + u' ' + n(3.5f));
}

TEST(DescribePower, AHeatPowerIsDividedByItsCopAndNeverByZero)
{
    // 9 kW heat at COP 3: 3 kW compressor power, 3 x 3.5 = 10.5 kW at the largest COP.
    PowerFigures f = DescribePowerFigures(heatPump(9, 3, 3.5f), false);
    EXPECT_FLOAT_EQ(f.compressor, 3);
    EXPECT_FLOAT_EQ(f.heat, 10.5f);
    f = DescribePowerFigures(heatPump(9, 0, 3.5f), false);
    EXPECT_FLOAT_EQ(f.compressor, 0);
    EXPECT_FLOAT_EQ(f.heat, 0);
}

TEST(DescribePower, TheSourceLimitAddsItsLinesWhereItIsBelowTheHeatPower)
{
    testing::NumberedTexts texts;
    PrimärEnergiUnits u = heatPump(2, 3, 3.5f);  // 7 kW heat
    // 2.5 kW from the source at COP 3.5 gives 2.5 / 2.5 x 3.5 = 3.5 kW heat.
    u.LimetedSourcePowerValue_v = 2.5f;
    u.LimetedSourcePowerValue_s = 2.5f;
    QStringList lines = DescribePower(u, true, true, texts).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], texts.Strings(8013) + u' ' + n(3.5f) + u' ' + texts.Strings(8014) + u' ' + n(3.5f));
    // Winter 2.5 kW (3.5 kW heat), summer 10 kW (14 kW heat, above 7): the winter line alone.
    u.LimetedSourcePowerValue_s = 10;
    lines = DescribePower(u, true, true, texts).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(texts.Strings(8015)));
    u.LimetedSourcePowerValue_s = 1;
    lines = DescribePower(u, true, true, texts).split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith(texts.Strings(8016) + u' ' + n(1.4f)));
    // Not ticked: no source lines.
    EXPECT_EQ(DescribePower(u, true, false, texts).count(u'\n'), 1);
    // A COP of 1 or less lets the source give nothing: a line of 0.0 whenever heat is produced.
    PrimärEnergiUnits low = heatPump(2, 1, 1);
    low.LimetedSourcePowerValue_v = low.LimetedSourcePowerValue_s = 5;
    lines = DescribePower(low, true, true, texts).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(texts.Strings(8013) + u' ' + n(0)));
}

}  // namespace
}  // namespace kr7
