#include "core/numbers/units.h"

#include "core/base/errors.h"

#include "core/numbers/numbers_test_support.h"

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::NumberedTexts;

TEST(Units, Labels)
{
    const char16_t* power[] = {u"W/m²", u"kW/m²", u"W", u"kW", u"MW", u"GW"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PowerSortText(i), QString::fromUtf16(power[i]));
    EXPECT_EQ(PowerSortText(6), QStringLiteral("???"));
    EXPECT_EQ(PowerSortText(-1), QStringLiteral("???"));
    EXPECT_EQ(EnergySortText(1, QStringLiteral("Year")), QStringLiteral("kWh/m²,Year"));
    EXPECT_EQ(EnergySortText(5, QStringLiteral("Year")), QStringLiteral("kWh/Year"));
    EXPECT_EQ(EnergySortText(3, QStringLiteral("år")), QStringLiteral("GWh/m²,år"));
    EXPECT_EQ(EnergySortText(9, QStringLiteral("Year")), QStringLiteral("???"));
}

TEST(Units, Suffixes)
{
    EXPECT_EQ(PerPowerSortText(QStringLiteral("kr"), 0), QStringLiteral("kr/W"));
    EXPECT_EQ(PerPowerSortText(QStringLiteral("kr"), 2), QStringLiteral("kr/W"));
    EXPECT_EQ(PerPowerSortText(QStringLiteral("kr"), 1), QStringLiteral("kr/kW"));
    EXPECT_EQ(PerPowerSortText(QStringLiteral("kr"), 3), QStringLiteral("kr/kW"));
    EXPECT_EQ(PerPowerSortText(QStringLiteral("kr"), 7), QStringLiteral("kr/???"));
    EXPECT_EQ(PerEnergySortText(QStringLiteral("kr"), 5), QStringLiteral("kr/kWh"));
    EXPECT_EQ(PerEnergySortText(QStringLiteral("kr"), 8), QStringLiteral("kr/???"));
    EXPECT_EQ(PowerSortAreaText(QStringLiteral("Effekt"), 1), QStringLiteral("Effekt/m²"));
    EXPECT_EQ(PowerSortAreaText(QStringLiteral("Effekt"), 4), QStringLiteral("Effekt"));
    EXPECT_EQ(PowerSortAreaText(QStringLiteral("Effekt"), 6), QStringLiteral("Effekt/???"));
    EXPECT_EQ(EnergySortAreaText(QStringLiteral("E"), 3), QStringLiteral("E/m²"));
    EXPECT_EQ(EnergySortAreaText(QStringLiteral("E"), 4), QStringLiteral("E"));
    EXPECT_EQ(EnergySortAreaText(QStringLiteral("E"), 8), QStringLiteral("E/???"));
}

TEST(Units, Conversions)
{
    EXPECT_FLOAT_EQ(PowerSortValue(12.5, 3, 600), 7.5f);
    EXPECT_FLOAT_EQ(PowerSortValue(12.5, 0, 600), 12.5f);
    EXPECT_FLOAT_EQ(PowerSortValue(12.5, 1, 600), 0.0125f);
    EXPECT_FLOAT_EQ(PowerSortValue(2e6, 5, 600), 1.2f) << "GW multiplies by the area too";
    EXPECT_FLOAT_EQ(PowerSortValue(5, 6, 600), 0.0f);
    EXPECT_FLOAT_EQ(EnergySortValue(100000, 6, 600), 60.0f);
    EXPECT_FLOAT_EQ(EnergySortValue(100000, 2, 600), 0.1f);
    EXPECT_FLOAT_EQ(EnergySortValue(5, 8, 600), 0.0f);
}

// The whole-building units scale with the floor area; the per-m² units do not depend on it.
TEST(Units, ConversionsAtTwoFloorAreas)
{
    struct Case {
        float area;
        float kW, W_m2, kWh, MWh, kWh_m2;  // of 12.5 W/m² and of 100000 Wh/m²
    };
    for (const Case c : {Case{600, 7.5f, 12.5f, 60000, 60, 100}, Case{2400, 30, 12.5f, 240000, 240, 100}}) {
        SCOPED_TRACE(c.area);
        EXPECT_FLOAT_EQ(PowerSortValue(12.5, 3, c.area), c.kW);
        EXPECT_FLOAT_EQ(PowerSortValue(12.5, 0, c.area), c.W_m2);
        EXPECT_FLOAT_EQ(EnergySortValue(100000, 5, c.area), c.kWh);
        EXPECT_FLOAT_EQ(EnergySortValue(100000, 6, c.area), c.MWh);
        EXPECT_FLOAT_EQ(EnergySortValue(100000, 1, c.area), c.kWh_m2);
    }
}

