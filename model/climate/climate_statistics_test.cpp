#include "model/climate/climate_statistics.h"

#include "core/base/texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class WordTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        switch (n) {
        case TextHoursWord: return QStringLiteral(" timmar");
        case TextDaysOpen: return QStringLiteral(" dagar (");
        case TextHoursClose: return QStringLiteral(" timmar)");
        default: return QStringLiteral("<%1>").arg(n);
        }
    }
};

Array<std::int16_t, 3> emptyHours() { return Array<std::int16_t, 3>({0, 2}, {0, 12}, {-100, 100}); }

// A year with `day` day hours and `night` night hours in each given class.
Array<std::int16_t, 3> hoursIn(std::initializer_list<int> classes, std::int16_t day, std::int16_t night)
{
    auto h = emptyHours();
    for (int c : classes) {
        h(1, 1, c) = day;
        h(2, 1, c) = night;
    }
    return h;
}

TEST(YearDegreeHours, HeatingCountsTheLimitClassAndNotTheClassAbove)
{
    // 3650 day and 5110 night hours make the year factors 1.
    struct Case {
        int cls;
        float expectedPerHour;
    } cases[] = {{22, 9.0f}, {23, 0.0f}, {0, 20.0f}, {-20, 30.0f}};
    for (const Case& c : cases) {
        auto h = hoursIn({c.cls}, 3650, 5110);
        const auto d = YearDegreeHours(h, 20.0f, 11.0f, DegreeKind::Heating);
        ASSERT_TRUE(d) << c.cls;
        EXPECT_FLOAT_EQ(d->day, c.expectedPerHour * 3650) << c.cls;
        EXPECT_FLOAT_EQ(d->night, c.expectedPerHour * 5110) << c.cls;
    }
}

TEST(YearDegreeHours, CoolingCountsAboveTheBaseAndTheLimit)
{
    auto h = emptyHours();
    h(1, 1, 40) = 1000;  // 20 °C: nothing
    h(1, 1, 41) = 1000;  // 20.5 °C: 0.5 each
    h(1, 1, 50) = 1650;  // 25 °C
    h(2, 1, 0) = 5110;
    const auto d = YearDegreeHours(h, 20.0f, 11.0f, DegreeKind::Cooling);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->day, 0.5f * 1000 + 5.0f * 1650);
    EXPECT_FLOAT_EQ(d->night, 0.0f);
    const auto limited = YearDegreeHours(h, 20.0f, 25.0f, DegreeKind::Cooling);
    EXPECT_FLOAT_EQ(limited->day, 5.0f * 1650);
}

TEST(YearDegreeHours, ScalesToAFullYearAndGivesNothingWithoutHours)
{
    auto h = hoursIn({0}, 365, 511);  // a tenth of a year
    const auto d = YearDegreeHours(h, 20.0f, 11.0f, DegreeKind::Heating);
    EXPECT_FLOAT_EQ(d->day, 20.0f * 3650);
    auto noDay = emptyHours();
    noDay(2, 1, 0) = 5110;
    EXPECT_FALSE(YearDegreeHours(noDay, 20.0f, 11.0f, DegreeKind::Heating));
}

TEST(BandDegreeHours, CountsBetweenTheLimitsWithTheYearFactors)
{
    // Half the year at 0 °C and half at 10 °C.
    auto h = emptyHours();
    h(1, 1, 0) = 1825;
    h(1, 1, 20) = 1825;
    h(2, 1, 0) = 2555;
    h(2, 1, 20) = 2555;
    struct Case {
        float upper, lower;
        DegreeKind kind;
        float day;
    } cases[] = {
        {17, -99, DegreeKind::Heating, 20 * 1825 + 10 * 1825},
        // Only the 10 °C hours lie in the band: they are scaled up to the year's 3650 day hours.
        {17, 5, DegreeKind::Heating, 10 * 3650},
        {15, 5, DegreeKind::Heating, 10 * 3650},
        {25, -10, DegreeKind::Cooling, 0},
        {25, -10, DegreeKind::Both, -20 * 1825 - 10 * 1825},
    };
    for (const Case& c : cases) {
        const auto d = BandDegreeHours(h, 20.0f, c.upper, c.lower, c.kind);
        ASSERT_TRUE(d);
        EXPECT_FLOAT_EQ(d->day, c.day) << c.upper << " " << c.lower;
    }
    EXPECT_FALSE(BandDegreeHours(h, 20.0f, 10.0f, 20.0f, DegreeKind::Heating));
    // No hours between the limits: nothing to show, for any kind.
    for (DegreeKind kind : {DegreeKind::Heating, DegreeKind::Cooling, DegreeKind::Both})
        EXPECT_FALSE(BandDegreeHours(h, 20.0f, 25.0f, 15.0f, kind));
    // Hours in the day part only between the limits: nothing either.
    h(2, 1, 20) = 0;
    h(2, 1, 0) = 5110;
    EXPECT_FALSE(BandDegreeHours(h, 20.0f, 17.0f, 5.0f, DegreeKind::Heating));
}

