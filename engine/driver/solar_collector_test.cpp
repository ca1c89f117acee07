#include "engine/driver/solar_collector.h"

#include "engine/driver/calc_rig_test.h"
#include "model/heatproduction/heat_model_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace kr7 {
namespace {

TEST(CollectorAngle, IsBroughtIntoTheCircleWithThreeSixtyKept)
{
    struct Case {
        float in, out;
    } cases[] = {{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {-720, 0}, {725, 5}};
    for (const Case& c : cases) {
        float phi = c.in;
        NormaliseCollectorAngle(phi);
        EXPECT_FLOAT_EQ(phi, c.out) << c.in;
    }
}

// A direction typed far beyond one turn (1e20, 1e40) is still drawn: the turns are taken away at once,
// where taking away 360 at a time no longer changes a Single that large. What is no number at all is
// drawn as 0.
TEST(CollectorAngle, AnAngleOfManyTurnsOrNoNumberIsBroughtIntoTheCircle)
{
    struct Case {
        float in, out;
    } cases[] = {{1e10f, 280},
                 {-1e10f, 80},
                 {std::numeric_limits<float>::infinity(), 0},
                 {-std::numeric_limits<float>::infinity(), 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {36000000, 360},
                 {-36000000, 0}};
    for (const Case& c : cases) {
        float phi = c.in;
        NormaliseCollectorAngle(phi);
        EXPECT_FLOAT_EQ(phi, c.out) << c.in;
    }
    for (const float big : {1e20f, -1e20f, 3e38f, -3e38f}) {
        float phi = big;
        NormaliseCollectorAngle(phi);
        EXPECT_TRUE(phi >= 0 && phi <= 360) << big << " gives " << phi;
    }
}

TEST(CollectorAngle, ArcPointsRunFortyDegreesEachSide)
{
    const auto P = CollectorArcPoints(90);
    EXPECT_NEAR(P[10].x, 0, 1e-4);
    EXPECT_NEAR(P[10].y, 1, 1e-6);
    EXPECT_NEAR(P[20].x, -0.6428, 1e-4);  // 130°
    EXPECT_NEAR(P[0].y, 0.7660, 1e-4);    // 50°
    EXPECT_NEAR(P[11].x, -0.0698, 1e-4);  // 94°
}

TEST(CollectorDirections, EightSectorsCountFromSouthThroughWest)
{
    NumberTexts texts;
    struct Case {
        float phi;
        int front, back;
    } cases[] = {
        {0, 620, 617},      {360, 620, 617},  {337.5f, 620, 617}, {22.4f, 620, 617},
        {22.5f, 7346, 7349}, {90, 619, 618},   {135, 7347, 7348},  {180, 617, 620},
        {225, 7349, 7346},   {270, 618, 619},  {337.4f, 7348, 7347},
    };
    for (const Case& c : cases) {
        const CollectorDirectionNames n = CollectorDirections(c.phi, texts);
        EXPECT_EQ(n.front, QStringLiteral("T%1").arg(c.front)) << c.phi;
        EXPECT_EQ(n.back, QStringLiteral("T%1").arg(c.back)) << c.phi;
    }
}

TEST(CollectorYearMWh, DecimalsFollowTheSize)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(CollectorYearMWh(3500000, c), QStringLiteral("3500.0000"));
    EXPECT_EQ(CollectorYearMWh(12000000, c), QStringLiteral("12000.000"));
    EXPECT_EQ(CollectorYearMWh(250000000, c), QStringLiteral("250000.00"));
    EXPECT_EQ(CollectorYearMWh(2500000000.0, c), QStringLiteral("2500000.0"));
    EXPECT_EQ(CollectorYearMWh(25000000000.0, c), QStringLiteral("25000000"));
}

// A flat collector of 2 m² with efficiencies 0.5 under radiation that gives a loss-free 1 m² collector
// 1000 W in every class; 10 day hours and 14 night hours in each class from -5 to 5 °C.
struct CollectorTableTest : ::testing::Test {
    HeatClassTables tables;
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    Array<float, 2> A{{1, 2}, {-100, 100}}, B{{1, 2}, {-100, 100}}, C{{1, 2}, {-100, 100}};
    std::shared_ptr<PrimärEnergiUnits> unit = testing::collector();
    SolarGainTableInputs in{hours, -10, 10, -10, 10, A, B, C, tables, QLocale::c()};

    void SetUp() override
    {
        testing::radiationFor(tables, 1.0f);
        for (int c = -10; c <= 10; ++c) {
            hours(1, c) = 10;
            hours(2, c) = 14;
        }
        unit->SolarArea = 2;
        unit->SolarEfficiencyDiffuse = 0.5f;
        unit->SolarEfficiencyDirect = 0.5f;
        unit->Right();
    }
};

TEST_F(CollectorTableTest, PeaksAndYearlyEnergiesOfTheThreeCollectorModels)
{
    unit->SolarOptimation = 1;  // hot water only: the building takes up what the collector gives
    const auto t = FillSolarGainTable(*unit, in);
    // Loss-free: 2000 W over 20 classes (the last fictitious class left out); own: 1000 W over 21.
    const std::array<QString, 10> expected{QStringLiteral("1000"), QStringLiteral("2.0"), QStringLiteral("500"),
                                           QStringLiteral("500"),  QStringLiteral("480"), QStringLiteral("252"),
                                           QStringLiteral("252"),  QStringLiteral("0.5"), QStringLiteral("252"),
                                           QStringLiteral("0.5")};
    EXPECT_EQ(t, expected);
    // The unit itself is not changed by the passes.
    EXPECT_FLOAT_EQ(unit->SolarEfficiencyDiffuse, 0.5f);
    EXPECT_EQ(unit->Heater_TypeNr, 3);
}

TEST_F(CollectorTableTest, TheBuildingTakesUpHeatOnlyInClassesWithADayLoad)
{
    for (int c = -10; c <= 10; ++c) {
        A(2, c) = 5;  // night loads only
        B(2, c) = 5;
    }
    auto t = FillSolarGainTable(*unit, in);
    EXPECT_EQ(t[8], QStringLiteral("0.0"));
    EXPECT_EQ(t[9], QStringLiteral("0.0000"));
    for (int c = -10; c <= 10; ++c)
        B(1, c) = 5;
    t = FillSolarGainTable(*unit, in);
    EXPECT_GT(t[9].toDouble(), 0.0) << t[9].toStdString();
}

TEST_F(CollectorTableTest, WithoutAreaThePerSquareMetreFiguresAreDashes)
{
    unit->SolarArea = 0;
    for (const auto& t : {FillSolarGainTable(*unit, in), FillSolarGainTableFast(*unit, in)}) {
        for (int i : {0, 2, 3, 4, 5, 6})
            EXPECT_EQ(t[std::size_t(i)], QStringLiteral("-")) << i;
        for (int i : {1, 7, 9})
            EXPECT_NE(t[std::size_t(i)], QStringLiteral("-")) << i;
    }
    EXPECT_EQ(FillSolarGainTable(*unit, in)[8], QStringLiteral("-"));
    EXPECT_EQ(FillSolarGainTableFast(*unit, in)[8], QString());
}

TEST_F(CollectorTableTest, TheFastTableEndsWithTheCollectorsOwnProduction)
{
    const auto t = FillSolarGainTableFast(*unit, in);
    EXPECT_EQ(t[6], QStringLiteral("252"));
    EXPECT_EQ(t[8], QStringLiteral("252.0"));
    EXPECT_EQ(t[9], QStringLiteral("504.0"));
}

}  // namespace
}  // namespace kr7