TEST(Units, AirFlow)
{
    NumberedTexts texts;
    texts.overrides[3850] = QStringLiteral("of design flow");
    EXPECT_EQ(AirFlowSortText(0, texts), QStringLiteral("l/s m²"));
    EXPECT_EQ(AirFlowSortText(7, texts), QStringLiteral("m³/h"));
    EXPECT_EQ(AirFlowSortText(9, texts), QStringLiteral("% of design flow"));
    EXPECT_EQ(AirFlowSortText(11, texts), QStringLiteral("cfm/ft²"));
    EXPECT_EQ(AirFlowSortText(12, texts), QStringLiteral("<Class:AirFlow Unknown sort:12>"));
}

TEST(Units, AirFlowTextFromUnitGivesLitresPerSecondAndSquareMetre)
{
    // Floor area 600 m², volume 1800 m³, reference flow 2 l/s m².
    struct Case { const char* text; std::int16_t sort; double expected; };
    const Case cases[] = {
        {"12,5", 2, 12.5 / 3.6}, {"12.5", 2, 12.5 / 3.6}, {"1.5", 0, 1.5},    {"0.06", 1, 1.0},
        {"600", 3, 1.0},         {"36000", 4, 1.0},       {"0.6", 5, 1.0},    {"36", 6, 1.0},
        {"2160", 7, 1.0},        {"1.2", 8, 1.0},         {"50", 9, 1.0},     {"1271.4", 10, 1.0},
        {"2.119", 11, 3.28 * 3.28}, {"7", 12, 7.0},       {"7", -1, 7.0},     {"", 3, 0.0},
        {"abc", 2, 0.0},         {"3 l/s", 3, 0.005},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AirFlowTextFromUnit(QString::fromUtf8(c.text), c.sort, 600, 1800, 2), c.expected, 1e-5)
            << c.text << " sort " << c.sort;
}

TEST(Units, AirFlowTextFromUnitWithoutAreaOrVolumeGivesZeroAndAHugeNumberRaises)
{
    for (std::int16_t sort : {3, 4, 5, 6, 7, 8, 10})
        EXPECT_EQ(AirFlowTextFromUnit(QStringLiteral("100"), sort, 0, 0, 0), 0.0f) << sort;
    EXPECT_EQ(AirFlowTextFromUnit(QStringLiteral("100"), 9, 600, 1800, 0), 0.0f);
    EXPECT_THROW(AirFlowTextFromUnit(QStringLiteral("1e39"), 0, 600, 1800, 2), kr7::OverflowError);
    EXPECT_THROW(AirFlowTextFromUnit(QStringLiteral("3e38"), 11, 600, 1800, 2), kr7::OverflowError);
}

TEST(Units, AirFlowToUnitAndBackIsTheFlowInEverySort)
{
    // Floor area 600 m², volume 1800 m³, reference flow 2 l/s m².
    const double expected[] = {1, 0.06, 3.6, 600, 36000, 0.6, 36, 2160, 1.2, 50, 1271.4, 2.119 / 3.28 / 3.28};
    for (std::int16_t sort = 0; sort <= 11; ++sort) {
        const float v = AirFlowToUnit(1.0, sort, 600, 1800, 2);
        EXPECT_NEAR(v, expected[sort], 1e-4 * expected[sort]) << sort;
        EXPECT_NEAR(AirFlowFromUnit(sort, v, 600, 1800, 2), 1.0, 1e-6) << sort;
        EXPECT_NEAR(AirFlowTextFromUnit(AirFlowToUnitText(sort, 1.0, 600, 1800, 2, QLocale::c()), sort, 600, 1800, 2),
                    1.0, 1e-5)
            << sort;
        // The text and the number conversions agree, the cfm sorts included: one factor for both.
        EXPECT_FLOAT_EQ(AirFlowFromUnit(sort, 7.5, 600, 1800, 2),
                        AirFlowTextFromUnit(QStringLiteral("7.5"), sort, 600, 1800, 2))
            << sort;
    }
    EXPECT_FLOAT_EQ(AirFlowToUnit(0.5, 9, 600, 1800, 2), 25.0f);
    EXPECT_FLOAT_EQ(AirFlowToUnit(0.5, 9, 600, 1800, 0), 0.0f);
    EXPECT_FLOAT_EQ(AirFlowToUnit(0.5, 8, 600, 0, 2), 0.0f);
    EXPECT_FLOAT_EQ(AirFlowToUnit(0.5, 13, 600, 1800, 2), 0.5f);
    EXPECT_FLOAT_EQ(AirFlowUnitToUnit(2, 0, 3.6, 600, 1800, 2), 1.0f);
    EXPECT_FLOAT_EQ(AirFlowUnitToUnit(9, 0, 50, 600, 1800, 2), 1.0f);
    EXPECT_FLOAT_EQ(AirFlowUnitToUnit(0, 7, 1, 600, 1800, 2), 2160.0f);
    EXPECT_THROW(AirFlowToUnit(1e30, 7, 1e10, 1800, 2), kr7::OverflowError);
}

