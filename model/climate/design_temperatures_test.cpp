#include "model/climate/design_temperatures.h"

#include "core/base/texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("<%1>").arg(n); }
};

Array<std::int16_t, 3> emptyTable()
{
    return Array<std::int16_t, 3>({0, 2}, {0, 12}, {-100, 100});
}

TEST(DesignTemperatures, ThresholdsAndMeanOfAFullYear)
{
    auto hours = emptyTable();
    // 8760 hours: day hours at 10 °C, night hours at 0 °C.
    hours(1, 1, 20) = 3650;
    hours(2, 1, 0) = 5110;
    const HourSummary s = SummariseHours(hours);
    EXPECT_EQ(s.TotalHours, 8760);
    EXPECT_EQ(s.Threshold04Pct, 35);
    EXPECT_EQ(s.Threshold1Pct, 88);
    EXPECT_EQ(s.Threshold2Pct, 175);
    EXPECT_NEAR(s.MeanTemp, 10.0 * 3650 / 8760, 1e-4);
}

TEST(DesignTemperatures, ThresholdsFallInsideOrAtTheEdgeOfAClass)
{
    auto hours = emptyTable();
    hours(1, 1, -41) = 20;  // 20 hours below -20 °C
    hours(2, 1, -40) = 30;  // 30 hours in the class of -20 °C
    hours(1, 1, 40) = 30;   // and the same from the warm end
    hours(2, 1, 41) = 20;
    const HourSummary s = SummariseHours(hours);
    EXPECT_FLOAT_EQ(*ColdEndTemperature(s, 35), -19.75f);
    EXPECT_FLOAT_EQ(*WarmEndTemperature(s, 35), 20.25f);
    // Reached exactly at the end of a class: its upper edge from the cold end, its lower edge from the
    // warm end.
    EXPECT_FLOAT_EQ(*ColdEndTemperature(s, 20), -20.0f);
    EXPECT_FLOAT_EQ(*WarmEndTemperature(s, 20), 20.5f);
}

TEST(DesignTemperatures, AThresholdOfZeroTakesTheOuterEdgeAndAnEmptyTableHasNone)
{
    auto hours = emptyTable();
    hours(1, 1, 0) = 100;
    const HourSummary s = SummariseHours(hours);
    EXPECT_EQ(s.Threshold04Pct, 0);
    EXPECT_FLOAT_EQ(*ColdEndTemperature(s, 0), -49.5f);
    EXPECT_FLOAT_EQ(*WarmEndTemperature(s, 0), 50.0f);

    const HourSummary empty = SummariseHours(emptyTable());
    EXPECT_EQ(empty.TotalHours, 0);
    EXPECT_EQ(empty.MeanTemp, 0.0f);
    EXPECT_FALSE(ColdEndTemperature(empty, 0));
    EXPECT_FALSE(WarmEndTemperature(empty, 0));
}

TEST(DesignTemperatures, YearsOfRecord)
{
    NumberTexts texts;
    struct Case {
        float years;
        const char* shown;
    };
    for (const Case& c : {Case{6190, "61 - 90"}, Case{30, "30"}, Case{-1, "87 - 88"}, Case{0, "<539>"}, Case{-5, "<539>"}})
        EXPECT_EQ(YearsOfRecordText(c.years, QStringLiteral("87 - 88"), texts), QString::fromLatin1(c.shown)) << c.years;
    EXPECT_EQ(PeriodOfRecordText(8201), QStringLiteral("82 - 01"));
}

}  // namespace
}  // namespace kr7