TEST(BandDegreeHours, AFractionalUpperLimitStopsAtTheWholeClassBelow)
{
    auto h = emptyHours();
    h(1, 1, 34) = 1000;
    h(1, 1, 35) = 2650;
    h(2, 1, 0) = 5110;
    const auto d = BandDegreeHours(h, 20.0f, 17.25f, 0.0f, DegreeKind::Heating);
    // Class 34 alone lies in the band; its 1000 hours count as the year's 3650.
    EXPECT_FLOAT_EQ(d->day, 3.0f * 3650);
}

TEST(SvebyTimeText, DaysAndHoursOfTheShares)
{
    const WordTexts t;
    const QLocale c = QLocale::c();
    struct Case {
        float share;
        const char* text;
    } cases[] = {{2.0f, "7 dagar (175 timmar)"}, {0.4f, "1 dagar (35 timmar)"}, {0.2f, "18 timmar"}};
    for (const Case& k : cases)
        EXPECT_EQ(SvebyTimeText(k.share * 8760 / 100, t, c), QString::fromUtf8(k.text)) << k.share;
    // The cold side counts the time below: 99.6 % leaves 0.4 %.
    EXPECT_EQ(SvebyTimeText((100.0f - 99.6f) * 8760 / 100, t, c), "1 dagar (35 timmar)");
}

TEST(SvebyStats, ShareModeInterpolatesWithinTheNextOccupiedClass)
{
    // N = 1000: 975 hours up to class 30 (75 of them in it), 20 in class 31 (or, second, in class 32), 5 in class 40.
    for (int next : {31, 32}) {
        auto h = emptyHours();
        h(1, 1, 0) = 900;
        h(1, 1, 30) = 75;
        h(1, 1, next) = 20;
        h(1, 1, 40) = 5;
        SvebyStatsInput in;
        in.part = 1;
        in.inputs = {2, 50, 0, 100, 99, 99.6f};
        in.maxTemp = 20.0f;
        in.minTemp = 0.0f;
        const SvebyStats s = ComputeSvebyStats(h, in);
        EXPECT_FLOAT_EQ(s.totalHours, 1000.0f);
        EXPECT_FLOAT_EQ(s.rowValue[1], 15.1f) << next;  // (30 + 0.005 / 0.02) / 2 = 15.125, also over the empty class 31
        // 0 %: every class passes; the row shows the mean of all hours.
        EXPECT_NEAR(s.rowValue[3], (75 * 15.0f + 20 * next / 2.0f + 5 * 20.0f) / 1000, 0.05f);
        // 100 %: the coldest occupied class.
        EXPECT_FLOAT_EQ(s.rowValue[5], 0.0f);
        EXPECT_FLOAT_EQ(s.inputHours[0], 20.0f);
        EXPECT_FLOAT_EQ(s.inputHours[4], 10.0f);
    }
}

TEST(SvebyStats, ShareModeClampsToTheExtremesOfThePart)
{
    auto h = hoursIn({-20, 0, 20}, 100, 100);
    SvebyStatsInput in;
    in.part = 0;
    in.inputs = {0.4f, 1, 2, 98, 99, 120};
    in.maxTemp = 9.0f;
    in.minTemp = -9.0f;
    const SvebyStats s = ComputeSvebyStats(h, in);
    for (float v : s.rowValue)
        EXPECT_TRUE(v <= 9.0f && v >= -9.0f) << v;
}

TEST(SvebyStats, TemperatureModeCountsTheClassOfTheTemperature)
{
    auto h = emptyHours();
    for (int c = 38; c <= 43; ++c)
        h(1, 1, c) = 10;  // 19 to 21.5 °C
    h(2, 1, -40) = 7;
    struct Case {
        float warm;
        float hours;
    } cases[] = {{20.0f, 40}, {20.25f, 40}, {20.75f, 20}, {60.0f, 0}, {-60.0f, 67}};
    for (const Case& c : cases) {
        SvebyStatsInput in;
        in.part = 0;
        in.mode = 1;
        in.inputs = {c.warm, 0, 0, 0, -20, -60};
        const SvebyStats s = ComputeSvebyStats(h, in);
        EXPECT_FLOAT_EQ(s.inputHours[0], c.hours) << c.warm;
        EXPECT_FLOAT_EQ(s.rowValue[1], c.hours) << c.warm;
        EXPECT_FLOAT_EQ(s.inputHours[4], 7.0f);
        EXPECT_FLOAT_EQ(s.inputHours[5], 0.0f);
        EXPECT_NEAR(s.inputShare[4], 700.0f / 67, 1e-4);
    }
}

}  // namespace
}  // namespace kr7