TEST(Units, OptionalReferencesTakeTheProjectsAndAMissingAreaGivesZero)
{
    const AirFlowReferences missing;
    EXPECT_FLOAT_EQ(AirFlowFromUnitOpt(3, 100, missing, 500, 1500), 0.2f);
    EXPECT_FLOAT_EQ(AirFlowFromUnitOpt(8, 3.6, missing, 500, 1500), 3.0f);
    // The reference flow of the per-cent unit is 1 when missing.
    EXPECT_FLOAT_EQ(AirFlowFromUnitOpt(9, 50, missing, 500, 1500), 0.5f);
    // A floor area of 0 gives 0 in every whole-building unit, as in the other conversions.
    AirFlowReferences noArea;
    noArea.area = 0;
    for (std::int16_t sort : {3, 4, 5, 6, 7, 8, 10})
        EXPECT_EQ(AirFlowFromUnitOpt(sort, 100, noArea, 500, 1500), 0.0f) << sort;
    EXPECT_EQ(AirFlowFromUnit(3, 100, 0, 1500, 1), 0.0f);

    EXPECT_EQ(AirFlowToUnitTextOpt(7, 1, missing, 600, 1800, QLocale::c()), QStringLiteral("2160"));
    EXPECT_EQ(AirFlowToUnitTextOpt(0, 1.25, missing, 600, 1800, QLocale::c()), QStringLiteral("1.25"));
    EXPECT_EQ(AirFlowToUnitTextOpt(12, 1.25, missing, 600, 1800, QLocale::c()), QStringLiteral("1.25"));
    EXPECT_EQ(AirFlowToUnitTextOpt(10, 1, missing, 100, 1800, QLocale::c()), QStringLiteral("211.9"));
}

TEST(Units, SignificantStrRoundsHalvesUpward)
{
    struct Case { float value; int digits; const char* text; };
    const Case cases[] = {{1234.5f, 2, "1200"}, {1250, 2, "1300"}, {-1250, 2, "-1200"}, {0, 2, "0"},
                          {0, 5, "0"},          {0.012345f, 3, "0.0123"}, {9.96f, 2, "10"}};
    for (const Case& c : cases)
        EXPECT_EQ(SignificantStr(c.value, c.digits, QLocale::c()), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(SignificantStr(2.25f, 2, QLocale(QLocale::Swedish)), QStringLiteral("2,3"));
    // In the user's decimal sign, never with a thousands separator; no sign given is a point.
    EXPECT_EQ(SignificantStr(0.5f, 2, QStringLiteral(",")), QStringLiteral("0,5"));
    EXPECT_EQ(SignificantStr(12345.f, 5, QStringLiteral(",")), QStringLiteral("12345"));
    EXPECT_EQ(SignificantStr(4.f, 2, QString()), QStringLiteral("4"));
    EXPECT_EQ(SignificantStr(0.25f, 2, QString()), QStringLiteral("0.25"));
}

TEST(Units, BoundToLiveSettings)
{
    std::int32_t p = 0;
    std::int32_t e = 1;
    float area = 600;
    ResultUnits units({[&] { return p; }, [&] { return e; }, [&] { return area; }, [] { return QStringLiteral("Year"); }});
    EXPECT_EQ(units.PowerSortText(), QStringLiteral("W/m²"));
    EXPECT_EQ(units.EnergySortText(), QStringLiteral("kWh/m²,Year"));
    p = 3;
    e = 5;
    EXPECT_EQ(units.PowerSortText(), QStringLiteral("kW"));
    EXPECT_EQ(units.EnergySortText(), QStringLiteral("kWh/Year"));
    EXPECT_FLOAT_EQ(units.PowerSortValue(12.5), 7.5f);
    area = 1200;
    EXPECT_FLOAT_EQ(units.PowerSortValue(12.5), 15.0f) << "the area is read at each conversion";
    EXPECT_FLOAT_EQ(units.PowerSortValue(12.5, 0), 12.5f);
    EXPECT_EQ(units.PerEnergySortText(QStringLiteral("kr")), QStringLiteral("kr/kWh"));
    EXPECT_EQ(units.EnergySortAreaText(QStringLiteral("E"), 0), QStringLiteral("E/m²"));
}

namespace kr7 {
namespace {

TEST(Units, AirFlowToUnitIsTheInverseOfTheTextReading)
{
    for (std::int16_t sort = 0; sort <= 11; ++sort) {
        const float shown = AirFlowToUnit(0.46296, sort, 600, 1800, 2);
        EXPECT_NEAR(AirFlowTextFromUnit(QString::number(double(shown), 'g', 9), sort, 600, 1800, 2), 0.46296, 1e-5)
            << sort;
    }
    EXPECT_NEAR(AirFlowToUnit(0.46296, 7, 600, 0, 0), 1000.0, 0.01);
    EXPECT_EQ(AirFlowToUnit(1, 8, 600, 0, 0), 0.0f);   // no volume
    EXPECT_EQ(AirFlowToUnit(1, 9, 600, 0, 0), 0.0f);   // no reference flow
    EXPECT_EQ(AirFlowToUnit(1, 42, 600, 0, 0), 1.0f);
}

}  // namespace
}  // namespace kr7
