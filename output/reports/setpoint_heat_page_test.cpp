/*
 * Prints the set-point heat page through the test fixture and checks both ends of it: the record
 * handed to the calculation and the texts that reach the page. The fixture's calculation keeps a
 * copy of the record in passed and returns it with fixed results. A test changes s or inputs as it
 * needs, calls print() and compares.
 */
#include "output/reports/setpoint_heat_page.h"

#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

#include "core/testing/locale_numbers.h"
#include "core/base/errors.h"
#include "model/project/design_power_settings.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct SetpointHeatTest : PrintFixture {
    DesignPowerSettings s;
    SetpointHeatInputs inputs;
    DimEffektData passed;

    SetpointHeatTest()
    {
        // Text n is stored as "T" and its number, so a caption can be looked for by number, as
        // with T2412.
        for (int n : {2412, 2413, 567, 2414, 2415, 3564, 3566, 3571, 3578, 3579, 2421, 574})
            settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
        inputs.envelopeUA = 1500;
        inputs.calculate = [this](const DimEffektData& rec) {
            passed = rec;
            DimEffektData out = rec;
            out.OwnGain = {3.5f, 2.5f};
            out.TotalPower = {40.0f, 30.0f};
            return out;
        };
    }
    void print()
    {
        SheetHeaderSource h;
        h.project = &project;
        PrintoutSetpointHeat(engine, h, project, s, inputs);
    }
};

TEST_F(SetpointHeatTest, NoGainOptionsAreReadAsTheDefaultSetAndStored)
{
    s.Kr_DimGainMask = 0;
    print();
    EXPECT_EQ(s.Kr_DimGainMask, 126);
    EXPECT_EQ(passed.GainFlags, 126);
    EXPECT_EQ(passed.UseOwnGain, 0);
    // 1500 W/°C divided by 1000, the path taken when Bl_DimUAAuto is on.
    EXPECT_FLOAT_EQ(passed.UA, 1.5f);
    EXPECT_TRUE(texts().contains(QStringLiteral("T2412")));
    EXPECT_TRUE(texts().contains(QStringLiteral("40")));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(SetpointHeatTest, ThePageLeavesItsEndToTheCaller)
{
    print();
    EXPECT_TRUE(engine.printer().jobActive());
    EXPECT_FALSE(engine.printer().lastDocument().has_value());
}

TEST_F(SetpointHeatTest, TheOwnHeatGainPrintsAsAPower)
{
    // 127 is the default 126 plus bit 0; without that bit the row with 3.5 is not drawn.
    s.Kr_DimGainMask = 127;
    s.Bl_DimWholeBuilding = 1;
    print();
    const QStringList t = texts();
    const int own = t.indexOf(kr7::testing::InLocale("3.5"));
    ASSERT_GE(own, 0);
    EXPECT_EQ(t.value(own + 1), kr7::testing::InLocale("2.5"));
    EXPECT_EQ(t.value(own + 2), QStringLiteral("[kW]"));
}

TEST_F(SetpointHeatTest, DayAndNightShareTheNightsOwnValuesWithoutSeparateValues)
{
    s.Bl_DimDiffDay = 0;
    s.Kr_DimOutTempChoice = 1;
    s.Kr_DimOwnOutTemp(0, 0) = -5;
    s.Kr_DimOwnOutTemp(1, 0) = -12;
    print();
    // The source index is 1 for both columns, so the day's -5 is not used.
    EXPECT_FLOAT_EQ(passed.OwnDut[0], -12);
    EXPECT_FLOAT_EQ(passed.OwnDut[1], -12);
    EXPECT_EQ(passed.DutOption[1], -1);
}

TEST_F(SetpointHeatTest, ACalculationErrorIsShownAndEndsThePage)
{
    inputs.calculate = [](const DimEffektData&) -> DimEffektData { throw DivisionByZeroError(); };
    print();
    // One message only: the header had already been printed without an error when the calculation
    // threw.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("PRINTOUT SETPOINT HEAT"));
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("Error:")));
}

}  // namespace
}  // namespace kr7
